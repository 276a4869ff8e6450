/*
 * Builds an .xlsx file with libxlsxwriter in a private temporary folder and hands back its bytes.
 * Workbook owns the writer's workbook and what it points into: worksheets, cached cell and date
 * formats, and UTF-8 copies of texts the writer reads only when the file is closed. Worksheets go
 * through their Workbook for formats and charts. Sheets, properties and cells come first, then
 * finish or saveAs once; afterwards the methods that check for the writer's workbook throw
 * XlsxError.
 */
#include "Workbook.h"

#include "platform/files/OutputTransaction.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QTemporaryDir>

#include <list>
#include <vector>
#include <utility>

namespace zepra::xlsx {

namespace {

QString reason(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

XlsxError::XlsxError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

struct Workbook::Private {
    // Removed with its contents when the Workbook is destroyed, taking the draft and the writer's
    // scratch files along.
    QTemporaryDir folder;
    QString draftPath;
    // Null once finish has handed it to workbook_close, or after discard; the guards test it.
    lxw_workbook* book = nullptr;
    std::list<Worksheet> sheets; // stable addresses for the references handed out
    lxw_format* date = nullptr;
    lxw_format* dateTime = nullptr;
    // One writer format per distinct CellStyle, searched linearly by cellFormat.
    std::vector<std::pair<CellStyle, lxw_format*>> formats;
    // The writer keeps pointers to the property texts until the file is
    // closed.
    QByteArray title;
    QByteArray author;
    lxw_doc_properties properties{};
    // A list, so adding texts never moves the ones whose addresses the writer already holds.
    std::list<QByteArray> customTexts;

    // Frees the writer's workbook without writing the file, for a Workbook destroyed before
    // finish; after finish it does nothing.
    void discard()
    {
        if (book) {
            lxw_workbook_free(book);
            book = nullptr;
        }
    }
};

Workbook::Workbook()
    : d(std::make_unique<Private>())
{
    if (!d->folder.isValid())
        throw XlsxError(QStringLiteral("Não foi possível criar uma pasta temporária: %1")
                            .arg(d->folder.errorString()));
    // The writer assembles the file here; finish reads it back.
    d->draftPath = d->folder.filePath(QStringLiteral("draft.xlsx"));
    // The writer keeps its own scratch files beside the draft, so nothing
    // it leaves behind outlives the temporary folder.
    const QByteArray scratch = QFile::encodeName(d->folder.path());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(scratch.constData());
    d->book = workbook_new_opt(QFile::encodeName(d->draftPath).constData(), &options);
    if (!d->book)
        throw XlsxError(QStringLiteral("Não foi possível iniciar a planilha."));
}

Workbook::~Workbook()
{
    d->discard();
}

Worksheet& Workbook::addWorksheet(const QString& name)
{
    if (!d->book)
        throw XlsxError(QStringLiteral("A planilha já foi gravada."));
    const QByteArray utf8 = name.toUtf8();
    // An empty name passes null, so the writer chooses the sheet's name itself.
    lxw_worksheet* sheet = workbook_add_worksheet(d->book, name.isEmpty() ? nullptr : utf8.constData());
    // The writer returns null for a name it refuses.
    if (!sheet)
        throw XlsxError(QStringLiteral("Nome de aba inválido: \"%1\"").arg(name));
    d->sheets.push_back(Worksheet(*this, sheet));
    return d->sheets.back();
}

void Workbook::setProperties(const QString& title, const QString& author)
{
    if (!d->book)
        throw XlsxError(QStringLiteral("A planilha já foi gravada."));
    d->title = title.toUtf8();
    d->author = author.toUtf8();
    // Cleared first, so each call sets only the title and the author.
    d->properties = {};
    d->properties.title = d->title.data();
    d->properties.author = d->author.data();
    if (workbook_set_properties(d->book, &d->properties) != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("Não foi possível gravar as propriedades da planilha."));
}

void Workbook::setCustomProperty(const QString& name, const QString& value)
{
    if (!d->book)
        throw XlsxError(QStringLiteral("A planilha já foi gravada."));
    // Name and value each get their own entry in the list, kept until the Workbook is destroyed.
    const char* nameText = d->customTexts.emplace_back(name.toUtf8()).constData();
    const char* valueText = d->customTexts.emplace_back(value.toUtf8()).constData();
    if (workbook_set_custom_property_string(d->book, nameText, valueText) != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("Não foi possível gravar as propriedades da planilha."));
}

lxw_format* Workbook::cellFormat(const CellStyle& style)
{
    // The default style needs no format: null makes the writer use its default cell format.
    if (style == CellStyle{})
        return nullptr;
    // An equal style seen before reuses its format, so repeated cells share one.
    for (const auto& [known, format] : d->formats)
        if (known == style)
            return format;
    lxw_format* format = workbook_add_format(d->book);
    if (!format)
        throw XlsxError(QStringLiteral("Não foi possível criar o formato da célula."));
    // Only the parts the style sets are applied; the rest stays at the writer's defaults.
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, style.numberFormat.toUtf8().constData());
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    d->formats.emplace_back(style, format);
    return format;
}

lxw_chart* Workbook::addChart(ChartSpec::Type type)
{
    if (!d->book)
        throw XlsxError(QStringLiteral("A planilha já foi gravada."));
    uint8_t kind = LXW_CHART_COLUMN;
    switch (type) {
    case ChartSpec::Type::Columns:
        kind = LXW_CHART_COLUMN;
        break;
    case ChartSpec::Type::StackedColumns:
        kind = LXW_CHART_COLUMN_STACKED;
        break;
    case ChartSpec::Type::Lines:
        kind = LXW_CHART_LINE;
        break;
    }
    // The workbook owns the chart and frees it with itself.
    lxw_chart* chart = workbook_add_chart(d->book, kind);
    if (!chart)
        throw XlsxError(QStringLiteral("Não foi possível criar o gráfico."));
    return chart;
}

const char* Workbook::keep(const QString& text)
{
    // The UTF-8 copy lives in the same list as the custom properties, so the pointer stays valid
    // until the Workbook is destroyed.
    return d->customTexts.emplace_back(text.toUtf8()).constData();
}

lxw_format* Workbook::dateFormat(Worksheet::DateStyle style)
{
    // A reference to the cached slot for this style: the first call creates the format and stores
    // it there, later calls return it.
    lxw_format*& format = style == Worksheet::DateStyle::Date ? d->date : d->dateTime;
    if (!format) {
        format = workbook_add_format(d->book);
        if (!format)
            throw XlsxError(QStringLiteral("Não foi possível criar o formato de data."));
        format_set_num_format(format, style == Worksheet::DateStyle::Date ? "dd/mm/yyyy"
                                                                          : "dd/mm/yyyy hh:mm:ss");
    }
    return format;
}

QByteArray Workbook::finish()
{
    if (!d->book)
        throw XlsxError(QStringLiteral("A planilha já foi gravada."));
    // workbook_close frees the workbook whatever it returns.
    const lxw_error closed = workbook_close(std::exchange(d->book, nullptr));
    if (closed != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("Erro ao montar a planilha: %1").arg(reason(closed)));

    QFile draft(d->draftPath);
    if (!draft.open(QIODevice::ReadOnly))
        throw XlsxError(QStringLiteral("Erro ao ler a planilha montada: %1").arg(draft.errorString()));
    // The bytes are all in memory before the temporary folder can be removed.
    return draft.readAll();
}

void Workbook::saveAs(const QString& path)
{
    files::OutputTransaction output;
    // finish runs before write, so a workbook that fails to assemble throws before anything is
    // handed to the transaction.
    output.write(path, finish());
    output.commit();
}

// ---------------------------------------------------------------- Worksheet

void Worksheet::check(int error, int row, int column) const
{
    // Row and column are shown 1-based: a failure at (0, 0) reads as linha 1, coluna 1.
    if (error != LXW_NO_ERROR)
        throw XlsxError(QStringLiteral("Erro ao escrever a célula (linha %1, coluna %2): %3")
                            .arg(row + 1)
                            .arg(column + 1)
                            .arg(reason(static_cast<lxw_error>(error))));
}

void Worksheet::writeText(int row, int column, const QString& text, const CellStyle& style)
{
    // An empty text writes nothing, leaving the cell blank.
    if (text.isEmpty())
        return;
    check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                 text.toUtf8().constData(), m_book.cellFormat(style)),
          row, column);
}

