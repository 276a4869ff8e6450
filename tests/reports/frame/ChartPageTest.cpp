// The chart page a report ends with: a page of its own after everything
// else, inside the report's page frame, its charts sharing the body of the
// page. Then the whole way to paper: the page written to PDF by the PDF
// device and its drawing read back with mupdf's tracer, where the bars'
// heights must be proportional to the figures.
#include "FrameLayouts.h"
#include "ReportFixtures.h"
#include "ToolOutput.h"

#include "reports/frame/ChartPage.h"

#include "platform/report/ReportOutput.h"

#include "Skip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

using namespace zepra::report;
using namespace zepra::report::test;
using zepra::forms::ChartPage;
using zepra::forms::PageFrame;
using zepra::forms::PageFrameTexts;

namespace {

std::optional<Decimal> amount(const char* text)
{
    return Decimal::parse(QString::fromLatin1(text));
}

// A landscape statement in the library's frame: a line per row and a
// total, as the months report prints its figures before its charts.
class FramedFigures {
public:
    explicit FramedFigures(int rows)
        : data(namedRows(rows))
        , frame(report, landscapeStatementFrame(), [] { return QImage(); })
    {
        report.setName(QStringLiteral("ppReport"));
        report.setFormatSettings(FormatSettings::brazilian());
        report.setPipeline(&data);
        report.setBeforePrint([this](Report&) {
            frame.fill(PageFrameTexts{QStringLiteral("( 01) EMPRESA MODELO LTDA"),
                                      QStringLiteral("01/2025 a 04/2025"), QStringLiteral("zepra_user")});
        });
        Band& detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 3.97);
        addField(detail, QStringLiteral("ppDBTextNome"), QStringLiteral("NAME"));
        Band& summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 6);
        addLabel(summary, QStringLiteral("ppLabelTotal"), QStringLiteral("TOTAL"));
    }

    MemoryPipeline data;
    Report report;
    PageFrame frame;
};

ChartSeries bars(const QString& name, const QColor& colour, std::initializer_list<const char*> values,
                 ChartSeries::Kind kind = ChartSeries::Kind::Bars)
{
    ChartSeries series;
    series.name = name;
    series.kind = kind;
    series.colour = colour;
    for (const char* v : values)
        series.values.append(v ? amount(v) : std::nullopt);
    return series;
}

// Revenue, gross and net profit by month, net profit negative in March.
ChartData resultsByMonth()
{
    ChartData data;
    data.title = QStringLiteral("Receita, lucro bruto e lucro líquido por mês");
    data.categories = {QStringLiteral("jan/2025"), QStringLiteral("fev/2025"), QStringLiteral("mar/2025"),
                       QStringLiteral("abr/2025")};
    data.series = {bars(QStringLiteral("Receita líquida"), QColor(200, 30, 30), {"1200.00", "2500.00", "800.00", "1750.50"}),
                   bars(QStringLiteral("Lucro bruto"), QColor(30, 160, 40), {"400.00", "900.00", "150.00", "610.25"}),
                   bars(QStringLiteral("Lucro líquido"), QColor(20, 40, 200), {"120.00", "310.00", "-260.00", "95.00"},
                        ChartSeries::Kind::Line)};
    return data;
}

// What a page's body holds: everything but the frame's header and footer.
QRectF bodyOf(const Report& report)
{
    const PageSetup& setup = report.pageSetup();
    const double top = setup.margins.top + report.band(BandKind::PageHeader)->height();
    const double bottom = setup.pageSizeMm().height() - setup.margins.bottom
                          - report.band(BandKind::PageFooter)->height();
    return QRectF(setup.margins.left, top, setup.printableWidthMm(), bottom - top);
}

