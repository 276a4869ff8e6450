#pragma once

#include "reports/catalog/ReportDescriptor.h"

#include <QStringList>

namespace zepra::cli {

// ctb-report <report> (--empresa N,N,... | --todas) <periods> --saida DIR
//            [--pdf] [--xlsx] [--csv] [--json] [--jobs N]
// One report per company and period, each run by a worker on a connection of
// its own, all at one snapshot; a line as each ends and a summary.
int runBatch(const reports::ReportDescriptor& report, const QStringList& args);

} // namespace zepra::cli
