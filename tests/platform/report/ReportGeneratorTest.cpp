// Generation of reports into the page model: pagination, groups, sums,
// sub-reports and run-time changes, checked on positions and texts.
#include "ReportFixtures.h"

#include "platform/report/Units.h"

#include <gtest/gtest.h>

using namespace zepra::report;
using namespace zepra::report::test;

namespace {

// The top of the first item of the named component whose text is text.
std::optional<double> topOf(const Page& page, const QString& source, const QString& text)
{
    // Scans the items drawn by source in findAll's order and returns the top, in page millimetres,
    // of the first whose text matches; nullopt lets callers tell "not drawn" from any real
    // position.
    for (const DrawItem* item : page.findAll(source)) {
        if (item->text() == text)
            return item->bounds().top();
    }
    return std::nullopt;
}

// Collects, in findAll's order, the texts drawn by source, so tests can compare whole sequences of
// printed values.
QStringList textsOf(const Page& page, const QString& source)
{
    QStringList out;
    for (const DrawItem* item : page.findAll(source))
        out.append(item->text());
    return out;
}

// Which page (from 1) shows the text drawn by the component; 0 if none.
int pageOf(const PageModel& model, const QString& source, const QString& text)
{
    // Returns page.number, not the vector index, of the first page in model order where topOf
    // finds the text.
    for (const Page& page : model.pages) {
        if (topOf(page, source, text))
            return page.number;
    }
    return 0;
}

TEST(Pagination, DetailThatOverflowsStartsANewPageWithHeaderAndFooterAgain)
{
    MemoryPipeline data = namedRows(120);
    Report report;
    addPageFrame(report);
    report.setPipeline(&data);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
             QStringLiteral("NAME"));

    const PageModel model = fixedClockGenerator().generate(report);

    // 251.7 mm of body hold 50 lines of 5 mm.
    ASSERT_EQ(model.pageCount(), 3);
    // Header and footer bands repeat on each page: title at the top margin, page number at
    // kBodyBottom, print time taken from the fixed clock.
    for (const Page& page : model.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(textsOf(page, QStringLiteral("title")), QStringList{QStringLiteral("TITLE")});
        EXPECT_NEAR(page.find(QStringLiteral("title"))->bounds().top(), kMargin, 1e-9);
        EXPECT_EQ(textsOf(page, QStringLiteral("pageNo")), QStringList{QString::number(page.number)});
        EXPECT_NEAR(page.find(QStringLiteral("pageNo"))->bounds().top(), kBodyBottom, 1e-9);
        EXPECT_EQ(textsOf(page, QStringLiteral("printedAt")), QStringList{QStringLiteral("31/01/2025 08:05")});
    }
    // 120 rows split as 50 + 50 + 20.
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("name")).size(), 50);
    EXPECT_EQ(textsOf(model.pages[2], QStringLiteral("name")).size(), 20);
    // Row 50 is the 50th line on page 1, so its top is 49 lines below kBodyTop.
    EXPECT_NEAR(*topOf(model.pages[0], QStringLiteral("name"), QStringLiteral("row 50")), kBodyTop + 49 * kLine, 1e-9);
    // Row 51 opens page 2 at the body top, with no offset carried over from page 1.
    EXPECT_NEAR(*topOf(model.pages[1], QStringLiteral("name"), QStringLiteral("row 51")), kBodyTop, 1e-9);
    // 215.9 x 279.4 mm is the 8.5 x 11 inch Letter size.
    EXPECT_EQ(model.pages[0].sizeMm, QSizeF(215.9, 279.4));
}

