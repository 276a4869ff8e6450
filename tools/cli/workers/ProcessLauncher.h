#pragma once

#include "SharedSnapshot.h"

#include "reports/catalog/ReportDescriptor.h"

namespace zepra::cli {

// The parts of a report in worker processes of this program (WorkerPool),
// each at the snapshot this session exports when the launcher is made and
// keeps while it lives.
class ProcessLauncher final : public reports::WorkerLauncher {
public:
    // On the logged-in session; `workerOptions` go to every part (the
    // server the session reads, say). Throws DbError.
    explicit ProcessLauncher(QStringList workerOptions = {})
        : m_workerOptions(std::move(workerOptions))
    {
    }

    // Throws std::runtime_error naming the part that failed, InterruptedRun
    // after Ctrl+C.
    QList<QByteArray> run(const QList<QStringList>& arguments, int jobs,
                          const std::function<QString(int)>& name) override;
    QDateTime moment() const override { return m_snapshot.moment(); }

private:
    WorkersSnapshot m_snapshot;
    QStringList m_workerOptions;
};

} // namespace zepra::cli
