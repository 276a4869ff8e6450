// A table's charts as native charts of the workbook, read back from the
// file's own parts (xl/charts/chart*.xml): the chart types, the series'
// names, categories and values pointing at the cells where the sheet holds
// the captions and the body rows, found by their contents in the sheet.
#include "platform/figures/FigureWriters.h"
#include "platform/xlsx/Workbook.h"

#include "Skip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

namespace zepra::figures {
namespace {

// The one heading for every workbook written here. The chart checks find cells by their text
// alone, so none of these texts may equal a month or caption searched for, or refOf could return
// the heading's cell instead.
FigureHeading heading()
{
    return {QStringLiteral("Demonstrativo do Resultado - Comparativo Mensal"), QStringLiteral("CTB005"),
            QStringLiteral("1 - Empresa Modelo"), QStringLiteral("Período"), QStringLiteral("01/2025 a 04/2025"),
            QStringLiteral("ana"), QDateTime(QDate(2025, 5, 2), QTime(9, 5))};
}

// The months as rows and a total row that the charts leave out; a sheet
// name that formulas must quote.
FigureTable months()
{
    FigureTable table;
    table.name = QStringLiteral("Resultado mês");
    table.fileSuffix = QStringLiteral("meses");
    table.title = QStringLiteral("RESULTADO POR MÊS");
    table.columns = {FigureColumn::titled(QStringLiteral("Mês")), FigureColumn::titled(QStringLiteral("Receita")),
                     FigureColumn::titled(QStringLiteral("Lucro bruto")),
                     FigureColumn::titled(QStringLiteral("Lucro líquido"))};
    // Five body rows: column 0 holds the month's text and columns 1 to 3 hold amounts as decimal
    // text. Total is the last row, at index 4.
    const char* const lines[][4] = {{"jan/2025", "1200", "400", "120"},
                                    {"fev/2025", "2500", "900", "310"},
                                    {"mar/2025", "800", "150", "-260"},
                                    {"abr/2025", "1750.5", "610.25", "95"},
                                    {"Total", "6250.5", "2060.25", "265"}};
    for (const auto& line : lines) {
        // addRow gives the index of the new row. Its cell list is then filled by index up to 3,
        // one cell per column.
        QList<FigureCell>& cells = table.rows[table.addRow()];
        cells[0] = FigureCell::text(QLatin1String(line[0]));
        for (int c = 1; c < 4; ++c)
            cells[c] = FigureCell::number(QLatin1String(line[c]), NumberStyle::Amount);
    }
    // Each chart has a title, a bar kind, its series as {column, flag}, category column 0 and an
    // end row. The series flagged true (Lucro líquido) comes back in a lineChart part of its own.
    // End row 3 stops the first chart at abr/2025 and leaves Total (index 4) out. With -1 the
    // second chart runs through Total. The expected ranges in the test check both cases.
    table.charts = {FigureChart{QStringLiteral("Receita e lucros por mês"),
                                FigureChart::Bars::Clustered,
                                {{1, false}, {2, false}, {3, true}},
                                0,
                                3},
                    FigureChart{QStringLiteral("Receita e lucro bruto acumulados"),
                                FigureChart::Bars::Stacked,
                                {{1, false}, {2, false}},
                                0,
                                -1}};
    return table;
}

// The parts of an xlsx file (a zip), unpacked by the system's unzip.
class UnpackedWorkbook {
public:
    // Writes the bytes into the temporary directory and unpacks them under x/. m_ok stays false if
    // the write is short, or if unzip does not finish within 30 s or exits with a nonzero code.
    explicit UnpackedWorkbook(const QByteArray& bytes)
    {
        const QString file = m_dir.filePath(QStringLiteral("book.xlsx"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return;
        out.close();
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-q"), file, QStringLiteral("-d"), m_dir.filePath(QStringLiteral("x"))});
        m_ok = unzip.waitForFinished(30000) && unzip.exitCode() == 0;
    }

    bool ok() const { return m_ok; }

    // A missing part gives an empty string. The XML readers then see no elements, so the checks
    // fail on empty results instead of on an exception.
    QString part(const QString& name) const
    {
        QFile file(m_dir.filePath(QStringLiteral("x/") + name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Names of the chart parts in name order, compared as a whole list in the test.
    QStringList charts() const
    {
        return QDir(m_dir.filePath(QStringLiteral("x/xl/charts")))
            .entryList({QStringLiteral("chart*.xml")}, QDir::Files, QDir::Name);
    }

    // The text cells of the first sheet by reference ("A9" -> "jan/2025").
    std::map<QString, QString> texts() const
    {
        // Builds the shared-string table: each <si> starts a new entry and each <t> inside it is
        // appended. A string split into runs is therefore joined, and a list index equals the
        // number a cell's <v> refers to. A <t> seen before any <si> is ignored.
        QStringList shared;
        QXmlStreamReader strings(part(QStringLiteral("xl/sharedStrings.xml")));
        while (!strings.atEnd()) {
            strings.readNext();
            if (strings.isStartElement() && strings.name() == QLatin1String("si"))
                shared << QString();
            else if (strings.isStartElement() && strings.name() == QLatin1String("t") && !shared.isEmpty())
                shared.last() += strings.readElementText();
        }
        std::map<QString, QString> cells;
        QXmlStreamReader sheet(part(QStringLiteral("xl/worksheets/sheet1.xml")));
        QString ref;
        bool isShared = false;
        while (!sheet.atEnd()) {
            sheet.readNext();
            // Each <c> sets the current reference and whether its value is a shared-string index
            // (t="s"). Only those cells' <v> are recorded; numbers and other cell kinds are left
            // out. An index past the table gives an empty text.
            if (sheet.isStartElement() && sheet.name() == QLatin1String("c")) {
                ref = sheet.attributes().value(QLatin1String("r")).toString();
                isShared = sheet.attributes().value(QLatin1String("t")) == QLatin1String("s");
            } else if (sheet.isStartElement() && sheet.name() == QLatin1String("v") && isShared) {
                cells[ref] = shared.value(sheet.readElementText().toInt());
            }
        }
        return cells;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

// What a chart part says: the chart types and groupings in it, and each
// series' name, category and value formulas.
struct ChartPart {
    // The formula texts (<c:f>) found under a series' tx, cat and val elements.
    struct Series {
        QString name;
        QString categories;
        QString values;
    };
    QStringList types;     // "barChart", "lineChart"
    QStringList groupings; // of the bar charts
    QString title;
    std::vector<Series> series;
};

// Streams through the chart XML once. Types are listed in the order met. A grouping counts only
// while the last type seen is barChart; with no type yet, value(-1) is empty. 'within' keeps the
// latest tx, cat or val, so the next <f> is stored in that field of the newest series. Every <t>
// between a title's start and end is added to the title.
ChartPart readChart(const QString& xml)
{
    ChartPart chart;
    QXmlStreamReader reader(xml);
    QString within; // tx, cat or val of the current series
    bool inTitle = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.name();
        if (reader.isStartElement()) {
            if (name == QLatin1String("barChart") || name == QLatin1String("lineChart"))
                chart.types << name.toString();
            else if (name == QLatin1String("grouping") && chart.types.value(chart.types.size() - 1) == QLatin1String("barChart"))
                chart.groupings << reader.attributes().value(QLatin1String("val")).toString();
            else if (name == QLatin1String("ser"))
                chart.series.emplace_back();
            else if (name == QLatin1String("title"))
                inTitle = true;
            else if (name == QLatin1String("t") && inTitle)
                chart.title += reader.readElementText();
            else if ((name == QLatin1String("tx") || name == QLatin1String("cat") || name == QLatin1String("val"))
                     && !chart.series.empty())
                within = name.toString();
            else if (name == QLatin1String("f") && !chart.series.empty()) {
                // readElementText reads through the closing </f>, so the next element read is the
                // one after it.
                const QString formula = reader.readElementText();
                ChartPart::Series& s = chart.series.back();
                (within == QLatin1String("tx") ? s.name : within == QLatin1String("cat") ? s.categories : s.values) = formula;
            }
        } else if (reader.isEndElement() && name == QLatin1String("title")) {
            inTitle = false;
        }
    }
    return chart;
}

// Returns the first cell, in the map's text order of references, whose text equals `text`, or an
// empty string if none does. Text order puts "A10" before "A9", so a duplicate text may not give
// the top row.
QString refOf(const std::map<QString, QString>& cells, const QString& text)
{
    for (const auto& [ref, value] : cells) {
        if (value == text)
            return ref;
    }
    return {};
}

// "B9" -> "$B$9"
QString absolute(const QString& ref)
{
    // Only an uppercase column followed by digits matches. For example, "D12" gives "$D$12", while
    // "d12" or an empty reference gives an empty string.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^([A-Z]+)(\\d+)$")).match(ref);
    return m.hasMatch() ? QStringLiteral("$%1$%2").arg(m.captured(1), m.captured(2)) : QString();
}

// These assume a single-letter column, which covers A to D for this four-column table. For
// example, "B12" gives "B" and "12".
QString column(const QString& ref) { return ref.left(1); }
QString row(const QString& ref) { return ref.mid(1); }

TEST(FigureCharts, EachChartIsANativeChartOverTheTablesCells)
{
    // The parts are read from the unpacked zip, so the test cannot run without the unzip program.
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        ZEPRA_SKIP("unzip is not installed");
    // One table with two charts; the clustered chart's line series comes back as a part of its
    // own.
    const QByteArray bytes = figureWorkbook(heading(), {months()});
    // Kept for a look in a spreadsheet when asked to.
    if (const QString keep = qEnvironmentVariable("ZEPRA_REPORT_ARTIFACTS"); !keep.isEmpty()) {
        // Creates the artifacts directory if needed, then writes the workbook there as
        // charts.xlsx.
        QDir().mkpath(keep);
        QFile file(QDir(keep).filePath(QStringLiteral("charts.xlsx")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The unpacked workbook stays in its temporary directory while this object lives, so later
    // part() calls can read the files.
    const UnpackedWorkbook book(bytes);
    ASSERT_TRUE(book.ok());

    // Where the sheet holds the captions and the months, read from the sheet.
    const auto cells = book.texts();
    // The January cell marks the first body row, where every category and value range starts.
    const QString january = refOf(cells, QStringLiteral("jan/2025"));
    const QString april = refOf(cells, QStringLiteral("abr/2025"));
    const QString total = refOf(cells, QStringLiteral("Total"));
    ASSERT_FALSE(january.isEmpty());
    ASSERT_FALSE(april.isEmpty());
    // The sheet name has a space and a non-ASCII letter, so a formula must quote it.
    const QString sheet = QStringLiteral("'Resultado mês'!");
    // If jan/2025 sat at A9, column "A" with last row "12" would give "'Resultado
    // mês'!$A$9:$A$12".
    const auto range = [&](const QString& col, const QString& lastRow) {
        return QStringLiteral("%1$%2$%3:$%2$%4").arg(sheet, col, row(january), lastRow);
    };
    // A series' name points at its column caption, as an absolute single-cell reference.
    const auto nameOf = [&](const QString& caption) { return sheet + absolute(refOf(cells, caption)); };

    // The bars with a line over them come as two charts (the writer cannot
    // combine them), then the stacked one.
    ASSERT_EQ(book.charts(), (QStringList{QStringLiteral("chart1.xml"), QStringLiteral("chart2.xml"),
                                          QStringLiteral("chart3.xml")}));
    // Parts are taken by name, so the expected order is bars, then line, then stacked.
    const ChartPart bars = readChart(book.part(QStringLiteral("xl/charts/chart1.xml")));
    const ChartPart line = readChart(book.part(QStringLiteral("xl/charts/chart2.xml")));
    const ChartPart stacked = readChart(book.part(QStringLiteral("xl/charts/chart3.xml")));

    EXPECT_EQ(bars.types, QStringList{QStringLiteral("barChart")});
    EXPECT_EQ(bars.groupings, QStringList{QStringLiteral("clustered")});
    EXPECT_EQ(bars.title, QStringLiteral("Receita e lucros por mês"));
    // Two series, not three: the third series of this chart is in the line part.
    ASSERT_EQ(bars.series.size(), 2u);
    // Each series is paired with the caption of its column and the last row its ranges must reach.
    const struct {
        const ChartPart::Series& series;
        const char* caption;
        QString lastRow;
    } expected[] = {
        // The first chart stops before the total row; the second runs to it.
        {bars.series[0], "Receita", row(april)},
        {bars.series[1], "Lucro bruto", row(april)},
        {line.series.at(0), "Lucro líquido", row(april)},
        {stacked.series.at(0), "Receita", row(total)},
        {stacked.series.at(1), "Lucro bruto", row(total)},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.caption);
        const QString caption = QString::fromUtf8(e.caption);
        // A caption heads its own column, so its column letter is the column of the series'
        // values.
        const QString valueColumn = column(refOf(cells, caption));
        EXPECT_EQ(e.series.name, nameOf(caption));
        EXPECT_EQ(e.series.categories, range(column(january), e.lastRow));
        EXPECT_EQ(e.series.values, range(valueColumn, e.lastRow));
    }
    EXPECT_EQ(line.types, QStringList{QStringLiteral("lineChart")});
    EXPECT_EQ(line.series.size(), 1u);
    EXPECT_EQ(stacked.types, QStringList{QStringLiteral("barChart")});
    EXPECT_EQ(stacked.groupings, QStringList{QStringLiteral("stacked")});
    EXPECT_EQ(stacked.series.size(), 2u);

    // All three on the sheet, to the right of the table.
    const QString drawing = book.part(QStringLiteral("xl/drawings/drawing1.xml"));
    // One <c:chart> reference for each of the three charts, all in the first drawing.
    EXPECT_EQ(drawing.count(QStringLiteral("<c:chart ")), 3) << drawing.toStdString();
    // <xdr:col> counts from zero. The table fills columns 0 to 3 (A to D), so each anchor must
    // start at column 4 (E) or further right.
    const QRegularExpression fromColumn(QStringLiteral("<xdr:from><xdr:col>(\\d+)</xdr:col>"));
    for (auto it = fromColumn.globalMatch(drawing); it.hasNext();)
        EXPECT_GE(it.next().captured(1).toInt(), 4) << "left of the table's last column";
}

// The CSV leaves charts out, chart columns are checked when the workbook is written, and an empty
// table is accepted.
TEST(FigureCharts, CsvIgnoresChartsAndABadColumnIsAnError)
{
    FigureTable plain = months();
    plain.charts.clear();
    // Charts do not change the CSV bytes at all.
    EXPECT_EQ(figureCsv(heading(), months()), figureCsv(heading(), plain));

    FigureTable wrong = months();
    // Column 4 does not exist, since the columns run 0 to 3, so writing the workbook throws.
    wrong.charts = {FigureChart{QStringLiteral("Fora"), FigureChart::Bars::Clustered, {{4, false}}, 0, -1}};
    EXPECT_THROW(figureWorkbook(heading(), {wrong}), xlsx::XlsxError);
    // A table without body rows has nothing to chart: no chart, no error.
    FigureTable empty = months();
    // The charts stay set while the rows are cleared.
    empty.rows.clear();
    EXPECT_NO_THROW(figureWorkbook(heading(), {empty}));
}

} // namespace
} // namespace zepra::figures