TEST(Pagination, EveryGenerationTakesTheClockAgainAndRunsTheBeforePrintEvent)
{
    Report report;
    addPageFrame(report);
    int runs = 0;
    // Counts the runs and rewrites the title caption each time, so each generation shows the value
    // set by its own run.
    report.setBeforePrint([&runs](Report& r) {
        ++runs;
        r.component<Label>(QStringLiteral("title")).setCaption(QStringLiteral("RUN %1").arg(runs));
    });
    QDateTime now(QDate(2025, 1, 31), QTime(23, 59));
    // The clock lambda captures now by reference, so the assignment after the first generation
    // changes what the second one reads.
    const ReportGenerator generator([&now] { return now; });

    const PageModel first = generator.generate(report);
    // 23:59 plus 60 s crosses into the next day and month; the second printedAt of 01/02/2025
    // 00:00 shows that the clock is read again for each generation.
    now = now.addSecs(60);
    const PageModel second = generator.generate(report);

    EXPECT_EQ(runs, 2);
    EXPECT_EQ(first.pages[0].find(QStringLiteral("title"))->text(), QStringLiteral("RUN 1"));
    EXPECT_EQ(second.pages[0].find(QStringLiteral("title"))->text(), QStringLiteral("RUN 2"));
    EXPECT_EQ(first.pages[0].find(QStringLiteral("printedAt"))->text(), QStringLiteral("31/01/2025 23:59"));
    EXPECT_EQ(second.pages[0].find(QStringLiteral("printedAt"))->text(), QStringLiteral("01/02/2025 00:00"));
}

// Groups of 40, 10 and 60 lines, each with a 5 mm header and footer: the
// first takes 210 mm, leaving 41.7 mm, where the second (60 mm) does not
// fit; the third (310 mm) fits on no page at all.
struct KeepTogetherCase {
    // Used both as the generated test name and by PrintTo in failure messages.
    const char* name;
    bool keepTogether;
    // 1-based page that shows group B's header.
    int pageOfSecondGroup;
    // Expected top of B's header in page millimetres.
    double topOfSecondGroup;
    int pageOfThirdGroup;
    // Group A holds rows 1 to 40, so row 41 is B's first detail line.
    int pageOfFirstLineOfSecondGroup; // row 41
};

// gtest calls this to print a parameter in messages instead of dumping its bytes.
void PrintTo(const KeepTogetherCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeepTogether : public ::testing::TestWithParam<KeepTogetherCase> {};

TEST_P(KeepTogether, MovesAGroupThatFitsOnOnePageToTheNextPage)
{
    const KeepTogetherCase& c = GetParam();
    // Builds 110 rows: 40 keyed A, 10 keyed B, 60 keyed C, each with amount 1.
    std::vector<std::pair<QString, QVariant>> data;
    for (const auto& [key, count] : {std::pair{QStringLiteral("A"), 40}, {QStringLiteral("B"), 10}, {QStringLiteral("C"), 60}})
        for (int i = 0; i < count; ++i)
            data.emplace_back(key, 1);
    MemoryPipeline pipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                            rows(data));
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("byKey"), QStringLiteral("keyHeader"), QStringLiteral("keyFooter"));
    group.setBreakField(QStringLiteral("KEY"));
    group.setKeepTogether(c.keepTogether);
    group.header().setHeight(kLine);
    // The header prints the key, which is the text pageOf looks for.
    addField(group.header(), QStringLiteral("key"), QStringLiteral("KEY"));
    group.footer().setHeight(kLine);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
             QStringLiteral("NAME"));

    const PageModel model = fixedClockGenerator().generate(report);

    EXPECT_EQ(pageOf(model, QStringLiteral("key"), QStringLiteral("A")), 1);
    const int second = pageOf(model, QStringLiteral("key"), QStringLiteral("B"));
    EXPECT_EQ(second, c.pageOfSecondGroup);
    // Asserted so that the index second - 1 below cannot be -1 when B was not found.
    ASSERT_GT(second, 0);
    EXPECT_NEAR(*topOf(model.pages[std::size_t(second - 1)], QStringLiteral("key"), QStringLiteral("B")),
                c.topOfSecondGroup, 1e-9);
    EXPECT_EQ(pageOf(model, QStringLiteral("key"), QStringLiteral("C")), c.pageOfThirdGroup);
    EXPECT_EQ(pageOf(model, QStringLiteral("name"), QStringLiteral("row 41")), c.pageOfFirstLineOfSecondGroup);
    EXPECT_EQ(pageOf(model, QStringLiteral("name"), QStringLiteral("row 50")), 2);
}

