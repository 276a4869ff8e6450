#pragma once

#include "SharedSnapshot.h"

#include "reports/catalog/ReportDescriptor.h"

namespace zepra::cli {

// The parts of a report in worker processes of this program (WorkerPool),
// each at the snapshot this session exports when the launcher is made and
// keeps while it lives.
class ProcessLauncher final : public reports::WorkerLauncher {
public:
    // On the logged-in session. Throws DbError.
    ProcessLauncher() = default;

    // Throws std::runtime_error naming the part that failed, InterruptedRun
    // after Ctrl+C.
    QList<QByteArray> run(const QList<QStringList>& arguments, int jobs,
                          const std::function<QString(int)>& name) override;
    QDateTime moment() const override { return m_snapshot.moment(); }

private:
    WorkersSnapshot m_snapshot;
};

} // namespace zepra::cli
