#pragma once

#include "Command.h"

namespace zepra::cli {

// ctb-report balanco --empresa N --data-base DD/MM/AAAA [--pdf FILE] [--json FILE]
int runBalanceSheet(const CommandLine& args);

} // namespace zepra::cli
