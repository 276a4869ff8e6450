// The layout kit: the line box of a font, the standard rule, and the
// builders every layout places its components with, checked on the
// components and on the page they print.
#include "platform/report/LayoutKit.h"

#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace zepra::report {
namespace {

// The millimetre figures are the pixel counts times 25.4 / 96, stated to three places: 14 px is
// 3.7042 mm, stated 3.704. EXPECT_EQ compares the doubles exactly, so lineBoxHeightMm must return
// that same rounded figure.
TEST(LayoutKit, LineBoxIsTheDesignersWholePixelHeightOfTheFont)
{
    // Pixels of a 96 dpi screen for 1.25 em, rounded up: 6 pt 10 px, 7 pt
    // 11.67 -> 12 px, 8 pt 13.33 -> 14 px, 9 pt 15 px, 10 pt 16.67 -> 17 px,
    // 14 pt 23.33 -> 24 px; a pixel is 25.4 / 96 mm.
    const struct {
        double points;
        double mm;
    } cases[] = {{6, 2.646}, {7, 3.175}, {8, 3.704}, {9, 3.969}, {10, 4.498}, {14, 6.35}};
    for (const auto& c : cases) {
        // Labels any failure with the point size being checked.
        SCOPED_TRACE(c.points);
        // Exactly the figure a layout would write: stated to the micrometre.
        EXPECT_EQ(lineBoxHeightMm(FontSpec::arial(c.points)), c.mm);
        EXPECT_EQ(lineBoxHeightMm(FontSpec::arial(c.points, true, true)), c.mm)
            << "weight and slant do not change the box";
    }
}

// A landscape report fed by three in-memory rows, with Brazilian separators. Each test adds the
// bands it needs before generating. rows is declared before report, so both are built before the
// constructor body runs.
class LayoutKitBuilders : public ::testing::Test {
protected:
    LayoutKitBuilders()
    {
        report.pageSetup().orientation = QPageLayout::Landscape;
        report.setPipeline(&rows);
        report.setFormatSettings(FormatSettings::brazilian());
    }

    // Generates the whole report with a callable that returns a fixed moment as the clock, so any
    // printed date or time is the same on every run.
    PageModel generate()
    {
        return ReportGenerator([] { return QDateTime(QDate(2026, 3, 31), QTime(17, 45)); })
            .generate(report);
    }

    // Two columns, GRUPO and VALOR, and three rows in groups 1 and 2, so a break on GRUPO falls
    // after the second row.
    MemoryPipeline rows{QStringLiteral("rows"),
                        {QStringLiteral("GRUPO"), QStringLiteral("VALOR")},
                        {{1, 1234.5}, {1, 0.25}, {2, -3}}};
    Report report{QStringLiteral("kit")};
};

TEST_F(LayoutKitBuilders, TextsTakeTheirFontsLineBoxUnlessTheLayoutFixesTheHeight)
{
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), 5);
    // A geometry of three figures takes its height from the font's line box: 3.704 for 8 pt and
    // 3.969 for 9 pt. A fourth figure, like the field's 4.2, fixes the height instead.
    auto& label = addLabel(detail, QStringLiteral("label"), QStringLiteral("Valor:"), {1, 0.5, 20},
                           FontSpec::arial(8, true));
    auto& field =
        addField(detail, QStringLiteral("field"), QStringLiteral("VALOR"), {22, 0.5, 30, 4.2},
                 FontSpec::arial(7), HAlign::Right, QStringLiteral("#,0.00"));
    auto& page = addSystemVariable(detail, QStringLiteral("page"), SystemVariable::Kind::PageNumber,
                                   {60, 0, 10}, FontSpec::arial(9), HAlign::Centre);

    EXPECT_EQ(label.name(), QStringLiteral("label"));
    EXPECT_EQ(label.caption(), QStringLiteral("Valor:"));
    EXPECT_EQ(label.geometry(), QRectF(1, 0.5, 20, 3.704));
    EXPECT_EQ(label.font(), FontSpec::arial(8, true));
    // A label given no alignment is left-aligned.
    EXPECT_EQ(label.alignment(), HAlign::Left);

    EXPECT_EQ(field.dataField(), QStringLiteral("VALOR"));
    EXPECT_EQ(field.geometry(), QRectF(22, 0.5, 30, 4.2));
    EXPECT_EQ(field.alignment(), HAlign::Right);
    EXPECT_EQ(field.displayFormat().pattern(), QStringLiteral("#,0.00"));

    EXPECT_EQ(page.variable(), SystemVariable::Kind::PageNumber);
    EXPECT_EQ(page.geometry(), QRectF(60, 0, 10, 3.969));
    EXPECT_EQ(page.alignment(), HAlign::Centre);
    // Passing no format keeps the default of a freshly made SystemVariable.
    EXPECT_EQ(page.displayFormat(), SystemVariable(QString()).displayFormat())
        << "no format keeps the variable's own";

    const PageModel model = generate();
    ASSERT_EQ(model.pageCount(), 1);
    // findAll yields one item per detail row, in row order. 1234.5 with "#,0.00" prints 1.234,50,
    // and -3, with no negative section, prints -3,00.
    const std::vector<const DrawItem*> values = model.pages[0].findAll(QStringLiteral("field"));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0]->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(values[2]->text(), QStringLiteral("-3,00"));
    // The fixed 4.2 mm height carries through to the printed text box.
    EXPECT_EQ(values[0]->asText()->rect.height(), 4.2);
}

