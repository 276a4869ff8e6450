#pragma once

#include "platform/report/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <utility>

namespace zepra::figures {

// How a number reads: the report's display formats, as a spreadsheet
// format code and as the decimals a CSV file writes.
enum class NumberStyle {
    Amount,                // "##,#0.00"
    AmountInParentheses,   // "#,0.00;(#,0.00)": negatives without a minus
    Weight,                // "##,#0.000", weights and percentages
    Quantity,              // "##,#0"
    SignedQuantity,        // "#,0;-#,0"
    Code,                  // a code kept as a number, no separators
};

// A cell of a figure table: empty, a text, a number as the server wrote it,
// a date, or a sum of other cells of the table with the value it gives. Sums name
// rows of the table's body (from 0), never sheet rows, so the writers place
// the table where they like.
class FigureCell {
public:
    enum class Kind { Empty, Text, Number, Date, Sum };

    // One signed range of body rows of one column.
    struct Term {
        int column = 0;
        int firstRow = 0;
        int lastRow = 0;
        bool subtract = false;
    };

    FigureCell() = default;
    static FigureCell text(const QString& text, bool bold = false);
    // A null value (empty text) gives an empty cell that keeps the style.
    static FigureCell number(const QString& decimalText, NumberStyle style, bool bold = false);
    static FigureCell number(const report::Decimal& value, NumberStyle style, bool bold = false);
    // An invalid date gives an empty cell.
    static FigureCell date(const QDate& date);
    static FigureCell sum(QList<Term> terms, const report::Decimal& value, NumberStyle style,
                          bool bold = true);

    Kind kind() const { return m_kind; }
    const QString& textValue() const { return m_text; }
    const QDate& dateValue() const { return m_date; }
    // The number, or the value of the sum; zero for other kinds.
    const report::Decimal& value() const { return m_value; }
    NumberStyle numberStyle() const { return m_style; }
    bool bold() const { return m_bold; }
    bool hidesZero() const { return m_hidesZero; }
    const QList<Term>& terms() const { return m_terms; }

    // Detail lines of the family table print zero as blank; the cell keeps
    // its zero so that sums and CSV stay exact.
    FigureCell& hideZero()
    {
        m_hidesZero = true;
        return *this;
    }

private:
    Kind m_kind = Kind::Empty;
    QString m_text;
    QDate m_date;
    report::Decimal m_value;
    NumberStyle m_style = NumberStyle::Amount;
    bool m_bold = false;
    bool m_hidesZero = false;
    QList<Term> m_terms;
};

// A heading over the columns: a caption, and optionally a caption that
// spans several neighbouring columns on the row above ("Compras" over
// "Qtd", "Peso", "Valor").
struct FigureColumn {
    QString caption;
    QString band; // empty: no spanning caption over this column

    static FigureColumn titled(const QString& caption, const QString& band = {})
    {
        return {caption, band};
    }
};

// What the report's page header says, written on top of every table.
struct FigureHeading {
    QString title;        // "Demonstrativo do Resultado do Exercício"
    QString code;         // "CTB003"
    QString company;      // as the window lists it
    QString periodLabel;  // "Período" or "Data Base"
    QString period;       // as typed
    QString user;
    QDateTime issued;
    // The server's time of the snapshot the figures were read at; written
    // as a property of the workbook. Invalid: not known, nothing written.
    QDateTime moment{};
    // Where the figures were read, as caption and value ("Lido em",
    // "local:5432/erp"), when the run knows it: heading rows of a CSV file
    // and properties of a workbook, whose sheets keep their heading block.
    QList<std::pair<QString, QString>> source{};
};

// A native spreadsheet chart over a table's body: the categories are the
// texts of column 0, each series the numbers of one column, named by its
// caption. The workbook places it beside the table; a CSV file has none.
//
// The workbook writer of the distribution cannot lay a line over bars in
// one chart: line series get a line chart of their own, over the same
// categories, right below the bars.
struct FigureChart {
    enum class Bars { Clustered, Stacked };
    struct Series {
        int column = 1;
        bool line = false; // drawn as a line over the bars
    };

    QString title;
    Bars bars = Bars::Clustered;
    QList<Series> series;
    // The body rows charted, from 0 (a total row left out, say); a last
    // row below 0 charts to the end of the body.
    int firstRow = 0;
    int lastRow = -1;
};

// One table of a report's figures, as an accountant reads it in a
// spreadsheet: a sheet of a workbook, or one CSV file.
struct FigureTable {
    QString name;       // the sheet's name ("Demonstrativo")
    QString fileSuffix; // ASCII, for the CSV file of this table ("demonstrativo")
    QString title;      // printed above the columns
    QList<FigureColumn> columns;
    QList<QList<FigureCell>> rows;
    QList<FigureChart> charts;
    // The table only feeds its charts: the workbook holds it, no CSV file
    // is written of it (the figures are the report's other tables').
    bool chartData = false;

    // Adds a row of as many empty cells as there are columns; returns its
    // index in the body.
    int addRow()
    {
        rows.append(QList<FigureCell>(columns.size()));
        return int(rows.size()) - 1;
    }
};

} // namespace zepra::figures
