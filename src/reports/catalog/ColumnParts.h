#pragma once

// What the income statement's side-by-side views (months, companies) share:
// the switch that turns their vertical analysis off, and how workers read
// their columns.

#include "ReportArguments.h"
#include "ReportDescriptor.h"

#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <functional>

namespace zepra::reports {

// --sem-av: no vertical analysis.
OptionSpec noVerticalAnalysisOption();

// The columns `parts` ask for, each read by a worker running `selector`
// --parte <its arguments>, up to `jobs` at once, at the launcher's snapshot.
// `heading` names a part in a failure's message.
QList<income_statement::comparative::StatementColumn> columnsInWorkers(
    WorkerLauncher& workers, int jobs, const QStringList& selector, const QList<ReportArguments>& parts,
    const std::function<QString(int)>& heading);

} // namespace zepra::reports
