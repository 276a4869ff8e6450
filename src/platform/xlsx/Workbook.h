#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;
struct lxw_chart;

namespace zepra::xlsx {

// A failure to build a workbook, with the writer's reason. A failure to
// write the finished file is a files::OutputError, as for every output.
class XlsxError : public std::runtime_error {
public:
    explicit XlsxError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

class Workbook;

// How a cell looks: a spreadsheet number format code ("#,##0.00"; empty for
// the general format) and the font's weight and slant. Cells that share a
// style share one format record of the workbook.
struct CellStyle {
    QString numberFormat;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// Cells from (firstRow, firstColumn) to (lastRow, lastColumn), from 0.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

// A native chart of the spreadsheet over cells of the sheet it is placed
// on: the reader draws it from the cells, so it follows them when they
// change.
struct ChartSpec {
    enum class Type { Columns, StackedColumns, Lines };
    struct Series {
        int nameRow = 0; // the cell that names the series in the legend
        int nameColumn = 0;
        CellRange categories; // along the horizontal axis
        CellRange values;
    };

    Type type = Type::Columns;
    QString title;
    QList<Series> series;
};

// One sheet of a workbook being written. Rows and columns count from 0.
// A cell written twice keeps the last value.
class Worksheet {
public:
    enum class DateStyle { Date, DateTime };

    // An empty text leaves the cell empty.
    void writeText(int row, int column, const QString& text, const CellStyle& style = {});
    void writeNumber(int row, int column, double value, const CellStyle& style = {});
    // A formula ("SUM(E5:E9)", no leading '=') with the value it gives,
    // stored so that a reader that does not recalculate shows it too.
    void writeFormula(int row, int column, const QString& formula, double value,
                      const CellStyle& style = {});
    // One text over the cells from (row, firstColumn) to (row, lastColumn).
    void mergeText(int row, int firstColumn, int lastColumn, const QString& text,
                   const CellStyle& style = {});
    // An invalid value writes the spreadsheet's day zero (30/12/1899),
    // the value a null date-time has throughout the ERP.
    void writeDateTime(int row, int column, const QDateTime& value, DateStyle style);
    // Width in characters of the standard font.
    void setColumnWidth(int column, double width);
    // Keeps the first rows in view while the rest scrolls.
    void freezeRows(int rows);
    // Places a chart with its top left corner on the cell, this many
    // pixels wide and high at the spreadsheet's normal zoom.
    void insertChart(int row, int column, const ChartSpec& chart, int widthPx, int heightPx);
    // "A", "B", ... "AA": the column's name in formulas.
    static QString columnName(int column);
    // "E7": a cell's name in formulas (row and column from 0).
    static QString cellName(int row, int column);

    // Days since 30/12/1899 with the time of day as the fraction: the
    // number a spreadsheet stores for a date (from 1/3/1900 on).
    static double serialDate(const QDateTime& value);

private:
    friend class Workbook;
    Worksheet(Workbook& book, lxw_worksheet* sheet)
        : m_book(book)
        , m_sheet(sheet)
    {
    }
    void check(int error, int row, int column) const;

    Workbook& m_book;
    lxw_worksheet* m_sheet;
};

// An Office Open XML workbook written with libxlsxwriter. It is built in a
// private temporary folder and only reaches its target on saveAs(), which
// writes it like every other output (files::OutputTransaction): the target
// is replaced in one step, and a failure anywhere leaves no half written
// file behind and an existing file as it was.
class Workbook {
public:
    Workbook();   // throws XlsxError
    ~Workbook();  // discards an unsaved workbook
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The default name ("Sheet1", ...) for an empty name. The sheet lives
    // as long as the workbook.
    Worksheet& addWorksheet(const QString& name = {});

    // The document's title and author, as file managers and the
    // spreadsheet's properties show them.
    void setProperties(const QString& title, const QString& author);
    // A text property of the document's own, listed beside the standard
    // ones (at most 255 characters each, as spreadsheets read them).
    void setCustomProperty(const QString& name, const QString& value);

    // Writes the file at path, whatever its extension. The workbook cannot
    // be changed or saved again afterwards. Throws files::OutputError when
    // the file cannot be written, naming the system's reason.
    void saveAs(const QString& path);
    // The finished workbook's bytes, for a caller that writes them itself
    // (beside other files of the same run). The workbook cannot be changed
    // or saved again afterwards.
    QByteArray finish();

private:
    friend class Worksheet;
    lxw_format* dateFormat(Worksheet::DateStyle style);
    lxw_format* cellFormat(const CellStyle& style); // nullptr for the default look
    lxw_chart* addChart(ChartSpec::Type type);
    // A text the writer reads when the file is closed, kept until then.
    const char* keep(const QString& text);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace zepra::xlsx