// The last lambda names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepTogether,
    ::testing::Values(
        // without the option the second group starts under the first
        KeepTogetherCase{"split_where_it_falls", false, 1, kBodyTop + 42 * kLine, 2, 1},
        // with it the second group moves; the third, too tall for any page,
        // follows it on the same page and runs on
        KeepTogetherCase{"kept_on_next_page", true, 2, kBodyTop, 2, 2}),
    [](const ::testing::TestParamInfo<KeepTogetherCase>& info) { return std::string(info.param.name); });

TEST(Pagination, AGroupHeaderIsNotLeftAloneAtTheFootOfAPage)
{
    // 49 lines fill the page but 1.7 mm; the next group's header would fit
    // there, its first line would not.
    std::vector<std::pair<QString, QVariant>> data(49, {QStringLiteral("A"), 1});
    data.emplace_back(QStringLiteral("B"), 1);
    MemoryPipeline pipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                            rows(data));
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("byKey"), QStringLiteral("h"), QStringLiteral("f"));
    group.setBreakField(QStringLiteral("KEY"));
    // The 1.5 mm header would fit into what is left of page 1 while its 5 mm line would not; the
    // test expects the header to move with the line.
    group.header().setHeight(1.5);
    auto& rule = group.header().add<Line>(QStringLiteral("rule"));
    rule.setGeometry(0, 0, 100, 1);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
             QStringLiteral("NAME"));

    const PageModel model = fixedClockGenerator().generate(report);

    ASSERT_EQ(model.pageCount(), 2);
    // One rule per page: A's header on page 1 and B's header, moved, on page 2 above row 50.
    EXPECT_EQ(model.pages[0].findAll(QStringLiteral("rule")).size(), 1u);
    EXPECT_EQ(model.pages[1].findAll(QStringLiteral("rule")).size(), 1u);
    EXPECT_EQ(pageOf(model, QStringLiteral("name"), QStringLiteral("row 50")), 2);
}

// A main report without data whose detail holds two sub-reports, the
// second placed below the end of the first.
class SubReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        addPageFrame(report);
        Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), 20);
        // The detail takes the height its two sub-reports produce rather than its 20 mm design
        // height.
        detail.setGrowsWithContent(true);
        addLabel(detail, QStringLiteral("intro"), QStringLiteral("INTRO"));

        auto& first = detail.add<SubReport>(QStringLiteral("firstSub"));
        // The first table starts 10 mm in and 6 mm down, below the intro; its 5 mm design height
        // is far less than what it prints.
        first.setGeometry(10, 6, 150, 5);
        buildTable(first.report(), firstData, QStringLiteral("first"));
        auto& second = detail.add<SubReport>(QStringLiteral("secondSub"));
        second.setGeometry(0, 13, 200, 5); // 2 mm below the first in the design
        buildTable(second.report(), secondData, QStringLiteral("second"));
    }

    // Gives a child report one group with an 8 mm header reprinted on later pages, a detail line
    // per row and an END summary. The prefix keeps the two tables' component names apart on the
    // page.
    static void buildTable(Report& child, MemoryPipeline& data, const QString& prefix)
    {
        child.setPipeline(&data);
        Group& all = child.addGroup(prefix + QStringLiteral("Group"), prefix + QStringLiteral("Header"),
                                    prefix + QStringLiteral("Footer"));
        all.setReprintHeaderOnSubsequentPages(true);
        all.header().setHeight(8);
        addLabel(all.header(), prefix + QStringLiteral("Title"), prefix.toUpper() + QStringLiteral(" TABLE"));
        addField(child.addBand(BandKind::Detail, prefix + QStringLiteral("Detail"), kLine),
                 prefix + QStringLiteral("Name"), QStringLiteral("NAME"));
        addLabel(child.addBand(BandKind::Summary, prefix + QStringLiteral("Summary"), kLine),
                 prefix + QStringLiteral("End"), QStringLiteral("END"));
    }

    // 100 rows carry the first table over several pages, while 3 rows keep the second short.
    MemoryPipeline firstData = namedRows(100);
    MemoryPipeline secondData = namedRows(3);
    Report report;
};