// The group sum restarts at each change of GRUPO. The summary sum, given no reset group, runs over
// all three rows.
TEST_F(LayoutKitBuilders, SumsRestartOnTheirResetGroupOrRunOverTheReport)
{
    Group& group = report.addGroup(QStringLiteral("group"), QStringLiteral("groupHeader"),
                                   QStringLiteral("groupFooter"));
    group.setBreakField(QStringLiteral("GRUPO"));
    group.footer().setHeight(5);
    report.addBand(BandKind::Detail, QStringLiteral("detail"), 5);
    auto& perGroup =
        addSum(group.footer(), QStringLiteral("perGroup"), QStringLiteral("VALOR"), {100, 0, 30},
               FontSpec::arial(7, true), HAlign::Right, QStringLiteral("#,0.00;(#,0.00)"), &group);
    Band& summary = report.addBand(BandKind::Summary, QStringLiteral("summary"), 5);
    addSum(summary, QStringLiteral("total"), QStringLiteral("VALOR"), {100, 0, 30},
           FontSpec::arial(7, true), HAlign::Right, QStringLiteral("#,0.00;(#,0.00)"), nullptr);

    EXPECT_EQ(perGroup.resetGroup(), &group);
    // A 7 pt line box is 3.175 mm.
    EXPECT_EQ(perGroup.geometry(), QRectF(100, 0, 30, 3.175));
    EXPECT_TRUE(perGroup.font().bold);

    const PageModel model = generate();
    ASSERT_EQ(model.pageCount(), 1);
    QStringList subtotals;
    for (const DrawItem* item : model.pages[0].findAll(QStringLiteral("perGroup")))
        subtotals << item->text();
    // 1234.5 + 0.25, then -3 alone; over everything 1231.75.
    EXPECT_EQ(subtotals, (QStringList{QStringLiteral("1.234,75"), QStringLiteral("(3,00)")}));
    EXPECT_EQ(model.pages[0].find(QStringLiteral("total"))->text(), QStringLiteral("1.231,75"));
}

