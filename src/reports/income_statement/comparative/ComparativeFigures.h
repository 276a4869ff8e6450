#pragma once

#include "ComparativeStatement.h"

#include "platform/figures/FigureTable.h"

#include <QByteArray>

namespace zepra::reports::income_statement::comparative {

// The comparison as a table for a workbook or a CSV file: caption and sign
// mark, then per month and for the total the value and, unless switched
// off, its share of the net revenue (the headings "Valor" and "AV%" under
// the month's name). The total of a line summed over the months is a sum
// of the month cells, so the spreadsheet shows how it comes about.
// AH% (months only) follows each month's AV%; the total has none.
figures::FigureTable comparativeFigures(const ComparativeStatement& statement, Analyses analyses);

// The comparison as JSON: the company, the months, and for every line its
// field, caption, sign mark, the months' values and shares and the total.
// Numbers are written exactly (no binary floating point); empty figures are
// null.
// The companies view names each column's company under "empresas" where the
// months view has "meses"; "ah" is there when asked for (null for the first
// month).
QByteArray comparativeJson(const ComparativeStatement& statement, Analyses analyses);

} // namespace zepra::reports::income_statement::comparative