TEST_F(SubReports, GroupHeaderOfASubReportRepeatsOnEveryPageItRunsOnto)
{
    const PageModel model = fixedClockGenerator().generate(report);

    // intro 6 + header 8 + 100 lines + summary: three pages.
    ASSERT_EQ(model.pageCount(), 3);
    // The first title appears once per page: printed once at the start and repeated on each page
    // the table runs onto.
    for (const Page& page : model.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(textsOf(page, QStringLiteral("firstTitle")), QStringList{QStringLiteral("FIRST TABLE")});
    }
    // On later pages the repeated header sits right under the page header,
    // at the sub-report's left edge, and the lines follow it.
    const Page& second = model.pages[1];
    EXPECT_NEAR(second.find(QStringLiteral("firstTitle"))->bounds().top(), kBodyTop, 1e-9);
    // The left edge is the page margin plus the sub-report's 10 mm offset.
    EXPECT_NEAR(second.find(QStringLiteral("firstTitle"))->bounds().left(), kMargin + 10, 1e-9);
    // Takes whatever name prints first on page 2, so the check does not hang on where the page
    // break fell.
    const QString firstOnSecond = textsOf(second, QStringLiteral("firstName")).front();
    // The first line sits 8 mm, the header's height, under the repeated header.
    EXPECT_NEAR(*topOf(second, QStringLiteral("firstName"), firstOnSecond), kBodyTop + 8, 1e-9);
    // The second table's header prints once, its group not having run on.
    int secondTitles = 0;
    for (const Page& page : model.pages)
        secondTitles += int(page.findAll(QStringLiteral("secondTitle")).size());
    EXPECT_EQ(secondTitles, 1);
}

TEST_F(SubReports, ASubReportStartsBelowTheEndOfThePreviousOne)
{
    // Replaces the fixture's 100 rows before generating, so both tables fit on one page.
    firstData.setRows(rows({{QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}}));

    const PageModel model = fixedClockGenerator().generate(report);

    ASSERT_EQ(model.pageCount(), 1);
    const Page& page = model.pages[0];
    // first: 6 mm of intro, header 8, two lines, summary 5 -> ends at 29;
    // then the 2 mm gap of the design.
    const double firstEnd = kBodyTop + 6 + 8 + 2 * kLine + kLine;
    EXPECT_NEAR(*topOf(page, QStringLiteral("firstEnd"), QStringLiteral("END")), firstEnd - kLine, 1e-9);
    // The design gap is 13 - (6 + 5) = 2 mm between the first sub-report's design bottom and the
    // second's top, and it is kept below where the first actually ends.
    EXPECT_NEAR(page.find(QStringLiteral("secondTitle"))->bounds().top(), firstEnd + 2, 1e-9);
    // The second sub-report has left 0, so its title sits at the page margin.
    EXPECT_NEAR(page.find(QStringLiteral("secondTitle"))->bounds().left(), kMargin, 1e-9);
}

TEST_F(SubReports, AnEmptySubReportPrintsNothingUnlessAskedTo)
{
    secondData.setRows({});
    const PageModel quiet = fixedClockGenerator().generate(report);
    // With zero rows and no print-when-empty setting, the second table prints not even its header.
    EXPECT_EQ(quiet.pages.back().findAll(QStringLiteral("secondTitle")).size(), 0u);

    secondData.setActive(false); // a closed query reads as no rows
    report.component<SubReport>(QStringLiteral("secondSub")).report().setPrintWhenEmpty(true);
    const PageModel loud = fixedClockGenerator().generate(report);
    // With print-when-empty set, header and summary print even though the pipeline is closed, but
    // no detail lines do.
    EXPECT_EQ(loud.pages.back().findAll(QStringLiteral("secondTitle")).size(), 1u);
    EXPECT_EQ(loud.pages.back().findAll(QStringLiteral("secondEnd")).size(), 1u);
    EXPECT_EQ(loud.pages.back().findAll(QStringLiteral("secondName")).size(), 0u);
}

