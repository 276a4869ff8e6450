#pragma once

#include "DocumentList.h"

#include "platform/figures/FigureTable.h"

#include <Qt>

#include <array>
#include <compare>

namespace zepra::db {
class Field;
}

namespace zepra::forms {

// One column of a document list. The columns are defined once, here: the
// detail statements' rows fill them, the table on screen shows, aligns and
// sorts them, and the exported workbook writes them, all in this order.
struct DocumentColumn {
    enum Index { Kind, Number, Date, Company, Party, Amount, Count };

    Index index;
    // The heading's source text; heading() translates it.
    const char* title;
    // The column of the detail statements' rows that fills it; none for the
    // amount, which each report works out from the row's own amounts.
    const char* field;
    Qt::Alignment alignment; // on screen
    // Takes the value of `field` into the line.
    void (*read)(const db::Field& value, DocumentLine& line);
    // As the list shows it: amounts and dates as the reports print them.
    QString (*text)(const DocumentLine& line);
    // As the workbook writes it: dates as dates, codes and amounts as
    // numbers, for a spreadsheet to sort and filter.
    figures::FigureCell (*cell)(const DocumentLine& line);
    // Orders two lines by the column's values themselves.
    std::weak_ordering (*compare)(const DocumentLine& a, const DocumentLine& b);

    // The heading in the interface language.
    QString heading() const;
};

// The columns in the order the list shows them; a column's Index is its
// position.
const std::array<DocumentColumn, DocumentColumn::Count>& documentColumns();

inline const DocumentColumn& documentColumn(DocumentColumn::Index index)
{
    return documentColumns()[index];
}

// An amount as the reports print it: "1.234,56", "-0,50".
QString documentAmountText(const report::Decimal& amount);

} // namespace zepra::forms
