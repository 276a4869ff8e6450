/*
 * Turns figure tables into one workbook or into CSV files. Both writers build the same rows above
 * the captions from headingLines and hasBands. writeSheet places the heading, the optional band
 * row and the captions, freezes the rows above the body, and then writes each cell by kind while
 * sizing the columns; charts are placed last, anchored at the caption row. The workbook stores
 * numbers as doubles and sums as formulas over body rows offset by the first body row, whereas the
 * CSV path writes exact decimal text through csvCell and appendRecord.
 */
#include "FigureWriters.h"

#include "platform/db/ReportTransaction.h"
#include "platform/xlsx/Workbook.h"

#include <csv.h>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace zepra::figures {

namespace {

using xlsx::CellStyle;
using xlsx::Worksheet;

// Rows of the heading block, then a blank row and the table's title.
struct HeadingLine {
    QString caption;
    QString value;
};

QList<HeadingLine> headingLines(const FigureHeading& heading)
{
    // Four rows shared by the sheet and the CSV file; the issue time is shown to the minute.
    return {
        {QStringLiteral("Empresa:"), heading.company},
        {heading.periodLabel + QLatin1Char(':'), heading.period},
        {QStringLiteral("Usuário:"), heading.user},
        {QStringLiteral("Emissão:"), heading.issued.toString(QStringLiteral("dd/MM/yyyy hh:mm"))},
    };
}

bool hasBands(const FigureTable& table)
{
    // One column with a band is enough to add a band row above the captions in both writers.
    return std::any_of(table.columns.begin(), table.columns.end(),
                       [](const FigureColumn& c) { return !c.band.isEmpty(); });
}

int decimalsOf(NumberStyle style)
{
    // The decimals match the format codes listed with NumberStyle. The CSV file does not use them,
    // since it writes exact values.
    switch (style) {
    case NumberStyle::Amount:
    case NumberStyle::AmountInParentheses:
        return 2;
    case NumberStyle::Weight:
        return 3;
    case NumberStyle::Quantity:
    case NumberStyle::SignedQuantity:
    case NumberStyle::Code:
        return 0;
    }
    // Reached only by a value outside the enum.
    return 2;
}

// The spreadsheet's format codes are written with ',' for thousands and '.'
// for decimals whatever the reader's locale; the reader shows its own
// separators.
QString formatCode(const FigureCell& cell)
{
    if (cell.numberStyle() == NumberStyle::Code)
        return QStringLiteral("0");
    // For example, Amount gives "#,##0.00;-#,##0.00" and AmountInParentheses gives
    // "#,##0.00;(#,##0.00)".
    QString positive = QStringLiteral("#,##0");
    if (const int decimals = decimalsOf(cell.numberStyle()); decimals > 0)
        positive += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    QString code = cell.numberStyle() == NumberStyle::AmountInParentheses
                       ? positive + QStringLiteral(";(") + positive + QLatin1Char(')')
                       : positive + QStringLiteral(";-") + positive;
    // The trailing ';' opens an empty third section, the zero section of a format code, so a zero
    // shows blank while the cell keeps its value.
    if (cell.hidesZero())
        code += QLatin1Char(';');
    return code;
}

CellStyle styleOf(const FigureCell& cell)
{
    CellStyle style;
    style.bold = cell.bold();
    // A blank that hides zero also gets the format, so it is formatted like the figures next to
    // it.
    if (cell.kind() == FigureCell::Kind::Number || cell.kind() == FigureCell::Kind::Sum ||
        (cell.kind() == FigureCell::Kind::Empty && cell.hidesZero()))
        style.numberFormat = formatCode(cell);
    return style;
}

// Roughly what the cell shows, to size its column.
int shownLength(const FigureCell& cell)
{
    switch (cell.kind()) {
    case FigureCell::Kind::Empty:
        return 0;
    case FigureCell::Kind::Text:
        return int(cell.textValue().size());
    case FigureCell::Kind::Date:
        return 10;
    case FigureCell::Kind::Number:
    case FigureCell::Kind::Sum: {
        // For example, Amount 1234567.891 rounds to 1234567.89: 7 integer digits, plus 2
        // separators, plus 3 for the point and decimals, plus 2, giving 14.
        const report::Decimal rounded = cell.value().rounded(decimalsOf(cell.numberStyle()));
        const int integer = std::max<int>(1, int(rounded.integerDigits().size()));
        const int decimals = decimalsOf(cell.numberStyle());
        return integer + (integer - 1) / 3 + (decimals ? decimals + 1 : 0) + 2;
    }
    }
    return 0;
}

QString sumFormula(const FigureCell& cell, int firstBodyRow)
{
    QString formula;
    for (const FigureCell::Term& term : cell.terms()) {
        // A subtracted term adds its own '-'. Other terms get a '+' only when they do not come
        // first, so the formula never starts with '+'.
        if (term.subtract)
            formula += QLatin1Char('-');
        else if (!formula.isEmpty())
            formula += QLatin1Char('+');
        // Terms use body rows, so firstBodyRow shifts them to sheet rows: with firstBodyRow 8,
        // rows 0 to 3 of column 2 become the sheet rows 8 to 11 of that column.
        formula += QStringLiteral("SUM(%1:%2)")
                       .arg(Worksheet::cellName(firstBodyRow + term.firstRow, term.column),
                            Worksheet::cellName(firstBodyRow + term.lastRow, term.column));
    }
    // A sum with no terms writes the formula "0".
    return formula.isEmpty() ? QStringLiteral("0") : formula;
}

// Where the table's charts go: to the right of its columns, one under the
// other, from the row of its captions.
constexpr int kChartWidthPx = 720;
constexpr int kChartHeightPx = 360;
constexpr int kChartRows = 20; // rows of the standard height a chart and a gap take

// The chart's series over the table's body rows, with the column captions
// as their names; bars and lines apart.
xlsx::ChartSpec chartSpec(const FigureTable& table, const FigureChart& chart, int captionRow,
                          bool lines)
{
    const int lastBodyRow = int(table.rows.size()) - 1;
    const int first = captionRow + 1 + chart.firstRow;
    // A negative lastRow charts down to the last body row; a larger one is cut back to it.
    // Categories come from column 0, and each series is named by its caption cell.
    const int last = captionRow + 1 + (chart.lastRow < 0 ? lastBodyRow : std::min(chart.lastRow, lastBodyRow));
    xlsx::ChartSpec spec;
    spec.title = chart.title;
    spec.type = lines ? xlsx::ChartSpec::Type::Lines
                : chart.bars == FigureChart::Bars::Stacked ? xlsx::ChartSpec::Type::StackedColumns
                                                           : xlsx::ChartSpec::Type::Columns;
    for (const FigureChart::Series& series : chart.series) {
        if (series.line != lines)
            continue;
        // Column 0 holds the categories, so a series must name a column between 1 and the last
        // one.
        if (series.column <= 0 || series.column >= table.columns.size())
            throw xlsx::XlsxError(QStringLiteral("O gráfico \"%1\" usa a coluna %2, que a tabela %3 não tem.")
                                      .arg(chart.title)
                                      .arg(series.column)
                                      .arg(table.name));
        spec.series.append({captionRow, series.column, {first, 0, last, 0}, {first, series.column, last, series.column}});
    }
    return spec;
}

void writeCharts(Worksheet& sheet, const FigureTable& table, int captionRow)
{
    // Charts start one column to the right of the table, which leaves a blank column between them.
    const int column = int(table.columns.size()) + 1;
    int row = captionRow;
    const bool hasBody = !table.rows.isEmpty();
    for (const FigureChart& chart : table.charts) {
        const int lastRow = chart.lastRow < 0 ? int(table.rows.size()) - 1 : chart.lastRow;
        // A chart is skipped when the body is empty or its first row falls after its last: with 5
        // body rows and lastRow -1, the last row is 4.
        if (!hasBody || chart.firstRow < 0 || chart.firstRow > lastRow)
            continue; // nothing to draw
        // Bars are placed first and lines below them. A chart that has only one of the two takes
        // one slot; one that has both takes two, each kChartRows tall.
        for (const bool lines : {false, true}) {
            const xlsx::ChartSpec spec = chartSpec(table, chart, captionRow, lines);
            if (spec.series.isEmpty())
                continue;
            sheet.insertChart(row, column, spec, kChartWidthPx, kChartHeightPx);
            row += kChartRows;
        }
    }
}

void writeSheet(xlsx::Workbook& book, const FigureHeading& heading, const FigureTable& table)
{
    Worksheet& sheet = book.addWorksheet(table.name);
    const CellStyle bold{{}, true, false};
    // At least two widths, so the heading's first two columns are sized even when the table has a
    // single column. An unused width ends up at the minimum of 6.
    std::vector<int> widths(size_t(std::max<qsizetype>(table.columns.size(), 2)), 0);
    auto fit = [&](int column, int length) {
        widths[size_t(column)] = std::max(widths[size_t(column)], length);
    };

    int row = 0;
    // Row 0 holds the title and code, rows 1 to 4 the heading lines, row 5 stays blank and row 6
    // holds the table's title.
    sheet.writeText(row, 0, heading.title, bold);
    sheet.writeText(row, 1, heading.code, bold);
    ++row;
    for (const HeadingLine& line : headingLines(heading)) {
        sheet.writeText(row, 0, line.caption, CellStyle{{}, false, true});
        sheet.writeText(row, 1, line.value);
        ++row;
    }
    ++row;
    sheet.writeText(row++, 0, table.title, bold);

    if (hasBands(table)) {
        // Each run of neighbouring columns with the same non-empty band is merged once: bands "",
        // "Compras", "Compras", "Vendas" merge columns 1 to 2 and column 3 on its own.
        for (int c = 0; c < table.columns.size();) {
            int last = c;
            while (last + 1 < table.columns.size() && !table.columns[c].band.isEmpty() &&
                   table.columns[last + 1].band == table.columns[c].band)
                ++last;
            if (!table.columns[c].band.isEmpty())
                sheet.mergeText(row, c, last, table.columns[c].band, bold);
            c = last + 1;
        }
        ++row;
    }
    for (int c = 0; c < table.columns.size(); ++c) {
        sheet.writeText(row, c, table.columns[c].caption, bold);
        fit(c, int(table.columns[c].caption.size()));
    }
    const int captionRow = row;
    ++row;
    // Freezing every row up to the captions keeps the heading and the captions in view while the
    // body scrolls.
    sheet.freezeRows(row);

    const int firstBodyRow = row;
    for (const QList<FigureCell>& cells : table.rows) {
        for (int c = 0; c < cells.size(); ++c) {
            const FigureCell& cell = cells[c];
            switch (cell.kind()) {
            case FigureCell::Kind::Empty:
                break;
            case FigureCell::Kind::Text:
                sheet.writeText(row, c, cell.textValue(), styleOf(cell));
                break;
            case FigureCell::Kind::Number:
                // The sheet holds a double. The exact decimal survives only in the CSV file.
                sheet.writeNumber(row, c, cell.value().toDouble(), styleOf(cell));
                break;
            case FigureCell::Kind::Date:
                sheet.writeDateTime(row, c, cell.dateValue().startOfDay(), Worksheet::DateStyle::Date);
                break;
            case FigureCell::Kind::Sum:
                // The formula is written with the value it gives, so a reader that does not
                // recalculate still shows the figure.
                sheet.writeFormula(row, c, sumFormula(cell, firstBodyRow), cell.value().toDouble(),
                                   styleOf(cell));
                break;
            }
            fit(c, shownLength(cell));
        }
        ++row;
    }
    // The heading block's values sit in the second column; they may spill
    // over the neighbours rather than widen a column of figures.
    for (size_t c = 0; c < widths.size(); ++c)
        sheet.setColumnWidth(int(c), std::clamp(widths[c] + 2, 6, 60));
    // Charts come last, once the captionRow they anchor to is known.
    writeCharts(sheet, table, captionRow);
}

// One CSV field: text quoted by the CSV library (quotes doubled), numbers
// bare with a decimal comma.
QByteArray csvText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Called first without a buffer to learn the quoted size, then again to write into a buffer of
    // exactly that size.
    const size_t needed = csv_write(nullptr, 0, utf8.constData(), size_t(utf8.size()));
    QByteArray quoted(qsizetype(needed), Qt::Uninitialized);
    csv_write(quoted.data(), needed, utf8.constData(), size_t(utf8.size()));
    return quoted;
}

