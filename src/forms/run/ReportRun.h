#pragma once

#include "platform/db/StatementWait.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class QEventLoop;
class QWidget;

namespace zepra::forms {

class RunProgressDialog;

// One run of a report's statements from its window, on the window's own
// thread and the session's connection. While a statement is in flight a
// local event loop watches the connection's socket, so the windows repaint
// and move. The connection is the host's, and nothing else may use it
// meanwhile: until the progress dialog shows, the loop leaves user input
// queued; the dialog, once up, is application-modal.
//
// After kProgressDelay the dialog shows the report's name, the step the
// statements report and the elapsed time. "Cancelar" (or Esc) cancels the
// statement on the server; the run then ends in the silent abort, with no
// message, and whatever the statements opened is unwound by their own
// scopes (the report transaction rolls back).
class ReportRun final : private db::StatementWaiter {
public:
    static constexpr std::chrono::milliseconds kProgressDelay{500};

    using Statements = std::function<void(const db::StepObserver& step)>;

    // Runs the statements, which report their steps to `step`. Throws
    // app::SilentAbort when the user cancelled; whatever else the
    // statements throw passes through.
    static void execute(QWidget* window, const QString& reportName, const Statements& statements);

private:
    ReportRun(QWidget* window, QString reportName);
    ~ReportRun() override;

    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    void awaitResult(db::PendingStatement& statement) noexcept override;
    void enterStep(const QString& step);
    void showProgress();
    void showElapsed();
    void cancel();
    void sendCancel();

    QPointer<QWidget> m_window;
    QString m_reportName;
    QString m_step;
    QElapsedTimer m_elapsed;
    QTimer m_progressDelay;
    QTimer m_clock;
    QTimer m_cancelAgain;
    std::unique_ptr<RunProgressDialog> m_dialog;
    db::PendingStatement* m_pending = nullptr;
    QEventLoop* m_loop = nullptr;
    bool m_cancelRequested = false;
};

} // namespace zepra::forms
