#pragma once

#include "platform/figures/FigureTable.h"

#include <QList>

namespace zepra::reports::income_statement {

class IncomeStatementChain;

// The income statement's figures as an accountant reads them in a
// spreadsheet: the statement block (each line with its caption, sign mark
// and value), the table of stock, purchases and sales per family and group
// with its totals, and the table of expenses per ledger account (blocks per
// cost object with their subtotals when broken down by cost object) with its
// total. Totals are sums over the table's lines, as the printed report sums
// them; the statement block's values are the server's, as printed.
//
// Reads the chain's open queries from their first row; leaves each on its
// last row.
QList<figures::FigureTable> incomeStatementFigures(IncomeStatementChain& chain,
                                                   bool quebrarObjetoCusto);

// The heading of the income statement's tables: its title and code, the
// company and the period as the page frame prints them, the user, the time
// the figures were taken and the database's moment they show.
figures::FigureHeading incomeStatementHeading(const QString& empresa, const QString& periodo,
                                             const QString& usuario, const QDateTime& emissao,
                                             const QDateTime& momento);

} // namespace zepra::reports::income_statement
