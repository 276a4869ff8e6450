#pragma once

#include <vector>

namespace zepra::db {
class Query;
}
namespace zepra::xlsx {
class Worksheet;
}

namespace zepra::forms {

// Column widths, in characters of the standard font, that only grow: a
// title longer than its column widens it to the title's length + 3, a value
// longer than its column to the value's length + 10. Later values up to
// that width leave it as it is.
class GrowingColumnWidths {
public:
    static constexpr double kStandardWidth = 8.43;

    explicit GrowingColumnWidths(int columns);

    void fitTitle(int column, int length);
    void fitValue(int column, int length);

    double width(int column) const { return m_widths.at(column); }
    bool widened(int column) const { return m_widths.at(column) != kStandardWidth; }
    int columnCount() const { return int(m_widths.size()); }

private:
    void fit(int column, int length, int margin);

    std::vector<double> m_widths;
};

// The columns the spreadsheet path exports: the first NumeroTotalColunas
// fields, or all of them for 0. More than the query has, or a negative
// count, is refused with an error before anything is written.
int exportedColumnCount(const db::Query& query, int NumeroTotalColunas);

// The spreadsheet path: from the query's first row to its end (where it is
// left), the first `columns` fields, each cell typed by its text
// (cellByText), titles in the first row written with the first data row,
// so an empty query leaves the sheet empty, and widths that only grow.
void writeSheetTypedByText(db::Query& query, int columns, xlsx::Worksheet& sheet);

// The workbook-writer path: every field, titles in the first row even for
// an empty query, then each row typed by its field's type: numbers as
// numbers (null as 0), dates and date-times as dates (null as day zero),
// anything else as its display text (null as empty text). The query is
// left after its last row.
void writeSheetTypedByField(db::Query& query, xlsx::Worksheet& sheet);

} // namespace zepra::forms
