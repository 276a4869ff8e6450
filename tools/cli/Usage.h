#pragma once

#include <QString>

namespace zepra::cli {

// ctb-report's usage text, put together from the catalog of reports: every
// form of every report with its options, what each option means, and the
// forms the program's own workers run.
QString usageText();

} // namespace zepra::cli
