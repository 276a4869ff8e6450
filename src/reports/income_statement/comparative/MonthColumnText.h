#pragma once

#include "ComparativeStatement.h"

#include <QByteArray>

namespace zepra::reports::income_statement::comparative {

// A column of the comparison (a month's, a company's) as a worker hands it to
// the process that puts the comparison together: JSON with its period and
// company, whether it had
// movements, and every figure as its exact decimal text (null when empty),
// so that the figures arrive digit for digit as the worker read them.
QByteArray monthColumnText(const MonthColumn& column);

// Throws std::runtime_error for text that is not such a column.
MonthColumn monthColumnFromText(const QByteArray& text);

} // namespace zepra::reports::income_statement::comparative
