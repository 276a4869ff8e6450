#include "CliSession.h"

#include "Command.h"
#include "workers/Interruption.h"

#include "data/CompanyList.h"
#include "data/DataModule_Library.h"
#include "data/SessionQueries.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include <stdexcept>

namespace zepra::cli {

namespace {

// The settings a login needs, checked before any connection is tried, so
// that a broken installation is reported as such rather than as whatever the
// server says about a database libpq's defaults happen to name.
void checkInstallation()
{
    const db::InstallationSettings settings = db::InstallationSettings::loadChecked();
    settings.requiredServer();
    settings.rolePassword();
}

} // namespace

CliSession::CliSession(double company, const QString& server)
    : m_module((checkInstallation(), std::make_unique<data::TDataModule_Library>()))
{
    data::DataModule_Library = m_module.get();
    try {
        logIn(server);
        m_module->SetEmpresa(company);
        // Only a company the user may choose in the window; the same list
        // names it in the report's header.
        m_empresa = data::companyListText(company);
        if (m_empresa.isEmpty())
            throw std::runtime_error(QCoreApplication::translate("ctb-report",
                                                                 "a empresa %1 não está entre as empresas que o usuário %2 pode ver")
                                         .arg(companyText(company), data::UsuarioBanco())
                                         .toStdString());
    } catch (...) {
        // No destructor runs for a session that failed to start.
        m_canceller.reset();
        data::DataModule_Library = nullptr;
        throw;
    }
}

CliSession::CliSession(const QString& server)
    : m_module((checkInstallation(), std::make_unique<data::TDataModule_Library>()))
{
    data::DataModule_Library = m_module.get();
    try {
        logIn(server);
    } catch (...) {
        data::DataModule_Library = nullptr;
        throw;
    }
}

CliSession::~CliSession()
{
    m_canceller.reset();
    data::DataModule_Library = nullptr;
}

void CliSession::logIn(const QString& server)
{
    // Reports are read on the report server when the installation names one,
    // so that a month's batch runs on a standby rather than on the server the
    // ERP's users work on; the windows keep the host's session.
    const db::InstallationSettings settings = db::InstallationSettings::loadChecked();
    m_maxLagMinutes = settings.reportMaxLagMinutes;
    const QString reportServer = server.isEmpty() ? settings.reportServer : server;
    if (!reportServer.isEmpty()) {
        QStringList params = m_module->Database1.params();
        params.removeIf([](const QString& line) { return line.startsWith(QLatin1String("SERVER NAME=")); });
        params.prepend(QStringLiteral("SERVER NAME=") + reportServer);
        m_module->Database1.setParams(params);
    }
    // The login runs the after-connect steps; from then on a signal cancels
    // whatever the connection runs.
    m_canceller = std::make_unique<StatementCanceller>(m_module->Database1.handle());

    db::Query where;
    where.setSql(db::sqlResource(QStringLiteral("cli/reading_source.sql")));
    where.open();
    m_source.server = where.field(QStringLiteral("SERVIDOR")).asString();
    m_source.standby = where.field(QStringLiteral("EM_RECUPERACAO")).asString() == QLatin1String("t");
    m_source.replayPosition = where.field(QStringLiteral("POSICAO_REPLAY")).asString();
    m_source.lastReplayed = where.field(QStringLiteral("ULTIMA_TRANSACAO_REPLAY")).asString();
    m_lagSeconds = where.field(QStringLiteral("ATRASO_SEGUNDOS")).asFloat();
}

void CliSession::checkFreshness(bool acceptLag) const
{
    if (!m_source.standby || m_lagSeconds <= m_maxLagMinutes * 60.0)
        return;
    const QString message =
        QCoreApplication::translate("ctb-report",
                                    "o servidor %1 está %2 min atrás do servidor do ERP (última transação "
                                    "reproduzida em %3), mais que os %4 min aceitos (report_max_lag)")
            .arg(m_source.server)
            .arg(qRound(m_lagSeconds / 60.0))
            .arg(m_source.lastReplayed)
            .arg(m_maxLagMinutes);
    if (!acceptLag)
        throw StaleServer(
            (message + QCoreApplication::translate("ctb-report", "; --aceitar-atraso lê assim mesmo")).toStdString());
    tellUser(message);
}

int CliSession::freeConnections() const
{
    db::Query livres;
    livres.setSql(db::sqlResource(QStringLiteral("cli/free_connections.sql")));
    livres.open();
    return livres.field(QStringLiteral("LIVRES")).asInteger();
}

int CliSession::workersAllowed(int jobs) const
{
    const int free = freeConnections();
    if (jobs <= free)
        return jobs;
    const int allowed = std::max(free, 1);
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate("ctb-report",
                                                        "--jobs %1: o servidor aceita agora mais %2 conexões; rodando %3 ao mesmo tempo")
                                .arg(jobs)
                                .arg(free)
                                .arg(allowed)));
    return allowed;
}

QList<double> CliSession::visibleCompanies() const
{
    return data::visibleCompanyCodes();
}

} // namespace zepra::cli
