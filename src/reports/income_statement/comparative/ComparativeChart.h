#pragma once

#include "ComparativeStatement.h"

#include "platform/figures/FigureTable.h"
#include "platform/report/Chart.h"

namespace zepra::reports::income_statement::comparative {

// The months view's trend: the net revenue (RECEITA LIQUIDA) and the gross
// profit as bars and the net profit as a line, one category per month, each
// value the month's column's figure (empty where the column's is).
report::ChartData monthsChart(const ComparativeStatement& statement);

// The same figures as the workbook's chart reads them: the month's heading
// in column 0, then one column per series in the chart's order, and the
// FigureChart over them (the net profit drawn as a line).
figures::FigureTable monthsChartTable(const ComparativeStatement& statement);

} // namespace zepra::reports::income_statement::comparative
