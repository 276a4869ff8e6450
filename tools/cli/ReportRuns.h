#pragma once

#include "Modes.h"

#include "reports/catalog/ReportDescriptor.h"

#include <QStringList>

namespace zepra::cli {

// Runs the report as `mode` asks, with the options after its words; the
// exit status. Throws UsageError, InvalidArguments and whatever the run
// throws (DbError, OutputError, ...).
int runSingle(const reports::ReportDescriptor& report, const QStringList& args);
int runPart(const reports::ReportDescriptor& report, const QStringList& args);
// See batch/BatchCommand.h.
int runBatch(const reports::ReportDescriptor& report, const QStringList& args);

} // namespace zepra::cli
