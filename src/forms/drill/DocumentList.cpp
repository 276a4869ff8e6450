/*
 * Works out a list's total and how far it has moved from the printed figure, and turns the list
 * into a figure table. The table's headings come from the column table, then each line gets one
 * row, then a final row holds the total as a sum over the amount cells.
 */
#include "DocumentList.h"

#include "DocumentColumns.h"

#include "platform/report/DisplayFormat.h"

#include <QCoreApplication>

namespace zepra::forms {

report::Decimal DocumentList::total() const
{
    report::Decimal sum;
    for (const DocumentLine& line : lines)
        sum += line.amount;
    return sum;
}

std::optional<report::Decimal> DocumentList::changeSincePrinted() const
{
    if (!printed)
        return std::nullopt;
    // For example, printed 100,00 against lines of 60,00 and 45,00 gives 5,00; a positive change
    // means the documents now add up to more.
    const report::Decimal change = total() - *printed;
    if (change.isZero())
        return std::nullopt;
    return change;
}

std::optional<report::Decimal> printedFigure(const report::DrillKey& key)
{
    return report::toDecimal(key.printed);
}

figures::FigureTable documentTable(const DocumentList& list)
{
    using figures::FigureCell;
    using figures::FigureColumn;
    figures::FigureTable table;
    table.name = QCoreApplication::translate("zepra::forms::DocumentList", "Documentos");
    table.fileSuffix = QStringLiteral("documentos");
    table.title = list.caption;
    for (const DocumentColumn& column : documentColumns())
        table.columns << FigureColumn::titled(column.heading());
    for (const DocumentLine& line : list.lines) {
        // The lines fill rows 0 to n-1 in list order, so the total row that follows is row n.
        const int row = table.addRow();
        for (const DocumentColumn& column : documentColumns())
            table.rows[row][column.index] = column.cell(line);
    }
    // The total under the amounts, captioned in the column before them.
    const int totalRow = table.addRow();
    // The caption goes in Party, the column just left of Amount.
    table.rows[totalRow][DocumentColumn::Party] = FigureCell::text(
        QCoreApplication::translate("zepra::forms::DocumentList", "TOTAL"), true);
    // The term spans the amount cells from row 0 to totalRow - 1, which is every line row. An
    // empty list would give the range 0 to -1, so it gets no terms and relies only on the value
    // total().
    const QList<FigureCell::Term> terms =
        list.lines.isEmpty() ? QList<FigureCell::Term>{}
                             : QList<FigureCell::Term>{{DocumentColumn::Amount, 0, totalRow - 1, false}};
    table.rows[totalRow][DocumentColumn::Amount] =
        FigureCell::sum(terms, list.total(), figures::NumberStyle::Amount);
    return table;
}

} // namespace zepra::forms