QByteArray csvNumber(const report::Decimal& value)
{
    // The decimal text keeps its digits, and only its '.' becomes ','.
    return value.toString().replace(QLatin1Char('.'), QLatin1Char(',')).toUtf8();
}

QByteArray csvCell(const FigureCell& cell)
{
    switch (cell.kind()) {
    case FigureCell::Kind::Empty:
        return {};
    case FigureCell::Kind::Text:
        return csvText(cell.textValue());
    case FigureCell::Kind::Date:
        // Dates are written as dd/MM/yyyy text rather than ISO.
        return cell.dateValue().toString(QStringLiteral("dd/MM/yyyy")).toUtf8();
    case FigureCell::Kind::Number:
    case FigureCell::Kind::Sum:
        return csvNumber(cell.value());
    }
    return {};
}

void appendRecord(QByteArray& out, const QList<QByteArray>& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            out += ';';
        out += fields[i];
    }
    // Each record ends in CRLF. An empty list gives a blank line, as in the gap before the title.
    out += "\r\n";
}

} // namespace

QString momentPropertyName()
{
    return QStringLiteral("Posição em");
}

QByteArray figureWorkbook(const FigureHeading& heading, const QList<FigureTable>& tables)
{
    xlsx::Workbook book;
    book.setProperties(heading.code + QStringLiteral(" - ") + heading.title, heading.user);
    // The moment is written only when it is valid; the source pairs follow as properties under
    // their own captions.
    if (heading.moment.isValid())
        book.setCustomProperty(momentPropertyName(), db::momentText(heading.moment));
    for (const auto& [name, value] : heading.source)
        book.setCustomProperty(name, value);
    for (const FigureTable& table : tables)
        writeSheet(book, heading, table);
    return book.finish();
}

