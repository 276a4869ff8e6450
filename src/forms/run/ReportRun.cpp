#include "ReportRun.h"

#include "RunProgressDialog.h"

#include "platform/app/Application.h"
#include "platform/db/DbError.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QWidget>

namespace zepra::forms {

namespace {

constexpr std::chrono::milliseconds kClockTick{250};
// A cancel request that reaches the server in the moment between two
// statements, or before the statement just sent has started, cancels
// nothing; it is sent again while the statement runs on.
constexpr std::chrono::milliseconds kCancelRetry{250};

} // namespace

void ReportRun::execute(QWidget* window, const QString& reportName, const Statements& statements)
{
    ReportRun run(window, reportName);
    const db::ScopedStatementWaiter installed(run);
    try {
        statements([&run](const QString& step) { run.enterStep(step); });
    } catch (const db::StatementCancelled&) {
        // A statement timeout of the session is a failure to report; only
        // the user's own cancel ends silently.
        if (run.m_cancelRequested)
            throw app::SilentAbort();
        throw;
    }
    // The cancel came after the last statement had already answered.
    if (run.m_cancelRequested)
        throw app::SilentAbort();
}

ReportRun::ReportRun(QWidget* window, QString reportName)
    : m_window(window)
    , m_reportName(std::move(reportName))
{
    m_elapsed.start();
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setTimerType(Qt::PreciseTimer);
    m_progressDelay.setInterval(kProgressDelay);
    QObject::connect(&m_progressDelay, &QTimer::timeout, [this] { app::guard([this] { showProgress(); }); });
    m_progressDelay.start();
    m_clock.setInterval(kClockTick);
    QObject::connect(&m_clock, &QTimer::timeout, [this] { showElapsed(); });
    m_cancelAgain.setInterval(kCancelRetry);
    QObject::connect(&m_cancelAgain, &QTimer::timeout, [this] { sendCancel(); });
}

ReportRun::~ReportRun() = default;

void ReportRun::enterStep(const QString& step)
{
    if (m_cancelRequested)
        throw app::SilentAbort();
    m_step = step;
    if (m_dialog)
        m_dialog->setStep(step);
}

void ReportRun::awaitResult(db::PendingStatement& statement) noexcept
{
    if (statement.readAvailable())
        return;
    QEventLoop loop;
    QSocketNotifier readable(qintptr(statement.socket()), QSocketNotifier::Read);
    bool answered = false;
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        if (statement.readAvailable()) {
            answered = true;
            loop.quit();
        }
    });
    m_pending = &statement;
    m_loop = &loop;
    // Input waits in the queue until the dialog is there to take it; the
    // dialog's showing ends the loop so that it starts again taking input.
    while (!answered)
        loop.exec(m_dialog ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    m_loop = nullptr;
    m_pending = nullptr;
}

void ReportRun::showProgress()
{
    if (m_dialog)
        return;
    m_dialog = std::make_unique<RunProgressDialog>(m_reportName, m_window.data());
    m_dialog->setStep(m_step);
    m_dialog->setElapsed(m_elapsed.elapsed());
    QObject::connect(m_dialog.get(), &RunProgressDialog::cancelRequested,
                     [this] { app::guard([this] { cancel(); }); });
    m_dialog->show();
    m_clock.start();
    if (m_loop)
        m_loop->quit();
}

void ReportRun::showElapsed()
{
    if (m_dialog)
        m_dialog->setElapsed(m_elapsed.elapsed());
}

void ReportRun::cancel()
{
    if (m_cancelRequested)
        return;
    m_cancelRequested = true;
    if (m_dialog)
        m_dialog->showCancelling();
    sendCancel();
    m_cancelAgain.start();
}

void ReportRun::sendCancel()
{
    // Not delivered (the server unreachable): the statement ends on its own,
    // and the run still ends silently.
    if (m_pending)
        m_pending->requestCancel();
}

} // namespace zepra::forms