// Rows: key, amount. Group sums reset per key; a child-report sum resets
// on the outer group only.
TEST(Sums, ResetOnTheirGroupAndAddNothingForNull)
{
    // Amounts mix Decimal, null, double and int; the sums must accept all three numeric kinds and
    // skip the null.
    MemoryPipeline pipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                            rows({{QStringLiteral("A"), QVariant::fromValue(*Decimal::parse(u"10.005"))},
                                  {QStringLiteral("A"), QVariant::fromValue(*Decimal::parse(u"0.005"))},
                                  {QStringLiteral("B"), QVariant()},
                                  {QStringLiteral("B"), QVariant(2.5)},
                                  {QStringLiteral("C"), QVariant(-7)}}));
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("byKey"), QStringLiteral("h"), QStringLiteral("f"));
    group.setBreakField(QStringLiteral("KEY"));
    group.footer().setHeight(kLine);
    // Each sum reads AMOUNT, shows negatives in parentheses, sits at 100 mm and restarts on the
    // given group; nullptr means it never restarts.
    const auto addSum = [](Band& band, const QString& name, const Group* reset) -> DBCalc& {
        auto& sum = band.add<DBCalc>(name);
        sum.setDataField(QStringLiteral("AMOUNT"));
        sum.setDisplayFormat(QStringLiteral("#,0.00;(#,0.00)"));
        sum.setResetGroup(reset);
        sum.setGeometry(100, 0, 40, kLine);
        return sum;
    };
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    addSum(detail, QStringLiteral("running"), &group);
    addSum(group.footer(), QStringLiteral("groupSum"), &group);
    addSum(report.addBand(BandKind::Summary, QStringLiteral("summary"), kLine), QStringLiteral("total"), nullptr);

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    // Running: 10.005 shows 10,01; 10.005 + 0.005 = 10.010 shows 10,01; B restarts at null, 0,00;
    // then 2,50; C restarts at -7, (7,00).
    EXPECT_EQ(textsOf(page, QStringLiteral("running")),
              (QStringList{"10,01", "10,01", "0,00", "2,50", "(7,00)"}));
    EXPECT_EQ(textsOf(page, QStringLiteral("groupSum")), (QStringList{"10,01", "2,50", "(7,00)"}));
    // 10.010 + 2.5 - 7 = 5.51 over all rows.
    EXPECT_EQ(textsOf(page, QStringLiteral("total")), QStringList{"5,51"});
}

TEST(Sums, AFieldThatIsNotANumberIsAnError)
{
    MemoryPipeline pipeline = namedRows(2);
    Report report;
    report.setPipeline(&pipeline);
    auto& sum = report.addBand(BandKind::Summary, QStringLiteral("summary"), kLine).add<DBCalc>(QStringLiteral("s"));
    sum.setDataField(QStringLiteral("NAME"));
    // NAME holds text, so the sum fails during generate with ReportError.
    EXPECT_THROW(fixedClockGenerator().generate(report), ReportError);
}

