#pragma once

namespace zepra::cli {

class CommandLine;

// ctb-report dre (--empresa N,N,... | --todas) --meses MM/AAAA-MM/AAAA --saida DIR
//                [--objeto-custo] [--pdf] [--xlsx] [--csv] [--json] [--jobs N]
// One income statement per company and whole month.
int runIncomeStatementBatch(const CommandLine& args);

// ctb-report balanco (--empresa N,N,... | --todas)
//                    (--datas DD/MM/AAAA,... | --fins-de-mes MM/AAAA-MM/AAAA) --saida DIR
//                    [--pdf] [--xlsx] [--csv] [--json] [--jobs N]
// One balance sheet per company and base date.
int runBalanceSheetBatch(const CommandLine& args);

} // namespace zepra::cli
