#pragma once

#include "platform/figures/FigureTable.h"

#include <QList>

namespace zepra::files {
class OutputTransaction;
}

namespace zepra::cli {

class CommandLine;

// The report's figures as --xlsx asks (one workbook, a sheet per table) and
// as --csv asks (one file per table, named after the path), added to the
// run's outputs so that they land with the PDF and the JSON or not at all.
void addFigureOutputs(const CommandLine& args, const figures::FigureHeading& heading,
                      const QList<figures::FigureTable>& tables, files::OutputTransaction& outputs);

// Whether the command line asks for any of them, so that the tables are
// built only then.
bool wantsFigureOutputs(const CommandLine& args);

} // namespace zepra::cli
