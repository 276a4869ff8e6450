#pragma once

#include "platform/figures/FigureTable.h"

namespace zepra::db {
class Query;
}

namespace zepra::reports::balance_sheet {

// The balance sheet's figures as one table, in the statement's order: a
// heading row per grand group ("ATIVO", "PASSIVO"), its lines with the
// group's subtotal on the group's last line, the grand group's total, and
// "RESULTADO DO BALANÇO", the sum of every line's effect on the result
// (the statement's SALDO_COMPUTADO, written beside the balance so that the
// result's formula reads it). Reads the open statement from its first row.
figures::FigureTable balanceSheetFigures(db::Query& statement);

// The heading of the balance sheet's table: its title and code, the company
// and the base date as the page frame prints them, the user, the time the
// figures were taken and the database's moment they show.
figures::FigureHeading balanceSheetHeading(const QString& empresa, const QString& dataBase,
                                          const QString& usuario, const QDateTime& emissao,
                                          const QDateTime& momento);

} // namespace zepra::reports::balance_sheet
