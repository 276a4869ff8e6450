/*
 * Runs every report part as a worker process through WorkerPool and returns each worker's standard
 * output at its part's index. Each part's arguments get the launcher's own options and the
 * snapshot's options, so all workers read one moment. The pool's callback turns a failed worker
 * into an exception, which the pool throws once its workers are gone.
 */
#include "ProcessLauncher.h"

#include "Command.h"
#include "Interruption.h"
#include "ServerFailures.h"
#include "WorkerPool.h"

#include <stdexcept>

namespace zepra::cli {

QList<QByteArray> ProcessLauncher::run(const QList<QStringList>& arguments, int jobs,
                                       const std::function<QString(int)>& name)
{
    QList<QStringList> commandLines;
    for (const QStringList& part : arguments)
        commandLines.append(part + m_workerOptions + m_snapshot.workerOptions());
    QList<QByteArray> outputs(arguments.size());
    const bool completed = WorkerPool(jobs).run(commandLines, [&](int index, const WorkerResult& result) {
        if (result.endedWith(Interrupted))
            return; // the pool is stopping; the run ends as interrupted
        if (result.endedWith(RecoveryConflict))
            throw RecoveryConflictError(QStringLiteral("%1: %2").arg(name(index), result.failureMessage()));
        if (!result.succeeded())
            throw std::runtime_error(
                QStringLiteral("%1: %2").arg(name(index), result.failureMessage()).toStdString());
        outputs[index] = result.output;
    });
    // The pool returned false because it was stopped, so some slots of outputs may be empty for
    // parts that never ran or were stopped.
    if (!completed)
        throw InterruptedRun();
    return outputs;
}

} // namespace zepra::cli