TEST(ChartPage, ChartsFollowEverythingElseOnAPageOfTheirOwnInsideTheFrame)
{
    // A table on part of one page, and one that runs over two.
    for (const int rows : {5, 60}) {
        SCOPED_TRACE(rows);
        FramedFigures plain(rows);
        const int tablePages = fixedClockGenerator().generate(plain.report).pageCount();

        FramedFigures charted(rows);
        Chart& first = ChartPage::append(charted.report, resultsByMonth());
        ChartData second = resultsByMonth();
        second.title = QStringLiteral("Segundo gráfico");
        Chart& other = ChartPage::append(charted.report, second);
        EXPECT_EQ(first.name(), QStringLiteral("ppGrafico1"));
        EXPECT_EQ(other.name(), QStringLiteral("ppGrafico2"));

        const PageModel model = fixedClockGenerator().generate(charted.report);
        ASSERT_EQ(model.pageCount(), tablePages + 1);
        const Page& last = model.pages.back();
        // The total closes the table on the page before.
        EXPECT_TRUE(model.pages[size_t(tablePages) - 1].find(QStringLiteral("ppLabelTotal")));
        EXPECT_FALSE(last.find(QStringLiteral("ppLabelTotal")));
        EXPECT_FALSE(last.find(QStringLiteral("ppDBTextNome")));
        // The frame: title above, this page's number below.
        EXPECT_TRUE(last.find(QStringLiteral("ppLabel3")));
        EXPECT_TRUE(last.texts().contains(QString::number(tablePages + 1)));

        // Both charts within the body, one above the other, each most of
        // half of it.
        const QRectF body = bodyOf(charted.report);
        QRectF bounds[2];
        for (const DrawItem& item : last.items) {
            for (int c = 0; c < 2; ++c) {
                const QString name = ChartPage::chartName(c);
                if (item.source.startsWith(name + QLatin1Char('/')) || item.source.startsWith(name + QLatin1Char('#')))
                    bounds[c] = bounds[c].united(item.bounds());
            }
        }
        for (const QRectF& chart : bounds) {
            EXPECT_TRUE(body.contains(chart)) << chart.top() << ".." << chart.bottom();
            EXPECT_GT(chart.height(), body.height() * 0.4);
            EXPECT_GT(chart.width(), body.width() * 0.9);
        }
        EXPECT_LT(bounds[0].bottom(), bounds[1].top());
        EXPECT_TRUE(last.texts().contains(QStringLiteral("Segundo gráfico")));
    }
}

// ------------------------------------------------------------ the PDF

// A filled path as the tracer reports it: its colour and the bounds of its
// points, in the page's points from the top left corner.
struct FilledPath {
    QColor colour;
    QRectF bounds;
};

// mupdf's trace of one page: <fill_path colorspace=... color="r g b"
// transform="a b c d e f"> with moveto/lineto children in the path's own
// space.
std::vector<FilledPath> filledPaths(const QString& trace)
{
    std::vector<FilledPath> paths;
    QXmlStreamReader xml(trace);
    std::optional<FilledPath> current;
    QTransform transform;
    QPolygonF points;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("fill_path")) {
            const QStringList c = xml.attributes().value(QLatin1String("color")).toString().split(QLatin1Char(' '));
            const QStringList m = xml.attributes().value(QLatin1String("transform")).toString().split(QLatin1Char(' '));
            current.emplace();
            if (c.size() == 3)
                current->colour = QColor::fromRgbF(c[0].toFloat(), c[1].toFloat(), c[2].toFloat());
            transform = m.size() == 6 ? QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                                   m[4].toDouble(), m[5].toDouble())
                                      : QTransform();
            points.clear();
        } else if (current && xml.isStartElement()
                   && (xml.name() == QLatin1String("moveto") || xml.name() == QLatin1String("lineto"))) {
            points << transform.map(QPointF(xml.attributes().value(QLatin1String("x")).toDouble(),
                                            xml.attributes().value(QLatin1String("y")).toDouble()));
        } else if (current && xml.isEndElement() && xml.name() == QLatin1String("fill_path")) {
            current->bounds = points.boundingRect();
            paths.push_back(*current);
            current.reset();
        }
    }
    return paths;
}

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
           && std::abs(a.blue() - b.blue()) <= 2;
}

