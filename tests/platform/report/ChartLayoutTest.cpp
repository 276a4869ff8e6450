// A chart laid out by the engine into the page's own items: the value
// axis's round steps, bars proportional to their values on either side of
// the zero line, stacks, a line's vertices and the gaps of empty values,
// and labels that keep out of each other's way. Lengths per unit are read
// from the printed value labels, not from the code under test.
#include "platform/report/ChartLayout.h"

#include "platform/report/Components.h"
#include "platform/report/Report.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/TextMeasurer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zepra::report {
namespace {

constexpr double kTolerance = 1e-6;

TEST(ValueScale, RoundStepsThatIncludeZeroAndEveryValue)
{
    // Worked out by hand: the smallest of 1, 2, 5 (and 2.5 from 25 on)
    // times a power of ten whose whole steps from below the lowest to above
    // the highest value, zero included, are no more than asked for.
    const struct {
        double low, high;
        int maxSteps;
        double minimum, maximum, step;
    } cases[] = {
        {0, 250, 5, 0, 250, 50},
        {-80, 250, 6, -100, 300, 100},   // 50 would take 7 steps (-100..250)
        {0, 240, 10, 0, 250, 25},
        {1234, 98765, 5, 0, 100000, 20000}, // zero is always on the axis
        {-3.2, -0.4, 4, -4, 0, 1},       // all negative: the top is zero
        {0, 0, 5, 0, 1, 0.2},            // nothing but zero: one unit up
        {0, 0.37, 4, 0, 0.4, 0.1},
        {-12, 7, 1, -20, 20, 20},        // across zero: a step on either side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " in " << c.maxSteps);
        const ValueScale scale = ValueScale::covering(c.low, c.high, c.maxSteps);
        EXPECT_NEAR(scale.minimum, c.minimum, kTolerance);
        EXPECT_NEAR(scale.maximum, c.maximum, kTolerance);
        EXPECT_NEAR(scale.step, c.step, kTolerance);
        EXPECT_LE(scale.steps(), std::max(c.maxSteps, c.low < 0 && c.high > 0 ? 2 : 1));
    }
}

std::optional<Decimal> value(const char* text)
{
    if (!text)
        return std::nullopt;
    return Decimal::parse(QString::fromLatin1(text));
}

ChartSeries series(const QString& name, ChartSeries::Kind kind, std::initializer_list<const char*> values,
                   int stack = -1)
{
    ChartSeries s;
    s.name = name;
    s.kind = kind;
    for (const char* v : values)
        s.values.append(value(v));
    s.stack = stack;
    return s;
}

// One chart in the detail band of a report without rows, printed on a
// landscape page; positions on the page, in millimetres.
class ChartOnAPage : public ::testing::Test {
protected:
    ChartOnAPage()
    {
        report.pageSetup().orientation = QPageLayout::Landscape;
        report.setFormatSettings(FormatSettings::brazilian());
        Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), 150);
        chart = &detail.add<Chart>(QStringLiteral("chart"));
        chart->setGeometry(10, 5, 220, 140);
    }

    void print(ChartData data)
    {
        // Plain integers on the value axis, so that a label reads back as
        // the value it stands for.
        data.valueFormat = QStringLiteral("0");
        chart->setData(std::move(data));
        const PageModel model = ReportGenerator().generate(report);
        ASSERT_EQ(model.pageCount(), 1);
        page = model.pages.front();

        // The axis as printed: the height of one unit from the labels of
        // zero and of the highest tick.
        const DrawItem* zeroLabel = nullptr;
        const DrawItem* topLabel = nullptr;
        double topValue = 0;
        for (const DrawItem* label : page.findAll(QStringLiteral("chart#value"))) {
            const double v = label->text().toDouble();
            if (label->text() == QLatin1String("0"))
                zeroLabel = label;
            if (!topLabel || v > topValue) {
                topLabel = label;
                topValue = v;
            }
        }
        ASSERT_TRUE(zeroLabel && topLabel && topValue > 0);
        zeroY = zeroLabel->bounds().center().y();
        mmPerUnit = (zeroY - topLabel->bounds().center().y()) / topValue;
        const auto* zeroLine = std::get_if<LineItem>(&page.find(QStringLiteral("chart#zero"))->shape);
        ASSERT_TRUE(zeroLine);
        EXPECT_NEAR(zeroLine->line.y1(), zeroY, 1e-3) << "the zero line runs through the label 0";
    }

    QRectF bar(const QString& series, const QString& category) const
    {
        const DrawItem* item = page.find(QStringLiteral("chart/%1/%2").arg(series, category));
        if (!item || !std::holds_alternative<BoxItem>(item->shape))
            return {};
        return std::get<BoxItem>(item->shape).rect;
    }

    // A bar of the value standing on (hanging from) the given level.
    void expectBar(const QString& series, const QString& category, double from, double value) const
    {
        SCOPED_TRACE((series + QLatin1Char('/') + category).toStdString());
        const QRectF rect = bar(series, category);
        ASSERT_FALSE(rect.isNull()) << "no bar";
        const double base = zeroY - from * mmPerUnit;
        const double end = zeroY - (from + value) * mmPerUnit;
        EXPECT_NEAR(rect.top(), std::min(base, end), 1e-3);
        EXPECT_NEAR(rect.bottom(), std::max(base, end), 1e-3);
    }

    Report report{QStringLiteral("charts")};
    Chart* chart = nullptr;
    Page page;
    double zeroY = 0;
    double mmPerUnit = 0;
};

