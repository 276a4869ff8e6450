#pragma once

#include "reports/catalog/ReportDescriptor.h"

#include <QList>
#include <QStringList>

namespace zepra::cli {

// The ways ctb-report runs a report, each with the options it takes; all
// of them are put together from the report's descriptor.
//   Single: one report, its files named by --pdf FILE and the like.
//   Batch:  one report per company and period, each in a worker, the files
//           named after them in --saida DIR.
//   Part:   one part of a report spread over workers, as a worker runs it.
enum class Mode { Single, Batch, Part };

// The switch that makes the command a part.
inline constexpr const char* kPartSwitch = "parte";
// The switch that reads a standby further behind than the installation
// allows, after a warning.
inline constexpr const char* kAcceptLagSwitch = "aceitar-atraso";
// Given by a batch to the reports it sends to a standby: a report whose
// server is no standby any more (it was promoted) fails as such.
inline constexpr const char* kExpectStandbySwitch = "em-espera";
// Where one report reads (--servidor), and the servers a batch spreads its
// reports over (--servidores).
inline constexpr const char* kServerOption = "servidor";
inline constexpr const char* kServersOption = "servidores";

// --servidores "A,B": the servers in the order given; throws UsageError for
// an empty entry or one that carries a password (it would show in the
// process list: passwords belong in libpq's password file).
QStringList serversOption(const reports::ReportArguments& args);
// The same check for --servidor.
QString serverOption(const reports::ReportArguments& args);

QList<reports::OptionSpec> modeOptions(const reports::ReportDescriptor& report, Mode mode);

// The mode the options after the report's words ask for: a part with
// --parte, a batch when an option only a batch takes is there, else a
// single report.
Mode modeOf(const reports::ReportDescriptor& report, const QStringList& args);

// The formats a batch writes: every one the report has but the psql script,
// which is for one report looked at closely.
QList<reports::OutputFormat> batchFormats(const reports::ReportDescriptor& report);

// How a worker reads its parent's snapshot (see workers/SharedSnapshot.h).
QList<reports::OptionSpec> snapshotOptions();

} // namespace zepra::cli
