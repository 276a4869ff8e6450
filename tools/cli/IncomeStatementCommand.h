#pragma once

#include "Command.h"

namespace zepra::cli {

// ctb-report dre --empresa N --de DD/MM/AAAA --ate DD/MM/AAAA
//                [--objeto-custo] [--pdf FILE] [--json FILE] [--print-sql FILE]
int runIncomeStatement(const CommandLine& args);

} // namespace zepra::cli
