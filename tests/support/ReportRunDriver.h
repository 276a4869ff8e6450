#pragma once

// A report run caught in flight, as a user meets it: the click that starts
// the run, the progress dialog once it shows, the cancel (its button or
// Esc), and the report's server backend seen from another session.

#include "ModalDriver.h"
#include "Patience.h"
#include "TestDatabase.h"

#include "forms/run/RunProgressDialog.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace zepra::test {

enum class CancelBy { Button, Escape };

// Every modal window but a run's progress dialog, which a run slower than the
// dialog's delay shows on a loaded machine and closes by itself.
inline ModalDriver::Accept exceptRunProgress()
{
    return [](QWidget* modal) { return qobject_cast<forms::RunProgressDialog*>(modal) == nullptr; };
}

struct RunInFlight {
    bool progressShown = false;
    qint64 shownAfterMs = 0;
    QString reportName;
    QString step;
    bool backendActive = false;   // the statement was running on the server
    int ticksBeforeProgress = 0;  // a 20 ms timer's ticks before the dialog showed
    int repaintsBeforeProgress = 0;
    bool clockAdvanced = false;   // the elapsed time moved on while shown
    bool cancelDisabledAfterCancel = false;
    // The cancel reached the server: the backend left the statement, which
    // would have slept for ten minutes (SlowFunction), for the idle state.
    bool cancelledOnServer = false;
    QStringList otherWindows;     // any other modal window that showed
};

// `idleState` is the backend's state once the run has given the session
// back: "idle", or "idle in transaction" inside a transaction of the host.
inline RunInFlight cancelInFlight(QWidget& window, QAbstractButton& start, const TestDatabase& database,
                                  int backendPid, CancelBy cancelBy, const QString& idleState,
                                  const std::function<void()>& whileRunning = {})
{
    RunInFlight seen;
    const auto backendState = [&] {
        return database.scalar(QStringLiteral("select state from pg_stat_activity where pid = %1").arg(backendPid));
    };

    // The window asks for a repaint on every tick; the ticks and the paints
    // that happen before the dialog shows are the run's own event loop's.
    int ticks = 0;
    int repaints = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        window.update();
    });
    struct PaintCounter : QObject {
        int& count;
        explicit PaintCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return false;
        }
    } paintCounter(repaints);
    window.installEventFilter(&paintCounter);
    ticker.start(20);

    QElapsedTimer sinceClick;
    bool cancelled = false;
    ModalWatcher others(
        [&](QWidget* modal) {
            seen.otherWindows << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        },
        exceptRunProgress());
    // The run closes its dialog once the cancelled statement has answered.
    ModalDriver progress(ModalDriver::ofType<forms::RunProgressDialog>(), [&](QWidget* modal) {
        auto* dialog = static_cast<forms::RunProgressDialog*>(modal);
        if (seen.progressShown)
            return;
        seen.progressShown = true;
        seen.shownAfterMs = sinceClick.elapsed();
        seen.ticksBeforeProgress = ticks;
        seen.repaintsBeforeProgress = repaints;
        seen.reportName = dialog->L_Relatorio->text();
        seen.step = dialog->L_Etapa->text();
        seen.backendActive =
            QTest::qWaitFor([&] { return backendState() == QLatin1String("active"); }, test::kPatienceMs);
        const QString shownTime = dialog->L_Tempo->text();
        seen.clockAdvanced =
            QTest::qWaitFor([&] { return dialog->L_Tempo->text() != shownTime; }, test::kPatienceMs);
        // Under a real display (the screenshot runs), the dialog over its window.
        if (const QByteArray dir = qgetenv("ZEPRA_SCREENSHOT_DIR"); !dir.isEmpty()) {
            dialog->repaint();
            QCoreApplication::processEvents();
            QProcess::execute(QStringLiteral("import"),
                              {QStringLiteral("-window"), QStringLiteral("root"),
                               QStringLiteral("%1/%2_%3.png")
                                   .arg(QString::fromLocal8Bit(dir), window.objectName(), start.objectName())});
        }
        if (whileRunning)
            whileRunning();
        cancelled = true;
        if (cancelBy == CancelBy::Button)
            dialog->B_Cancelar->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        seen.cancelDisabledAfterCancel = !dialog->B_Cancelar->isEnabled();
    });
    sinceClick.start();
    start.click();
    seen.cancelledOnServer =
        cancelled && QTest::qWaitFor([&] { return backendState() == idleState; }, test::kPatienceMs);
    window.removeEventFilter(&paintCounter);
    return seen;
}

} // namespace zepra::test
