#include "BatchProgress.h"

#include "BatchPlan.h"
#include "Command.h"
#include "workers/WorkerPool.h"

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
    if (seconds < 60)
        return QString::number(seconds, 'f', 1) + QStringLiteral(" s");
    const long whole = std::lround(seconds);
    return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void BatchProgress::reportEnded(const BatchTask& task, const WorkerResult& result)
{
    ++m_ended;
    const QString which = QStringLiteral("company %1, %2").arg(companyText(task.company), task.period);
    QString outcome;
    if (result.succeeded()) {
        ++m_written;
        outcome = QStringLiteral("written in ") + duration(result.seconds);
    } else if (result.endedWith(NoData)) {
        m_noData.append(which);
        outcome = QStringLiteral("no data for the period, nothing written");
    } else if (result.endedWith(Interrupted)) {
        m_stopped.append(which);
        outcome = QStringLiteral("interrupted, nothing written");
    } else {
        const QString message = result.failureMessage();
        m_failed.append(which + QStringLiteral(": ") + message);
        outcome = QStringLiteral("FAILED: ") + message;
    }

    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    QString line = QStringLiteral("[%1/%2] %3: %4; elapsed %5")
                       .arg(m_ended)
                       .arg(m_total)
                       .arg(which, outcome, duration(elapsed));
    // The reports so far have taken this long each, at the batch's own
    // concurrency: the rest will take about as long.
    if (m_ended < m_total)
        line += QStringLiteral(", about %1 left").arg(duration(elapsed / m_ended * (m_total - m_ended)));
    std::fprintf(m_out, "%s\n", qPrintable(line));
    std::fflush(m_out);
}

void BatchProgress::printSummary(bool interrupted, const QString& folder)
{
    const double elapsed = double(m_clock.elapsed()) / 1000.0;
    const int notRun = m_total - m_ended + int(m_stopped.size());
    QString summary = interrupted ? QStringLiteral("batch interrupted after %1: ").arg(duration(elapsed))
                                  : QStringLiteral("batch of %1 reports done in %2: ")
                                        .arg(m_total)
                                        .arg(duration(elapsed));
    summary += QStringLiteral("%1 written, %2 without data, %3 failed")
                   .arg(m_written)
                   .arg(m_noData.size())
                   .arg(m_failed.size());
    if (interrupted)
        summary += QStringLiteral(", %1 not written").arg(notRun);
    std::fprintf(m_out, "%s\n", qPrintable(summary));
    for (const QString& which : m_noData)
        std::fprintf(m_out, "  no data: %s\n", qPrintable(which));
    for (const QString& which : m_failed)
        std::fprintf(m_out, "  failed: %s\n", qPrintable(which));
    if (m_written > 0)
        std::fprintf(m_out, "files in %s\n", qPrintable(folder));
    std::fflush(m_out);
}

int BatchProgress::exitStatus(bool interrupted) const
{
    if (interrupted)
        return Interrupted;
    if (!m_failed.isEmpty())
        return Failed;
    if (!m_noData.isEmpty())
        return NoData;
    return Ok;
}

} // namespace zepra::cli
