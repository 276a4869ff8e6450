#pragma once

namespace zepra::cli {

class CommandLine;

// ctb-report dre --comparativo --empresa N --meses MM/AAAA-MM/AAAA
//                [--sem-av] [--pdf FILE] [--xlsx FILE] [--json FILE]
// The income statement month by month with the range's total.
int runComparativeIncomeStatement(const CommandLine& args);

} // namespace zepra::cli
