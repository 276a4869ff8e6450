#pragma once

#include "Lifecycle.h"

class QDialog;

namespace zepra::library {

// A new, unshown window of the report, stored in the report's reference.
QDialog* createReportWindow(Report report);

} // namespace zepra::library
