#include "WorkerPool.h"

#include "Command.h"
#include "Interruption.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace zepra::cli {

namespace {

struct RunningWorker {
    int task = 0;
    QProcess* process = nullptr; // owned by the pool's event loop object
    QElapsedTimer clock;
};

// For tests of what workers read: the program (with its arguments) that
// ZEPRA_TEST_AFTER_FIRST_WORKER names runs once, after the first worker ends
// and before the next one starts, so that a test commits a change to the
// database between two workers without waiting on the clock. No shell reads
// the text.
void runAfterFirstWorkerHook()
{
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("ZEPRA_TEST_AFTER_FIRST_WORKER"));
    if (command.isEmpty())
        return;
    const QString program = command.takeFirst();
    QProcess::execute(program, command);
}

} // namespace

QString WorkerResult::failureMessage() const
{
    if (!started)
        return QCoreApplication::translate("ctb-report", "não foi possível iniciar: %1").arg(errors);
    if (crashed)
        return QCoreApplication::translate("ctb-report", "o processo terminou de forma anormal");
    const QString prefix = QStringLiteral("ctb-report: ");
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The last: a worker may have warned or announced a retry before.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->startsWith(prefix))
            return line->mid(prefix.size());
    return lines.isEmpty() ? QCoreApplication::translate("ctb-report", "código de saída %1").arg(exitCode) : lines.last();
}

WorkerPool::WorkerPool(int parallel)
    : m_parallel(parallel < 1 ? 1 : parallel)
{
}

bool WorkerPool::run(const QList<QStringList>& tasks, const Finished& finished)
{
    if (Interruption::requested())
        return false;
    if (tasks.isEmpty())
        return true;

    QEventLoop loop;
    std::vector<std::unique_ptr<RunningWorker>> running;
    qsizetype next = 0;
    // Tasks the server turned away, to start again, and how many wait.
    std::deque<int> again;
    int waiting = 0;
    std::vector<int> busyAttempts(size_t(tasks.size()), 0);
    bool anyEnded = false;
    bool stopping = false;
    std::exception_ptr failure;
    QTimer killTimer;
    killTimer.setSingleShot(true);

    // The handlers below never throw into the event loop: the callback's
    // exceptions are caught and kept for the caller.
    const auto stop = [&] {
        if (stopping)
            return;
        stopping = true;
        for (const auto& worker : running)
            worker->process->terminate();
        if (running.empty())
            loop.quit();
        else
            killTimer.start(kStopGraceMilliseconds);
    };
    QObject::connect(&killTimer, &QTimer::timeout, &loop, [&] {
        for (const auto& worker : running)
            worker->process->kill();
    });

    std::function<void()> startMore;
    const auto onEnd = [&](RunningWorker* worker, bool started) {
        QProcess& process = *worker->process;
        WorkerResult result;
        result.started = started;
        result.crashed = started && process.exitStatus() == QProcess::CrashExit;
        result.exitCode = started && !result.crashed ? process.exitCode() : -1;
        result.output = process.readAllStandardOutput();
        result.errors = started ? QString::fromUtf8(process.readAllStandardError()).trimmed()
                                : process.errorString();
        result.seconds = double(worker->clock.elapsed()) / 1000.0;
        const int task = worker->task;
        // A process may not be deleted inside its own signal.
        process.deleteLater();
        std::erase_if(running, [worker](const auto& w) { return w.get() == worker; });

        // Turned away for too many clients (another program's sessions
        // took the slots counted free): the same task again, later, each
        // time a little later; the caller hears only of the last attempt.
        if (!stopping && result.endedWith(ServerBusy) && busyAttempts[size_t(task)] < kBusyRetries) {
            const int attempt = ++busyAttempts[size_t(task)];
            ++waiting;
            QTimer::singleShot(kBusyPauseMilliseconds * attempt, &loop, [&, task] {
                --waiting;
                again.push_back(task);
                startMore();
                if (running.empty() && stopping)
                    loop.quit();
            });
            return;
        }

        // A worker that ends after the stop has still ended one way or
        // another (written, or discarded): the caller hears of it.
        if (!failure) {
            try {
                finished(task, result);
            } catch (...) {
                failure = std::current_exception();
                stop();
            }
        }
        if (!std::exchange(anyEnded, true))
            runAfterFirstWorkerHook();
        startMore();
        if (running.empty() && (stopping || (next >= tasks.size() && again.empty() && waiting == 0)))
            loop.quit();
    };

    startMore = [&] {
        while (!stopping && (!again.empty() || next < tasks.size()) && qsizetype(running.size()) < m_parallel) {
            if (Interruption::requested()) {
                stop();
                return;
            }
            auto worker = std::make_unique<RunningWorker>();
            RunningWorker* raw = worker.get();
            // Counted before the start: a start that fails at once is heard
            // inside start(), and the pool moves on to the next task there.
            if (again.empty()) {
                raw->task = int(next++);
            } else {
                raw->task = again.front();
                again.pop_front();
            }
            raw->process = new QProcess(&loop);
            QObject::connect(raw->process, &QProcess::finished, &loop, [&, raw] { onEnd(raw, true); });
            QObject::connect(raw->process, &QProcess::errorOccurred, &loop,
                             [&, raw](QProcess::ProcessError error) {
                                 if (error == QProcess::FailedToStart)
                                     onEnd(raw, false);
                             });
            running.push_back(std::move(worker));
            raw->clock.start();
            // `raw` may be gone when start() returns.
            raw->process->start(QCoreApplication::applicationFilePath(), tasks.at(raw->task));
        }
    };

    std::unique_ptr<QSocketNotifier> interruptions;
    if (Interruption::notifierDescriptor() >= 0) {
        interruptions = std::make_unique<QSocketNotifier>(Interruption::notifierDescriptor(),
                                                          QSocketNotifier::Read);
        QObject::connect(interruptions.get(), &QSocketNotifier::activated, &loop, [&] {
            Interruption::drainNotifier();
            stop();
        });
    }

    // Started from within the loop, so that a worker that fails to start is
    // heard through the loop like every other.
    QTimer::singleShot(0, &loop, [&] { startMore(); });
    loop.exec();

    if (failure)
        std::rethrow_exception(failure);
    return !stopping;
}

} // namespace zepra::cli
