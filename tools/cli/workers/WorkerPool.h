#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zepra::cli {

// How one worker ended.
struct WorkerResult {
    bool started = false; // false: the program could not be started at all
    bool crashed = false; // ended by a signal it did not handle
    int exitCode = -1;
    QByteArray output;    // its standard output
    QString errors;       // its standard error, as text
    double seconds = 0;   // from its start to its end

    // Ended by itself with this exit status.
    bool endedWith(int status) const { return started && !crashed && exitCode == status; }
    bool succeeded() const { return endedWith(0); }
    // What went wrong, for a worker that did not succeed: its last own
    // "ctb-report: ..." message (the libraries may have warned about other
    // things before it, and the worker itself may have warned or retried),
    // else its last line, else how it ended.
    QString failureMessage() const;
};

// Runs this program again, once per task (each task its command-line
// arguments), up to a given number at a time, each a process of its own with
// a connection of its own: the data module is a process-wide singleton bound
// to one connection, so separate processes are what lets the server work on
// several reports at once.
//
// Ctrl+C or SIGTERM (see Interruption) stops the pool: no further task
// starts, the running workers are asked to stop (they cancel their
// statements on the server and discard their unfinished files) and are
// waited for.
class WorkerPool {
public:
    using Finished = std::function<void(int task, const WorkerResult& result)>;

    explicit WorkerPool(int parallel);

    // Runs the tasks, calling `finished` as each ends, in the order they end.
    // Returns false when it was interrupted; the tasks not reported then
    // never started or were stopped. Whatever `finished` throws stops the
    // pool the same way and is thrown from here once the workers are gone.
    bool run(const QList<QStringList>& tasks, const Finished& finished);

    // How long a stopped worker is given to end by itself before it is killed.
    static constexpr int kStopGraceMilliseconds = 15000;
    // A worker the server turned away for too many clients starts again
    // after a pause that grows by this much each time, so many times.
    static constexpr int kBusyPauseMilliseconds = 500;
    static constexpr int kBusyRetries = 10;

private:
    int m_parallel;
};

} // namespace zepra::cli