void Worksheet::writeNumber(int row, int column, double value, const CellStyle& style)
{
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value,
                                 m_book.cellFormat(style)),
          row, column);
}

void Worksheet::writeFormula(int row, int column, const QString& formula, double value,
                             const CellStyle& style)
{
    // value is stored as the formula's result, shown until the spreadsheet recalculates.
    check(worksheet_write_formula_num(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                      formula.toUtf8().constData(), m_book.cellFormat(style), value),
          row, column);
}

void Worksheet::mergeText(int row, int firstColumn, int lastColumn, const QString& text,
                          const CellStyle& style)
{
    // A range of one cell is written as a plain cell rather than a merge.
    if (firstColumn == lastColumn) {
        writeText(row, firstColumn, text, style);
        return;
    }
    check(worksheet_merge_range(m_sheet, lxw_row_t(row), lxw_col_t(firstColumn), lxw_row_t(row),
                                lxw_col_t(lastColumn), text.toUtf8().constData(),
                                m_book.cellFormat(style)),
          row, firstColumn);
}

void Worksheet::freezeRows(int rows)
{
    // Freezes the rows above index rows: 1 keeps the first row in view while scrolling.
    worksheet_freeze_panes(m_sheet, lxw_row_t(rows), 0);
}

void Worksheet::insertChart(int row, int column, const ChartSpec& spec, int widthPx, int heightPx)
{
    // Checked before the chart is created, so an empty spec adds nothing to the workbook.
    if (spec.series.isEmpty())
        throw XlsxError(QStringLiteral("Gráfico sem séries: \"%1\"").arg(spec.title));
    lxw_chart* chart = m_book.addChart(spec.type);
    // A copy of the sheet's name that lives as long as the Workbook, for every range below.
    const char* sheet = m_book.keep(QString::fromUtf8(m_sheet->name));
    for (const ChartSpec::Series& s : spec.series) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        if (!series)
            throw XlsxError(QStringLiteral("Não foi possível criar a série do gráfico \"%1\".").arg(spec.title));
        chart_series_set_categories(series, sheet, lxw_row_t(s.categories.firstRow),
                                    lxw_col_t(s.categories.firstColumn), lxw_row_t(s.categories.lastRow),
                                    lxw_col_t(s.categories.lastColumn));
        chart_series_set_values(series, sheet, lxw_row_t(s.values.firstRow), lxw_col_t(s.values.firstColumn),
                                lxw_row_t(s.values.lastRow), lxw_col_t(s.values.lastColumn));
        chart_series_set_name_range(series, sheet, lxw_row_t(s.nameRow), lxw_col_t(s.nameColumn));
    }
    if (!spec.title.isEmpty())
        chart_title_set_name(chart, m_book.keep(spec.title));
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    // The months at the foot of the plot, not on the zero line, where
    // negative values would run over them; amounts with thousands.
    chart_axis_set_label_position(chart->x_axis, LXW_CHART_AXIS_LABEL_POSITION_LOW);
    chart_axis_set_num_format(chart->y_axis, m_book.keep(QStringLiteral("#,##0")));

    // The writer's charts are 480 by 288 pixels before scaling.
    lxw_chart_options options{};
    // Scale factors against that size: 960 by 576 pixels gives 2.0 in each direction.
    options.x_scale = widthPx / 480.0;
    options.y_scale = heightPx / 288.0;
    check(worksheet_insert_chart_opt(m_sheet, lxw_row_t(row), lxw_col_t(column), chart, &options), row,
          column);
}