TEST(ChartPagePdf, TheBarsDrawnInThePdfAreProportionalToTheFigures)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mutool")).isEmpty())
        ZEPRA_SKIP("mutool is not installed (mupdf-tools)");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        ZEPRA_SKIP("pdftotext is not installed (poppler-utils)");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString keep = qEnvironmentVariable("ZEPRA_REPORT_ARTIFACTS");
    const QString folder = keep.isEmpty() ? dir.path() : keep;
    QDir().mkpath(folder);
    const QString pdf = QDir(folder).filePath(QStringLiteral("charts.pdf"));

    FramedFigures figures(5);
    ChartPage::append(figures.report, resultsByMonth());
    figures.report.setDeviceType(DeviceType::PdfFile);
    figures.report.device().outputFileName = pdf;
    figures.report.device().showPrintDialog = false;
    ASSERT_TRUE(printReport(figures.report, {}, fixedClockGenerator()));

    // The chart's texts on the second page, with the frame's.
    const auto text = zepra::test::toolOutput(QStringLiteral("pdftotext"),
                          {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                           QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    for (const char* expected : {"Receita, lucro bruto e lucro líquido por mês", "jan/2025", "abr/2025",
                                 "Receita líquida", "Lucro bruto", "Lucro líquido", "Demonstrativo do Resultado",
                                 "Página:"})
        EXPECT_TRUE(text->contains(QString::fromUtf8(expected))) << expected << " missing in\n" << text->toStdString();

    const auto trace = zepra::test::toolOutput(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-F"), QStringLiteral("trace"),
                                                      QStringLiteral("-o"), QStringLiteral("-"), pdf, QStringLiteral("2")});
    ASSERT_TRUE(trace);
    const std::vector<FilledPath> paths = filledPaths(*trace);

    // The bars of each bar series, left to right, as the months run; the
    // legend's key is the small square after them in the drawing order,
    // the only one narrower than a bar and not standing on the zero line.
    const ChartData data = resultsByMonth();
    std::map<int, std::vector<QRectF>> barsOf;
    for (int s = 0; s < 2; ++s) {
        for (const FilledPath& path : paths) {
            if (near(path.colour, data.series[s].colour))
                barsOf[s].push_back(path.bounds);
        }
        ASSERT_EQ(barsOf[s].size(), 5u) << "four bars and the legend's key of " << s;
        barsOf[s].pop_back();
        std::sort(barsOf[s].begin(), barsOf[s].end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    }

    // The zero line: where the positive bars stand, read from the first.
    const double zero = barsOf[0][0].bottom();
    double pointsPerUnit = 0;
    for (int s = 0; s < 2; ++s) {
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(testing::Message() << "series " << s << ", month " << m);
            const double value = data.series[s].values[m]->toDouble();
            const QRectF bar = barsOf[s][size_t(m)];
            if (value >= 0)
                EXPECT_NEAR(bar.bottom(), zero, 0.05);
            else
                EXPECT_NEAR(bar.top(), zero, 0.05);
            const double ratio = bar.height() / std::abs(value);
            if (pointsPerUnit == 0)
                pointsPerUnit = ratio;
            // To a hundredth of a point over bars of about a hundred.
            EXPECT_NEAR(ratio, pointsPerUnit, pointsPerUnit * 2e-3) << bar.height() << " for " << value;
        }
    }
    // The months left to right, each bar of a month beside the other.
    for (int m = 0; m < 4; ++m)
        EXPECT_NEAR(barsOf[0][size_t(m)].right(), barsOf[1][size_t(m)].left(), 0.05);

    // The line's marks: one per month, at the height of its figure over
    // the zero line, on the scale of the bars.
    std::vector<QRectF> marks;
    for (const FilledPath& path : paths) {
        if (near(path.colour, data.series[2].colour))
            marks.push_back(path.bounds);
    }
    ASSERT_EQ(marks.size(), 5u) << "four marks and the legend's";
    marks.pop_back();
    std::sort(marks.begin(), marks.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    for (int m = 0; m < 4; ++m) {
        const double value = data.series[2].values[m]->toDouble();
        EXPECT_NEAR(zero - marks[size_t(m)].center().y(), value * pointsPerUnit, 0.05) << "month " << m;
    }
}

} // namespace
