#pragma once

#include "Lifecycle.h"

#include <QDialog>

#include <memory>

namespace zepra::library {

// A new, unshown window of the report, also stored in the report's reference
// (which forgets it when it is destroyed).
std::unique_ptr<QDialog> createReportWindow(Report report);

} // namespace zepra::library