TEST_F(ChartOnAPage, ClusteredBarsStandOnZeroProportionalToTheirValuesNegativesBelow)
{
    ChartData data;
    data.title = QStringLiteral("Resultado");
    data.categories = {QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar")};
    data.series = {series(QStringLiteral("Receita"), ChartSeries::Kind::Bars, {"100", "250", "-80"}),
                   series(QStringLiteral("Lucro"), ChartSeries::Kind::Bars, {"50", nullptr, "30.5"})};
    print(data);
    EXPECT_GT(mmPerUnit, 0);

    expectBar(QStringLiteral("Receita"), QStringLiteral("jan"), 0, 100);
    expectBar(QStringLiteral("Receita"), QStringLiteral("fev"), 0, 250);
    expectBar(QStringLiteral("Receita"), QStringLiteral("mar"), 0, -80);
    expectBar(QStringLiteral("Lucro"), QStringLiteral("jan"), 0, 50);
    expectBar(QStringLiteral("Lucro"), QStringLiteral("mar"), 0, 30.5);
    EXPECT_EQ(page.find(QStringLiteral("chart/Lucro/fev")), nullptr) << "an empty value draws nothing";
    // The axis reaches below the lowest bar and above the highest.
    double lowest = 0;
    double highest = 0;
    for (const DrawItem* label : page.findAll(QStringLiteral("chart#value"))) {
        lowest = std::min(lowest, label->text().toDouble());
        highest = std::max(highest, label->text().toDouble());
    }
    EXPECT_LE(lowest, -80);
    EXPECT_GE(highest, 250);

    // Side by side within their month, the series in order, one width; the
    // months left to right, each under its label.
    const QRectF jan1 = bar(QStringLiteral("Receita"), QStringLiteral("jan"));
    const QRectF jan2 = bar(QStringLiteral("Lucro"), QStringLiteral("jan"));
    const QRectF mar1 = bar(QStringLiteral("Receita"), QStringLiteral("mar"));
    EXPECT_NEAR(jan1.right(), jan2.left(), kTolerance);
    EXPECT_NEAR(jan1.width(), jan2.width(), kTolerance);
    EXPECT_LT(jan2.right(), mar1.left());
    for (const DrawItem* label : page.findAll(QStringLiteral("chart#category"))) {
        if (label->text() == QLatin1String("jan")) {
            EXPECT_NEAR(label->bounds().center().x(), jan1.right(), 1e-3) << "centred under its bars";
        }
    }
    // Items never leave the chart's box (10, 5 in the band, the band at the
    // margins).
    const QRectF box(6.35 + 10, 6.35 + 5, 220, 140);
    const QRectF within = box.adjusted(-1e-3, -1e-3, 1e-3, 1e-3);
    for (const DrawItem& item : page.items) {
        // Corners, not rectangles: a rule's bounds have no height.
        EXPECT_TRUE(within.contains(item.bounds().topLeft()) && within.contains(item.bounds().bottomRight()))
            << item.source.toStdString();
    }
    EXPECT_TRUE(page.texts().contains(QStringLiteral("Resultado")));
}

TEST_F(ChartOnAPage, StacksPileUpwardsAndDownwardsAndStandBesideEachOther)
{
    // Two stacks per date, as the balance sheet's assets and liabilities:
    // the pieces of a stack pile in series order, positives up from zero,
    // negatives down from it.
    ChartData data;
    data.categories = {QStringLiteral("31/12/2025"), QStringLiteral("31/01/2026")};
    data.series = {series(QStringLiteral("Circulante"), ChartSeries::Kind::Bars, {"100", "60"}, 0),
                   series(QStringLiteral("Não circulante"), ChartSeries::Kind::Bars, {"50", "-20"}, 0),
                   series(QStringLiteral("Passivo"), ChartSeries::Kind::Bars, {"120", "40"}, 1),
                   series(QStringLiteral("Prejuízo"), ChartSeries::Kind::Bars, {"30", "-15"}, 1)};
    print(data);

    const QString dec = QStringLiteral("31/12/2025");
    const QString jan = QStringLiteral("31/01/2026");
    expectBar(QStringLiteral("Circulante"), dec, 0, 100);
    expectBar(QStringLiteral("Não circulante"), dec, 100, 50);
    expectBar(QStringLiteral("Passivo"), dec, 0, 120);
    expectBar(QStringLiteral("Prejuízo"), dec, 120, 30);
    expectBar(QStringLiteral("Circulante"), jan, 0, 60);
    expectBar(QStringLiteral("Não circulante"), jan, 0, -20);
    expectBar(QStringLiteral("Passivo"), jan, 0, 40);
    expectBar(QStringLiteral("Prejuízo"), jan, 0, -15);

    // One column per stack: the pieces of a stack share it, the stacks
    // stand side by side.
    const QRectF a1 = bar(QStringLiteral("Circulante"), dec);
    const QRectF a2 = bar(QStringLiteral("Não circulante"), dec);
    const QRectF p1 = bar(QStringLiteral("Passivo"), dec);
    EXPECT_NEAR(a1.left(), a2.left(), kTolerance);
    EXPECT_NEAR(a1.width(), a2.width(), kTolerance);
    EXPECT_NEAR(a1.right(), p1.left(), kTolerance);
    // The axis holds the highest pile (150), not just the highest piece.
    double highest = 0;
    for (const DrawItem* label : page.findAll(QStringLiteral("chart#value")))
        highest = std::max(highest, label->text().toDouble());
    EXPECT_GE(highest, 150);
}

TEST_F(ChartOnAPage, ALineRunsThroughTheCategoriesCentresOverTheBarsAndBreaksAtEmptyValues)
{
    ChartData data;
    data.categories = {QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"), QStringLiteral("abr")};
    data.series = {series(QStringLiteral("Receita"), ChartSeries::Kind::Bars, {"40", "45", "50", "20"}),
                   series(QStringLiteral("Lucro líquido"), ChartSeries::Kind::Line, {"10", nullptr, "30", "-5"})};
    print(data);

    // The vertices: a mark at each value, at the centre of its month's bars.
    struct Vertex {
        const char* category;
        double value;
    };
    std::vector<QPointF> centres;
    for (const Vertex v : {Vertex{"jan", 10}, Vertex{"mar", 30}, Vertex{"abr", -5}}) {
        const QString category = QString::fromLatin1(v.category);
        const QRectF mark = bar(QStringLiteral("Lucro líquido"), category);
        ASSERT_FALSE(mark.isNull()) << v.category;
        EXPECT_NEAR(mark.center().y(), zeroY - v.value * mmPerUnit, 1e-3) << v.category;
        EXPECT_NEAR(mark.center().x(), bar(QStringLiteral("Receita"), category).center().x(), 1e-3) << v.category;
        centres.push_back(mark.center());
    }
    EXPECT_EQ(page.find(QStringLiteral("chart/Lucro líquido/fev")), nullptr);

    // One segment, from March to April: February's gap breaks the line. The
    // legend's key is a line too, away from the plot.
    std::vector<QLineF> segments;
    for (const DrawItem* item : page.findAll(QStringLiteral("chart/Lucro líquido"))) {
        if (const auto* line = std::get_if<LineItem>(&item->shape))
            segments.push_back(line->line);
    }
    ASSERT_EQ(segments.size(), 2u) << "a segment and the legend's key";
    std::sort(segments.begin(), segments.end(), [](const QLineF& a, const QLineF& b) { return a.y1() < b.y1(); });
    const QLineF segment = segments.front();
    EXPECT_NEAR(segment.p1().x(), centres[1].x(), 1e-3);
    EXPECT_NEAR(segment.p1().y(), centres[1].y(), 1e-3);
    EXPECT_NEAR(segment.p2().x(), centres[2].x(), 1e-3);
    EXPECT_NEAR(segment.p2().y(), centres[2].y(), 1e-3);
    EXPECT_GT(segments.back().y1(), zeroY + 5 * mmPerUnit) << "the key lies below the plot";
}

TEST_F(ChartOnAPage, TwelveMonthsAndLongNamesKeepTheirTextsApart)
{
    chart->setGeometry(10, 5, 150, 90);
    ChartData data;
    data.title = QStringLiteral("Receita, lucro bruto e lucro líquido por mês");
    const std::optional<Decimal> none;
    ChartSeries revenue = series(QStringLiteral("Receita operacional líquida de devoluções e abatimentos"),
                                 ChartSeries::Kind::Bars, {});
    ChartSeries gross = series(QStringLiteral("Lucro bruto sobre vendas de mercadorias e serviços"),
                               ChartSeries::Kind::Bars, {});
    ChartSeries net = series(QStringLiteral("Lucro líquido"), ChartSeries::Kind::Line, {});
    for (int m = 1; m <= 12; ++m) {
        data.categories << QStringLiteral("Setembro de %1 (parcial)").arg(2020 + m);
        revenue.values << Decimal::fromInteger(1000 * m);
        gross.values << Decimal::fromInteger(400 * m);
        net.values << Decimal::fromInteger(m % 3 == 0 ? -150 * m : 90 * m);
    }
    data.series = {revenue, gross, net};
    print(data);

    std::vector<const DrawItem*> texts;
    for (const DrawItem& item : page.items) {
        if (item.asText())
            texts.push_back(&item);
    }
    // 1 title, 12 categories, 3 legend names and the value labels.
    EXPECT_GE(texts.size(), 16u + 2u);
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // Boxes one line high of neighbours may touch, not overlap.
            const QRectF overlap = texts[i]->bounds().intersected(texts[j]->bounds());
            EXPECT_TRUE(overlap.width() < 1e-3 || overlap.height() < 1e-3)
                << texts[i]->text().toStdString() << " overlaps " << texts[j]->text().toStdString();
        }
    }
    // Every line of a text fits its box's width, so none runs into the next.
    TextMeasurer measurer;
    for (const DrawItem* item : texts) {
        for (const QString& line : item->asText()->lines)
            EXPECT_LE(measurer.widthMm(line, item->asText()->font), item->bounds().width() + 1e-3)
                << line.toStdString();
    }
    // Every month has its label and its bars.
    EXPECT_EQ(page.findAll(QStringLiteral("chart#category")).size(), 12u);
    for (const QString& month : data.categories)
        EXPECT_FALSE(bar(revenue.name, month).isNull()) << month.toStdString();
    expectBar(revenue.name, data.categories.back(), 0, 12000);
    expectBar(gross.name, data.categories[2], 0, 1200);
}

} // namespace
} // namespace zepra::report