TEST(Sums, OfASubReportRestartOnTheOuterGroupOfTheMainReport)
{
    MemoryPipeline masters(QStringLiteral("masters"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                           rows({{QStringLiteral("X"), 1}, {QStringLiteral("X"), 2}, {QStringLiteral("Y"), 3}}));
    // Each run of the child sums 1 + 2 + 3 + 4 = 10.
    MemoryPipeline lines = namedRows(4); // amounts 1+2+3+4 = 10
    Report report;
    addPageFrame(report);
    report.setPipeline(&masters);
    Group& outer = report.addGroup(QStringLiteral("outer"), QStringLiteral("oh"), QStringLiteral("of"));
    outer.setBreakField(QStringLiteral("KEY"));
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), 10);
    auto& sub = detail.add<SubReport>(QStringLiteral("sub"));
    sub.setGeometry(0, 0, 100, 10);
    Report& child = sub.report();
    child.setPipeline(&lines);
    auto& sum = child.addBand(BandKind::Summary, QStringLiteral("cs"), kLine).add<DBCalc>(QStringLiteral("childSum"));
    sum.setDataField(QStringLiteral("AMOUNT"));
    // The reset group belongs to the parent report, not to the child.
    sum.setResetGroup(&outer);
    sum.setGeometry(0, 0, 30, kLine);

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    // X runs the child twice without a reset; Y starts again.
    EXPECT_EQ(textsOf(page, QStringLiteral("childSum")), (QStringList{"10", "20", "10"}));
}

TEST(RepeatedValues, PrintOnlyWhenTheyDifferFromTheLineBefore)
{
    MemoryPipeline pipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                            rows({{QStringLiteral("A"), 1}, {QStringLiteral("A"), 2}, {QStringLiteral("B"), 3},
                                  {QStringLiteral("B"), 4}, {QStringLiteral("A"), 5}}));
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    // Keys A, A, B, B, A print as A, B, A; a suppressed value still keeps its line.
    addField(detail, QStringLiteral("key"), QStringLiteral("KEY")).setSuppressRepeatedValues(true);
    addField(detail, QStringLiteral("name"), QStringLiteral("NAME"), 70);

    const PageModel model = fixedClockGenerator().generate(report);
    const Page& page = model.pages.at(0);
    EXPECT_EQ(textsOf(page, QStringLiteral("key")), (QStringList{"A", "B", "A"}));
    // B is the third line, two lines below the body top, because the suppressed A line still takes
    // its height.
    EXPECT_NEAR(*topOf(page, QStringLiteral("key"), QStringLiteral("B")), kBodyTop + 2 * kLine, 1e-9);

    // A new generation has no line before its first.
    EXPECT_EQ(textsOf(fixedClockGenerator().generate(report).pages.at(0), QStringLiteral("key")).front(),
              QStringLiteral("A"));
}

TEST(RunTimeChanges, AHiddenBandTakesNoSpace)
{
    MemoryPipeline pipeline = namedRows(6);
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("all"), QStringLiteral("allHeader"), QStringLiteral("allFooter"));
    group.header().setHeight(12);
    addLabel(group.header(), QStringLiteral("heading"), QStringLiteral("HEADING"));
    // The hidden header's 12 mm are not reserved, as the row 2 check at kBodyTop shows.
    group.header().setVisible(false);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    addField(detail, QStringLiteral("name"), QStringLiteral("NAME"));
    // Odd amounts hide their line.
    detail.setBeforePrint([&pipeline](Band& band) {
        // Runs for each detail line against the current row; row N has amount N, so rows 1, 3 and
        // 5 are hidden.
        band.setVisible(pipeline.value(QStringLiteral("AMOUNT")).toInt() % 2 == 0);
    });

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    EXPECT_TRUE(page.findAll(QStringLiteral("heading")).empty());
    EXPECT_EQ(textsOf(page, QStringLiteral("name")), (QStringList{"row 2", "row 4", "row 6"}));
    EXPECT_NEAR(*topOf(page, QStringLiteral("name"), QStringLiteral("row 2")), kBodyTop, 1e-9);
    // Row 6 is the third visible line, two lines below row 2.
    EXPECT_NEAR(*topOf(page, QStringLiteral("name"), QStringLiteral("row 6")), kBodyTop + 2 * kLine, 1e-9);
}

