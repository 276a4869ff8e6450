#include "ServerRoster.h"

#include "Command.h"
#include "Modes.h"
#include "workers/Interruption.h"
#include "workers/WorkerPool.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zepra::cli {

namespace {

// How long a batch waits for its only server to be back, in tenths of a
// second.
constexpr int kBackWaitTenths = 600;

QString translated(const char* text)
{
    return QCoreApplication::translate("ctb-report", text);
}

void say(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Waits for a server that went away to accept logins again; false when it
// has not come back in time.
bool waitUntilBack(const QString& server)
{
    for (int i = 0; i < kBackWaitTenths; ++i) {
        if (Interruption::requested())
            return false;
        if (PQping(server.toUtf8().constData()) == PQPING_OK)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace

ServerRoster::ServerRoster(QStringList servers, QSet<QString> standbys, QString defaultName, bool defaultIsStandby)
    : m_servers(std::move(servers))
    , m_standbys(std::move(standbys))
    , m_defaultName(std::move(defaultName))
    , m_defaultIsStandby(defaultIsStandby)
{
}

QString ServerRoster::serverFor(int k) const
{
    return m_servers.isEmpty() ? QString() : m_servers.at(k % m_servers.size());
}

QStringList ServerRoster::workerOptions(const QString& server) const
{
    QStringList options;
    if (!server.isEmpty())
        options << QLatin1String("--") + QLatin1String(kServerOption) << server;
    if (server.isEmpty() ? m_defaultIsStandby : m_standbys.contains(server))
        options << QLatin1String("--") + QLatin1String(kExpectStandbySwitch);
    return options;
}

bool ServerRoster::othersThan(const QString& server) const
{
    return std::any_of(m_servers.begin(), m_servers.end(),
                       [&](const QString& s) { return s != server && !m_down.contains(s); });
}

bool ServerRoster::sendsAgain(int task, const QString& period, const QString& server, const WorkerResult& result)
{
    const bool others = othersThan(server);
    const auto elsewhere = [&](const char* message) {
        if (!m_down.contains(server))
            m_down.append(server);
        say(translated(message).arg(server, period));
        return true;
    };
    if (result.endedWith(ServerUnreachable) && !server.isEmpty() && others)
        return elsewhere(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 não responde; %2 vai para outro"));
    // Promoted, it is the ERP's no more than any other primary, and a batch
    // spread over standbys is one that was to spare the primary. What it
    // wrote before stays: each report read on the standby, as each names.
    if (result.endedWith(ServerPromoted) && others)
        return elsewhere(QT_TRANSLATE_NOOP("ctb-report",
                                           "o servidor %1 deixou de ser um servidor em espera durante o lote (foi "
                                           "promovido): %2 e os relatórios que faltam vão para os outros servidores"));
    if (result.endedWith(ConnectionEnded) && others)
        return elsewhere(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 encerrou a sessão durante %2 (foi "
                                                         "reiniciado ou parado?); %2 vai para outro servidor"));

    const bool ended = result.endedWith(ConnectionEnded);
    const bool gone = ended || result.endedWith(ServerUnreachable);
    const bool failedAfter = (m_restarted || m_momentLost) && !result.succeeded() && !result.endedWith(NoData)
                             && !result.endedWith(Interrupted);
    if ((!gone && !failedAfter) || m_rerun.contains(task))
        return false;
    m_rerun.insert(task);
    if (gone)
        m_restarted = server;
    const QString shown = server.isEmpty() ? m_defaultName : server;
    if (ended)
        say(translated(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 encerrou a sessão durante %2 (foi "
                                                       "reiniciado?); %2 roda mais uma vez quando ele voltar"))
                .arg(shown, period));
    else if (gone)
        say(translated(QT_TRANSLATE_NOOP("ctb-report",
                                         "o servidor %1 não responde; %2 roda mais uma vez quando ele voltar"))
                .arg(shown, period));
    else
        say(translated(QT_TRANSLATE_NOOP("ctb-report", "%1 falhou depois que o servidor %2 encerrou as sessões "
                                                       "(%3); %1 roda mais uma vez quando ele voltar"))
                .arg(period, shown, result.failureMessage()));
    return true;
}

bool ServerRoster::endRound()
{
    for (const QString& server : std::as_const(m_down))
        m_servers.removeAll(server);
    m_down.clear();
    const std::optional<QString> restarted = std::exchange(m_restarted, std::nullopt);
    if (!std::exchange(m_momentLost, false) && !restarted)
        return false;
    if (!restarted)
        return true;
    // The installation's server is named by settings libpq does not read
    // alone: its reports are just run again, and a login it refuses while
    // it starts is tried again later by the worker pool.
    if (!restarted->isEmpty() && !waitUntilBack(*restarted))
        say(translated(QT_TRANSLATE_NOOP("ctb-report", "o servidor %1 não voltou em %2 s"))
                .arg(*restarted)
                .arg(kBackWaitTenths / 10));
    return true;
}

} // namespace zepra::cli
