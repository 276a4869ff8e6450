#pragma once

#include "BalanceSheetDates.h"
#include "platform/figures/FigureTable.h"

#include <QByteArray>

namespace zepra::reports::balance_sheet::across_dates {

// The view as one table: a heading row per grand group, its lines with a
// column per date and the variation of the last two dates (value and %),
// a subtotal row closing each group, the grand group's total, and
// "RESULTADO DO BALANÇO". Subtotals and totals are the sheet's own sums.
figures::FigureTable datesFigures(const BalanceSheetDates& dates);

// The heading over the view's tables: the dates as the page frame prints them.
figures::FigureHeading datesHeading(const BalanceSheetDates& dates, const QString& empresa,
    const QString& usuario, const QDateTime& emissao);

// "31/01/2026, 29/02/2026 e 31/03/2026", the dates on the page header.
QString datesText(const QList<QDate>& dates);

// The view as JSON: the dates ("yyyy-MM-dd"), each line with what it prints
// and its amounts in the dates' order (null where missing), the groups' and
// grand groups' totals, the result per date, each with its variation.
// Amounts are exact decimals.
QByteArray datesJson(const BalanceSheetDates& dates);

} // namespace zepra::reports::balance_sheet::across_dates