TEST(RunTimeChanges, BeforePrintShowsComponentsAndBandHeightsPerLine)
{
    // The subtotal is shown on the last line of each group only, as the
    // line itself says; the footer's height depends on the last row.
    MemoryPipeline pipeline(QStringLiteral("rows"),
                            {QStringLiteral("NAME"), QStringLiteral("NUM"), QStringLiteral("COUNT"), QStringLiteral("AMOUNT")},
                            {{"a", 1, 2, 5}, {"b", 2, 2, 7}, {"c", 1, 1, 4}});
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Group& group = report.addGroup(QStringLiteral("g"), QStringLiteral("gh"), QStringLiteral("gf"));
    group.footer().setHeight(9);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    addField(detail, QStringLiteral("name"), QStringLiteral("NAME"));
    // No reset group, so the subtotal runs over all rows: 5, then 5 + 7 = 12, then 12 + 4 = 16.
    auto& subtotal = detail.add<DBCalc>(QStringLiteral("subtotal"));
    subtotal.setDataField(QStringLiteral("AMOUNT"));
    subtotal.setGeometry(100, 0, 30, kLine);
    detail.setBeforePrint([&](Band&) {
        // Shown only where NUM equals COUNT, on rows b and c, giving 12 and 16.
        subtotal.setVisible(pipeline.value(QStringLiteral("NUM")) == pipeline.value(QStringLiteral("COUNT")));
    });
    group.footer().setBeforePrint([&](Band& band) {
        // The footer prints after the last row, so it sees "c" and takes 1.68 mm in place of its
        // design height of 9.
        band.setHeight(pipeline.value(QStringLiteral("NAME")) == QVariant("c") ? 1.68 : 5.03);
    });
    addLabel(report.addBand(BandKind::Summary, QStringLiteral("summary"), kLine), QStringLiteral("end"),
             QStringLiteral("END"));

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    EXPECT_EQ(textsOf(page, QStringLiteral("subtotal")), (QStringList{"12", "16"}));
    EXPECT_NEAR(*topOf(page, QStringLiteral("subtotal"), QStringLiteral("12")), kBodyTop + kLine, 1e-9);
    // The footer saw the last row ("c") and took 1.68 mm.
    EXPECT_NEAR(*topOf(page, QStringLiteral("end"), QStringLiteral("END")), kBodyTop + 3 * kLine + 1.68, 1e-9);
    // After the run the pipeline stands on its last row.
    EXPECT_EQ(pipeline.value(QStringLiteral("NAME")), QVariant("c"));
}

TEST(RunTimeChanges, PositionsSetInInchesLandInMillimetres)
{
    Report report;
    addPageFrame(report);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    Label& code = addLabel(detail, QStringLiteral("code"), QStringLiteral("CODE"));
    // 3.5158 in × 25.4 = 89.30132 mm, inside the 0.005 tolerance of 89.30.
    code.setLeft(mmFromInches(3.5158));

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    EXPECT_NEAR(page.find(QStringLiteral("code"))->bounds().left() - kMargin, 89.30, 0.005);
}

TEST(TextLayout, WrappedTextStretchesItsBandAndAutoSizeFollowsAlignment)
{
    const QString longText = QStringLiteral("uma descrição longa que não cabe numa linha de quarenta milímetros");
    MemoryPipeline pipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("TEXT")},
                            {{"first", longText}, {"second", "curta"}});
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), 3.704);
    detail.setGrowsWithContent(true);
    auto& text = addField(detail, QStringLiteral("text"), QStringLiteral("TEXT"));
    // 40 mm wide with word wrap and stretch, so the long text wraps and the band grows to hold it.
    text.setGeometry(0, 0, 40, 3.704);
    text.setWordWrap(true);
    text.setStretch(true);
    Label& right = addLabel(detail, QStringLiteral("right"), QStringLiteral("Empresa:"), 100);
    right.setAlignment(HAlign::Right);
    right.setAutoSize(true);

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    const TextItem* wrapped = page.find(QStringLiteral("text"))->asText();
    ASSERT_NE(wrapped, nullptr);
    EXPECT_GE(wrapped->lines.size(), 2);
    // Joining the lines with spaces gives back the text, so wrapping splits only at spaces and
    // loses no word.
    EXPECT_EQ(wrapped->lines.join(QLatin1Char(' ')), longText);
    const double grown = wrapped->lines.size() * wrapped->lineHeightMm;
    // The second row starts below the grown first band: lines times line height.
    EXPECT_NEAR(*topOf(page, QStringLiteral("text"), QStringLiteral("curta")), kBodyTop + grown, 1e-9);
    // Right-aligned and sized to its text: the right edge stays at 160 mm.
    const QRectF label = page.find(QStringLiteral("right"))->bounds();
    // The label is placed at 100 mm with the fixture's default width, giving a right edge at 160
    // mm; auto-size shrinks it leftward and keeps that edge.
    EXPECT_NEAR(label.right() - kMargin, 160, 1e-9);
    EXPECT_LT(label.width(), 20);
}

