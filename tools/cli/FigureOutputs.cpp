/*
 * Adds figure tables to a run's OutputTransaction: --xlsx gives one workbook holding every table,
 * and --csv gives one file per table.
 */
#include "FigureOutputs.h"

#include "Command.h"

#include "platform/figures/FigureWriters.h"
#include "platform/files/OutputTransaction.h"

namespace zepra::cli {

bool wantsFigureOutputs(const CommandLine& args)
{
    return args.has(QStringLiteral("xlsx")) || args.has(QStringLiteral("csv"));
}

void addFigureOutputs(const CommandLine& args, const figures::FigureHeading& heading,
                      const QList<figures::FigureTable>& tables, files::OutputTransaction& outputs)
{
    if (args.has(QStringLiteral("xlsx")))
        outputs.write(args.value(QStringLiteral("xlsx")), figures::figureWorkbook(heading, tables));
    if (args.has(QStringLiteral("csv"))) {
        // figureCsvPaths derives one path per table from the given path; paths[i] pairs with
        // tables[i].
        const QStringList paths = figures::figureCsvPaths(tables, args.value(QStringLiteral("csv")));
        for (qsizetype i = 0; i < tables.size(); ++i)
            outputs.write(paths[i], figures::figureCsv(heading, tables[i]));
    }
}

} // namespace zepra::cli
