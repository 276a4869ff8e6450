#pragma once

#include "Command.h"

namespace zepra::cli {

// ctb-report balanco --empresa N --data-base DD/MM/AAAA [--pdf FILE] [--json FILE]
//                    [--print-sql FILE]
int runBalanceSheet(const CommandLine& args);

} // namespace zepra::cli
