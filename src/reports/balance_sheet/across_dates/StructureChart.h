#pragma once

#include "BalanceSheetDates.h"
#include "platform/figures/FigureTable.h"
#include "platform/report/Chart.h"

namespace zepra::reports::balance_sheet::across_dates {

// The balance sheet's structure at each date: the groups of ATIVO piled into
// one bar (stack 0) and the groups of PASSIVO into another (stack 1), two
// bars per date, each group's height its printed total (empty at a date
// where the group has no line). Series in print order, assets first.
report::ChartData structureChart(const BalanceSheetDates& dates);

// The same figures for a workbook: a row per date (the date as text in
// column 0, the category of the native charts), a column per group under its
// grand group's caption, and two stacked charts over it, ATIVO's groups and
// PASSIVO's.
figures::FigureTable structureTable(const BalanceSheetDates& dates);

} // namespace zepra::reports::balance_sheet::across_dates