QByteArray figureCsv(const FigureHeading& heading, const FigureTable& table)
{
    QByteArray out("\xEF\xBB\xBF");
    appendRecord(out, {csvText(heading.title), csvText(heading.code)});
    for (const HeadingLine& line : headingLines(heading))
        appendRecord(out, {csvText(line.caption), csvText(line.value)});
    // The source pairs become extra heading rows, with a colon added after each caption like the
    // fixed captions.
    for (const auto& [caption, value] : heading.source)
        appendRecord(out, {csvText(caption + QLatin1Char(':')), csvText(value)});
    appendRecord(out, {});
    appendRecord(out, {csvText(table.title)});
    if (hasBands(table)) {
        QList<QByteArray> bands;
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            const QString& band = table.columns[c].band;
            // The band is written only on the first column of its run, and the neighbouring
            // columns stay empty under it.
            const bool first = c == 0 || table.columns[c - 1].band != band;
            bands.append(first && !band.isEmpty() ? csvText(band) : QByteArray());
        }
        appendRecord(out, bands);
    }
    QList<QByteArray> captions;
    for (const FigureColumn& column : table.columns)
        captions.append(csvText(column.caption));
    appendRecord(out, captions);
    for (const QList<FigureCell>& cells : table.rows) {
        QList<QByteArray> fields;
        for (const FigureCell& cell : cells)
            fields.append(csvCell(cell));
        appendRecord(out, fields);
    }
    return out;
}

QList<FigureTable> csvTables(const QList<FigureTable>& tables)
{
    QList<FigureTable> written;
    for (const FigureTable& table : tables)
        if (!table.chartData)
            written.append(table);
    return written;
}

QStringList figureCsvPaths(const QList<FigureTable>& tables, const QString& path)
{
    // A single table keeps the path as it is; no tables at all give an empty list.
    if (tables.size() == 1)
        return {path};
    const QFileInfo target(path);
    const QString suffix = target.suffix().isEmpty() ? QStringLiteral("csv") : target.suffix();
    // Without an extension, the whole file name is the stem and ".csv" is added: "out/dre" becomes
    // "out/dre_despesas.csv". completeBaseName keeps earlier dots, so "a.b.csv" gives the stem
    // "a.b".
    const QString stem = target.suffix().isEmpty() ? target.fileName() : target.completeBaseName();
    QStringList paths;
    for (const FigureTable& table : tables)
        paths.append(target.dir().filePath(stem + QLatin1Char('_') + table.fileSuffix +
                                           QLatin1Char('.') + suffix));
    return paths;
}

} // namespace zepra::figures