QString Worksheet::columnName(int column)
{
    QString name;
    // Bijective base 26: column 0 gives n = 1 and "A", column 25 gives "Z", and column 26 gives n
    // = 27, first 'A' from (27 - 1) % 26 = 0, then n = 1 and another 'A', so "AA".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString Worksheet::cellName(int row, int column)
{
    // Zero-based row and column to a reference: (0, 0) is "A1", (9, 27) is "AB10".
    return columnName(column) + QString::number(row + 1);
}

void Worksheet::writeDateTime(int row, int column, const QDateTime& value, DateStyle style)
{
    // Written as a serial number with a date format, so the spreadsheet holds a real date it can
    // sort and compute with.
    check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), serialDate(value),
                                 m_book.dateFormat(style)),
          row, column);
}

void Worksheet::setColumnWidth(int column, double width)
{
    check(worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr), 0,
          column);
}

double Worksheet::serialDate(const QDateTime& value)
{
    // An invalid date-time writes serial 0.
    if (!value.isValid())
        return 0.0;
    static const QDate dayZero(1899, 12, 30);
    // Whole days since dayZero, which is serial 0: a date two days later gives 2.0.
    const double days = double(dayZero.daysTo(value.date()));
    // Time of day as a fraction: 12:00 is 43200 s, 0.5 of a day, so noon two days after dayZero is
    // 2.5.
    const double seconds = double(value.time().msecsSinceStartOfDay()) / 1000.0;
    return days + seconds / 86400.0;
}

} // namespace zepra::xlsx