// A horizontal rule takes the given width and the standard thickness as its height. A vertical one
// takes the given height and the thickness as its width. 0.75 pt is 0.75 × 25.4 / 72 = 0.2646 mm,
// stated 0.265.
TEST_F(LayoutKitBuilders, RulesAreThinBoxesDrawnAtTheStandardWeightAcrossThePrintableWidth)
{
    Band& header = report.addBand(BandKind::PageHeader, QStringLiteral("header"), 20);
    auto& rule = addRule(header, QStringLiteral("rule"), 10, 2, 50);
    auto& standing = addVerticalRule(header, QStringLiteral("standing"), 70, 1, 12);
    auto& across = addFullWidthRule(header, QStringLiteral("across"), 15);
    auto& sub = header.add<SubReport>(QStringLiteral("sub"));
    // The sub-report box is 120.5 mm wide, which sets the full width of the rules inside it.
    sub.setGeometry(20, 16, 120.5, 3);
    Band& inner = sub.report().addBand(BandKind::Summary, QStringLiteral("inner"), 2);
    auto& innerAcross = addFullWidthRule(inner, QStringLiteral("innerAcross"), 1);

    EXPECT_EQ(kRuleThicknessMm, 0.265);
    EXPECT_EQ(kStandardLineWeightPt, 0.75);
    EXPECT_EQ(rule.geometry(), QRectF(10, 2, 50, 0.265));
    EXPECT_EQ(rule.orientation(), Line::Orientation::Horizontal);
    EXPECT_EQ(standing.geometry(), QRectF(70, 1, 0.265, 12));
    EXPECT_EQ(standing.orientation(), Line::Orientation::Vertical);
    for (const Line* line : {&rule, &standing, &across, &innerAcross}) {
        EXPECT_EQ(line->weightPt(), 0.75);
        EXPECT_EQ(line->style(), LineStyle::Solid);
    }
    // Landscape letter, 279.4 mm less two margins of 6.35 mm; inside a
    // sub-report, the width of its box.
    EXPECT_EQ(across.geometry(), QRectF(0, 15, 266.7, 0.265));
    EXPECT_EQ(innerAcross.geometry(), QRectF(0, 1, 120.5, 0.265));

    report.addBand(BandKind::Detail, QStringLiteral("detail"), 5);
    const PageModel model = generate();
    // On the page, the rule's band x of 0 is drawn at the left margin of 6.35 mm, and it ends 6.35
    // mm short of the 279.4 mm paper.
    const auto* drawn =
        std::get_if<LineItem>(&model.pages.at(0).find(QStringLiteral("across"))->shape);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->line.x1(), 6.35, 1e-9);
    EXPECT_NEAR(drawn->line.x2(), 279.4 - 6.35, 1e-9);
    EXPECT_EQ(drawn->weightPt, 0.75);
}

// Fill and outline are stored as given, and std::nullopt leaves the box with no outline.
TEST_F(LayoutKitBuilders, BoxesCarryTheirColoursAndNeedAHeight)
{
    Band& summary = report.addBand(BandKind::Summary, QStringLiteral("summary"), 8);
    auto& grey = addBox(summary, QStringLiteral("grey"), QColor(128, 128, 128), std::nullopt,
                        {0, 0.5, 100, 6});
    EXPECT_EQ(grey.geometry(), QRectF(0, 0.5, 100, 6));
    EXPECT_EQ(grey.fill(), QColor(128, 128, 128));
    EXPECT_FALSE(grey.outline().has_value());

    // Given only three figures, a box has no height and addBox throws ReportError, unlike texts,
    // which fall back to their line box.
    EXPECT_THROW(addBox(summary, QStringLiteral("flat"), Qt::white, QColor(Qt::black), {0, 0, 10}),
                 ReportError);
}

// Each expected width is the paper width in its orientation less the left and right margins.
// Letter is 215.9 by 279.4 mm, so landscape with default margins is 279.4 − 2 × 6.35 = 266.7. A4
// landscape is 297 − 10 − 12.5 = 274.5.
TEST(PageSetup, PrintableWidthIsTheFigureALayoutWouldState)
{
    const struct {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        MarginsMm margins;
        double width;
    } cases[] = {
        {QPageSize::Letter, QPageLayout::Landscape, {}, 266.7},
        {QPageSize::Letter, QPageLayout::Portrait, {}, 203.2},
        {QPageSize::A4, QPageLayout::Portrait, {6.35, 6.35, 6.35, 19.05}, 197.3},
        {QPageSize::A4, QPageLayout::Landscape, {10, 10, 12.5, 10}, 274.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Starts from a default PageSetup, so only paper, orientation and margins differ between
        // cases.
        PageSetup page;
        page.paper = c.paper;
        page.orientation = c.orientation;
        page.margins = c.margins;
        EXPECT_EQ(page.printableWidthMm(), c.width);
    }
}

} // namespace
} // namespace zepra::report
