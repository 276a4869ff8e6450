#pragma once

namespace zepra::cli {

class CommandLine;

// ctb-report dre --comparativo --empresa N --meses MM/AAAA-MM/AAAA
//                [--sem-av] [--pdf FILE] [--xlsx FILE] [--json FILE] [--jobs N]
// The income statement month by month with the range's total; with --jobs
// above 1 the months run in workers, up to N at once.
int runComparativeIncomeStatement(const CommandLine& args);

// ctb-report dre --coluna-comparativo --empresa N --meses MM/AAAA-MM/AAAA (one month)
// A worker of the above: the month's column, on standard output.
int runComparativeMonth(const CommandLine& args);

} // namespace zepra::cli
