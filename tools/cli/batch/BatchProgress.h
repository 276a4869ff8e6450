#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace zepra::cli {

struct BatchTask;
struct WorkerResult;

// What a batch tells the user on standard error: a line as each report ends
// (how many are done, the company and period, how it ended, the time so far
// and an estimate of the time left) and a summary at the end, and the exit
// status that sums it up.
class BatchProgress {
public:
    BatchProgress(int total, std::FILE* out);

    void reportEnded(const BatchTask& task, const WorkerResult& result);
    void printSummary(bool interrupted, const QString& folder);

    // Ok when every report was written, NoData when some had no data and
    // none failed, Failed when any failed, Interrupted after Ctrl+C.
    int exitStatus(bool interrupted) const;

    // "4.2 s", "3 min 05 s".
    static QString duration(double seconds);

private:
    std::FILE* m_out;
    QElapsedTimer m_clock;
    int m_total;
    int m_ended = 0;
    int m_written = 0;
    QStringList m_noData;
    QStringList m_failed;
    QStringList m_stopped;
};

} // namespace zepra::cli
