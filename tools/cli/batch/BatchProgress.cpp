/*
 * Keeps count of how a batch's reports end and writes them to the given stream. The clock starts
 * when the object is built, so elapsed times and estimates count from there. reportEnded is called
 * as each task ends and prints one line. Its tallies of written, no-data, failed and stopped
 * reports then feed printSummary and exitStatus.
 */
#include "BatchProgress.h"

#include "BatchPlan.h"
#include "Command.h"
#include "workers/WorkerPool.h"

#include <QCoreApplication>

#include <cmath>

namespace zepra::cli {

BatchProgress::BatchProgress(int total, std::FILE* out)
    : m_out(out)
    , m_total(total)
{
    m_clock.start();
}

QString BatchProgress::duration(double seconds)
{
    // Below a minute one decimal is shown; above, whole seconds, e.g. 185.4 rounds to 185 and
    // gives "3 min 05 s".
    if (seconds < 60)
        return QString::number(seconds, 'f', 1) + QStringLiteral(" s");
    const long whole = std::lround(seconds);
    return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void BatchProgress::reportEnded(const BatchTask& task, const WorkerResult& result)
{
    ++m_ended;
    const QString which = QCoreApplication::translate("ctb-report", "empresa %1, %2").arg(task.companies, task.period);
    QString outcome;
    // Checked in this order: success, then no data, then interruption; anything else counts as a
    // failure and keeps its message.
    if (result.succeeded()) {
        ++m_written;
        outcome = QCoreApplication::translate("ctb-report", "gravado em %1").arg(duration(result.seconds));
    } else if (result.endedWith(NoData)) {
        m_noData.append(which);
        outcome = QCoreApplication::translate("ctb-report", "sem dados no período, nada gravado");
    } else if (result.endedWith(Interrupted)) {
        m_stopped.append(which);
        outcome = QCoreApplication::translate("ctb-report", "interrompido, nada gravado");
    } else {
        const QString message = result.failureMessage();
        m_failed.append(which + QStringLiteral(": ") + message);
        outcome = QCoreApplication::translate("ctb-report", "FALHOU: %1").arg(message);
    }

    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    // The estimate scales the mean time per ended report, e.g. 4 of 10 ended after 20 s gives 5 s
    // each and about 30 s left; the last report gets no estimate.
    QString line = QCoreApplication::translate("ctb-report", "[%1/%2] %3: %4; decorrido %5")
                       .arg(m_ended)
                       .arg(m_total)
                       .arg(which, outcome, duration(elapsed));
    // The reports so far have taken this long each, at the batch's own
    // concurrency: the rest will take about as long.
    if (m_ended < m_total)
        line += QCoreApplication::translate("ctb-report", ", faltam cerca de %1").arg(duration(elapsed / m_ended * (m_total - m_ended)));
    std::fprintf(m_out, "%s\n", qPrintable(line));
    std::fflush(m_out);
}

void BatchProgress::printSummary(bool interrupted, const QString& folder)
{
    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    // Reports never ended plus those stopped mid-run, e.g. total 10 with 6 ended, 2 of them
    // stopped, gives 6.
    const int notRun = m_total - m_ended + int(m_stopped.size());
    QString summary = interrupted ? QCoreApplication::translate("ctb-report", "lote interrompido após %1: ").arg(duration(elapsed))
                                  : QCoreApplication::translate("ctb-report", "lote de %1 relatórios concluído em %2: ")
                                        .arg(m_total)
                                        .arg(duration(elapsed));
    summary += QCoreApplication::translate("ctb-report", "%1 gravados, %2 sem dados, %3 com falha")
                   .arg(m_written)
                   .arg(m_noData.size())
                   .arg(m_failed.size());
    // The count of reports not written is added only when the batch was interrupted.
    if (interrupted)
        summary += QCoreApplication::translate("ctb-report", ", %1 não gravados").arg(notRun);
    std::fprintf(m_out, "%s\n", qPrintable(summary));
    for (const QString& which : m_noData)
        std::fprintf(m_out, "%s\n", qPrintable(QCoreApplication::translate("ctb-report", "  sem dados: %1").arg(which)));
    for (const QString& which : m_failed)
        std::fprintf(m_out, "%s\n", qPrintable(QCoreApplication::translate("ctb-report", "  com falha: %1").arg(which)));
    // The folder is named only when at least one report was written there.
    if (m_written > 0)
        std::fprintf(m_out, "%s\n", qPrintable(QCoreApplication::translate("ctb-report", "arquivos em %1").arg(folder)));
    std::fflush(m_out);
}

int BatchProgress::exitStatus(bool interrupted) const
{
    // Interruption outranks failures, and failures outrank reports without data.
    if (interrupted)
        return Interrupted;
    if (!m_failed.isEmpty())
        return Failed;
    if (!m_noData.isEmpty())
        return NoData;
    return Ok;
}

} // namespace zepra::cli
