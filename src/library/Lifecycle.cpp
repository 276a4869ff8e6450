#include "Lifecycle.h"

#include "ReportWindows.h"

#include "data/DataModule_Library.h"
#include "errors/U_Erro.h"
#include "lookup/U_PesquisaGlobal.h"
#include "lookup/U_PesquisaGlobal2.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "lookup/U_PesquisaGlobal5Report.h"
#include "data/SessionQueries.h"
#include "platform/app/Application.h"
#include "platform/db/DbError.h"
#include "platform/widgets/MessageDialog.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDialog>
#include <QLocale>

#include <exception>
#include <memory>
#include <stdexcept>

namespace zepra::library {

namespace {

Clock& workstationClock()
{
    static Clock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// Copies the reference, clears it, then destroys the object through the copy,
// so that nothing can reach a half-destroyed instance through the reference.
template <class T>
void destroyInstance(T*& reference)
{
    T* copy = reference;
    reference = nullptr;
    delete copy;
}

constexpr qint64 kClockToleranceMs = 3LL * 60 * 60 * 1000; // 0.125 day

} // namespace

QString shortDateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

void loadLibrary()
{
    app::Application::ensureGuiApplication();
    app::Application& application = app::Application::instance();
    lookup::F_PesquisaGlobal = application.own(new lookup::TF_PesquisaGlobal());
    lookup::F_PesquisaGlobal2 = application.own(new lookup::TF_PesquisaGlobal2());
    lookup::F_PesquisaGlobal5 = application.own(new lookup::TF_PesquisaGlobal5());
    lookup::F_PesquisaGlobal5Report = application.own(new lookup::TF_PesquisaGlobal5Report());
    errors::F_Erro = application.own(new errors::TF_Erro());
    data::DataModule_Library = application.own(new data::TDataModule_Library());
    // Dates the library shows or reads without an explicit format are
    // dd/mm/yyyy whatever the workstation's regional settings say.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void exitLibrary()
{
    destroyInstance(lookup::F_PesquisaGlobal);
    destroyInstance(lookup::F_PesquisaGlobal2);
    destroyInstance(lookup::F_PesquisaGlobal5);
    destroyInstance(lookup::F_PesquisaGlobal5Report);
    destroyInstance(errors::F_Erro);
    destroyInstance(data::DataModule_Library);
}

void unloadLibrary()
{
    app::Application::shutdown();
}

void setWorkstationClock(Clock clock)
{
    workstationClock() = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

bool serverClockAgrees(const QDateTime& server, const QDateTime& workstation)
{
    return std::abs(workstation.msecsTo(server)) <= kClockToleranceMs;
}

void ExibeFormulario(QDialog* form, bool modal)
{
    const QDateTime server = data::DataServidor();
    const QDateTime local = workstationClock()();
    if (!modal) {
        form->show();
        return;
    }
    std::unique_ptr<QDialog> owned(form);
    if (!serverClockAgrees(server, local)) {
        widgets::messageDlg(
            QCoreApplication::translate("zepra::library::Lifecycle",
                                        "Data/hora do servidor é muito diferente do computador local."),
            widgets::MessageType::Warning);
        return;
    }
    owned->exec();
}

void openReport(Report report, bool modal)
{
    QDialog* form = app::Application::instance().own(createReportWindow(report));
    ExibeFormulario(form, modal);
}

void dbSync(pg_conn* hostConnection)
{
    using data::DataModule_Library;
    // 1. The application object exists from load on; a process without a
    //    Qt application gets one now.
    app::Application::ensureGuiApplication();
    // 2. The error dialog becomes the handler of every failure. After LibExit
    //    there is no dialog left; the application object then reports the
    //    failure of the handler itself.
    app::Application::instance().setExceptionHandler([](const std::exception& e) {
        if (!errors::F_Erro)
            throw std::runtime_error(e.what());
        errors::F_Erro->Translate(e);
    });

    if (!DataModule_Library)
        throw std::runtime_error("DBSync depois de LibExit: a biblioteca já foi encerrada.");
    db::Database& database = DataModule_Library->Database1;
    // 3, 4. Nothing keeps rows of the previous session, and the previous
    //    handle is forgotten (a login of the library's own is logged out).
    database.closeDatasets();
    database.close();
    // A failure below (a dead handle, hand-over rows that cannot be read)
    // leaves the database holding nothing, so that the next DBSync starts
    // as this one did.
    struct ReleaseOnFailure {
        db::Database& database;
        int uncaught = std::uncaught_exceptions();
        ~ReleaseOnFailure()
        {
            if (std::uncaught_exceptions() > uncaught) {
                database.closeDatasets();
                database.release();
            }
        }
    } releaseOnFailure{database};
    // A handle whose login the server refused never had a session: that is
    // told apart from one the server has ended since, which keeps the
    // settings the server reported when the session began.
    if (hostConnection && PQstatus(hostConnection) != CONNECTION_OK &&
        !PQparameterStatus(hostConnection, "server_version"))
        throw db::ConnectionError(QStringLiteral("The host's login failed: %1")
                                      .arg(QString::fromUtf8(PQerrorMessage(hostConnection)).trimmed()));
    // 5, 6. The hand-over rows are read inside the host's session.
    database.adopt(hostConnection);
    const QString handOver = data::ParametrosSessao();
    // 7, 8. The parameter list cannot change while a handle is held.
    database.release();
    QStringList lines = handOver.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    database.setParams(lines);
    // 9. From here on every query runs in the host's session.
    database.adopt(hostConnection);
    // 10, 11. The interface language the host asked for; 1 when unreadable.
    bool ok = false;
    int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
}

} // namespace zepra::library