TEST(TextLayout, AlternatingFillBehindEverySecondDetailLine)
{
    MemoryPipeline pipeline = namedRows(4);
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    detail.setAlternateFill(QColor(Qt::lightGray));
    addField(detail, QStringLiteral("name"), QStringLiteral("NAME"));

    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    std::vector<double> filledTops;
    for (const DrawItem& item : page.items) {
        if (const auto* box = std::get_if<BoxItem>(&item.shape)) {
            // Each fill spans the page width less both margins: 215.9 - 2 × 6.35 = 203.2 mm.
            EXPECT_NEAR(box->rect.width(), 215.9 - 2 * kMargin, 1e-9);
            filledTops.push_back(box->rect.top());
        }
    }
    // Every BoxItem on the page is counted, and the test expects only the two fills, behind rows 2
    // and 4.
    ASSERT_EQ(filledTops.size(), 2u);
    EXPECT_NEAR(filledTops[0], kBodyTop + kLine, 1e-9);
    EXPECT_NEAR(filledTops[1], kBodyTop + 3 * kLine, 1e-9);
}

TEST(Data, AFieldTheDataDoesNotHaveIsAnError)
{
    MemoryPipeline pipeline = namedRows(1);
    Report report;
    report.setPipeline(&pipeline);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("x"),
             QStringLiteral("MISSING"));
    EXPECT_THROW(fixedClockGenerator().generate(report), ReportError);

    Report grouped;
    grouped.setPipeline(&pipeline);
    grouped.addGroup(QStringLiteral("g"), QStringLiteral("h"), QStringLiteral("f")).setBreakField(QStringLiteral("NOPE"));
    // An unknown break field also fails at generate, even with no field bound to it.
    EXPECT_THROW(fixedClockGenerator().generate(grouped), ReportError);
}

TEST(Data, AMainReportWithoutRowsStillGivesAPageWithItsFrame)
{
    MemoryPipeline pipeline = namedRows(0);
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
             QStringLiteral("NAME"));

    const PageModel model = fixedClockGenerator().generate(report);

    // With zero rows the main report still gives one page with its header and footer but no
    // detail.
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_TRUE(model.pages[0].find(QStringLiteral("title")));
    EXPECT_TRUE(model.pages[0].find(QStringLiteral("pageNo")));
    EXPECT_FALSE(model.pages[0].find(QStringLiteral("name")));
}

TEST(Data, DumpIsAReadableTextOfThePage)
{
    Report report;
    addPageFrame(report);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    auto& rule = detail.add<Line>(QStringLiteral("rule"));
    rule.setGeometry(0, 0, 100, 1);
    rule.setStyle(LineStyle::Dotted);

    const QString dump = fixedClockGenerator().generate(report).dump();

    // The dump opens with each page's number and size in millimetres to two decimals.
    EXPECT_TRUE(dump.startsWith(QStringLiteral("page 1 215.90x279.40\n"))) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("text title @(6.35,6.35 60.00x5.00) Arial 8 left #000000 \"TITLE\"")))
        << dump.toStdString();
    // Line endpoints are page coordinates: the rule's 0 and 100 mm become 6.35 and 106.35 once the
    // margin is added.
    EXPECT_TRUE(dump.contains(QStringLiteral("line rule (6.35,16.48)-(106.35,16.48) 0.75pt dotted #000000")))
        << dump.toStdString();
}

} // namespace
