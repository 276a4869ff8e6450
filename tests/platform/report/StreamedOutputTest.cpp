// A run without a preview hands each page to its device as soon as the page
// is cut: the pages leave while the report still runs, the PDF is the one
// the whole page model gives, a run that fails half-way leaves the previous
// file as it was, and a print job's passes (the count for the print dialog,
// the pages) show one print moment.
#include "ReportFixtures.h"
#include "ToolOutput.h"

#include "platform/report/PageSink.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"

#include "ModalDriver.h"
#include "Skip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <numeric>

using namespace zepra::report;
using namespace zepra::report::test;

namespace {

// Records where the run stood (the pipeline's row, from 0) when each page
// arrived.
class ArrivalRecorder final : public PageSink {
public:
    explicit ArrivalRecorder(const Pipeline& rows)
        : m_rows(rows)
    {
    }
    void addPage(Page page) override
    {
        rowsAtArrival.push_back(m_rows.position());
        numbers.push_back(page.number);
    }
    std::vector<int> rowsAtArrival;
    std::vector<int> numbers;

private:
    const Pipeline& m_rows;
};

// Rows keyed by group: KEY "A" for the first count, "B" for the next...
MemoryPipeline groupedRows(const std::vector<int>& counts)
{
    std::vector<std::pair<QString, QVariant>> data;
    QChar key = QLatin1Char('A');
    for (const int count : counts) {
        for (int i = 0; i < count; ++i)
            data.emplace_back(QString(key), QVariant(int(data.size()) + 1));
        key = QChar(key.unicode() + 1);
    }
    return MemoryPipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                          rows(data));
}

// The page frame, a 5 mm group header and footer per KEY (kept together
// when asked, the header repeated on further pages), a 5 mm detail line
// with alternating fill, and the sum of AMOUNT in the summary.
void buildGroupedReport(Report& report, Pipeline& data, bool keepTogether)
{
    addPageFrame(report);
    report.setPipeline(&data);
    Group& group = report.addGroup(QStringLiteral("byKey"), QStringLiteral("keyHeader"), QStringLiteral("keyFooter"));
    group.setBreakField(QStringLiteral("KEY"));
    group.setKeepTogether(keepTogether);
    group.setReprintHeaderOnSubsequentPages(true);
    group.header().setHeight(kLine);
    addField(group.header(), QStringLiteral("key"), QStringLiteral("KEY"));
    group.footer().setHeight(kLine);
    addLabel(group.footer(), QStringLiteral("keyEnd"), QStringLiteral("END OF GROUP"));
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    detail.setAlternateFill(QColor(Qt::lightGray));
    addField(detail, QStringLiteral("name"), QStringLiteral("NAME"));
    addField(detail, QStringLiteral("amount"), QStringLiteral("AMOUNT"), 100).setAlignment(HAlign::Right);
    Band& summary = report.addBand(BandKind::Summary, QStringLiteral("summary"), kLine);
    auto& total = summary.add<DBCalc>(QStringLiteral("total"));
    total.setDataField(QStringLiteral("AMOUNT"));
    total.setGeometry(100, 0, 60, kLine);
    total.setFont(FontSpec::arial(8, true));
    total.setAlignment(HAlign::Right);
}

struct ArrivalCase {
    const char* name;
    std::vector<int> groupSizes;
    bool keepTogether;
    std::vector<int> rowsAtArrival;
};

void PrintTo(const ArrivalCase& c, std::ostream* os)
{
    *os << c.name;
}

class PageArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(PageArrival, APageLeavesAsSoonAsWhatFollowsCannotChangeIt)
{
    const ArrivalCase& c = GetParam();
    MemoryPipeline data = groupedRows(c.groupSizes);
    Report report;
    buildGroupedReport(report, data, c.keepTogether);
    ArrivalRecorder recorder(data);

    const int pages = fixedClockGenerator().generate(report, recorder);

    EXPECT_EQ(recorder.rowsAtArrival, c.rowsAtArrival);
    EXPECT_EQ(pages, int(c.rowsAtArrival.size()));
    std::vector<int> expectedNumbers(c.rowsAtArrival.size());
    std::iota(expectedNumbers.begin(), expectedNumbers.end(), 1);
    EXPECT_EQ(recorder.numbers, expectedNumbers);
    // The same pages as the whole page model, in the same order.
    EXPECT_EQ(fixedClockGenerator().generate(report).pageCount(), pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageArrival,
    ::testing::Values(
        // 50 lines a page: header and 49 lines fill page 1, so it leaves
        // when line 50 (row 49) does not fit; page 2 (the repeated header
        // and 49 lines) when row 98 does not; the last at the end.
        ArrivalCase{"one_long_group", {120}, false, {49, 98, 119}},
        // The same when the group is to be kept together: taller than a
        // page, it stays where it starts, and that is known as soon as the
        // part laid out is taller than a page, not at its end.
        ArrivalCase{"kept_together_but_taller_than_a_page", {120}, true, {49, 98, 119}},
        // A group of 40 (210 mm with header and footer) leaves 41.7 mm; the
        // next group of 30 fits on an empty page, so where it goes is known
        // only when its footer has been laid out, on its last row (69).
        ArrivalCase{"kept_together_waits_for_the_end_of_the_group", {40, 30, 5}, true, {69, 74}}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });

class StreamedPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"pdftotext", "pdfinfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                ZEPRA_SKIP(tool << " is not installed (poppler-utils)");
        }
        ASSERT_TRUE(dir.isValid());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // pdfinfo's page count and page size lines.
    static QStringList pageInfo(const QString& file)
    {
        const auto info = zepra::test::toolOutput(QStringLiteral("pdfinfo"), {file});
        if (!info)
            return {};
        QStringList lines;
        for (const QString& line : info->split(QLatin1Char('\n'))) {
            if (line.startsWith(QStringLiteral("Pages:")) || line.startsWith(QStringLiteral("Page size:")))
                lines.append(line);
        }
        return lines;
    }

    static std::optional<QString> pageText(const QString& file, int page)
    {
        const QString n = QString::number(page);
        return zepra::test::toolOutput(QStringLiteral("pdftotext"),
                       {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")});
    }

    QTemporaryDir dir;
};

TEST_F(StreamedPdf, HoldsTheTextOfThePdfPaintedFromTheWholePageModelPageByPage)
{
    // Groups of 40, 30, 75 and 12 lines kept together, with repeated headers
    // and alternating fill: five pages, two of them begun by a group that
    // did not fit and one by a group running on.
    MemoryPipeline data = groupedRows({40, 30, 75, 12});
    Report report;
    buildGroupedReport(report, data, true);

    writePdf(report, path(QStringLiteral("streamed.pdf")), QStringLiteral("CTB"), fixedClockGenerator());
    const PageModel model = fixedClockGenerator().generate(report);
    writePdf(model, path(QStringLiteral("model.pdf")), QStringLiteral("CTB"));

    ASSERT_GE(model.pageCount(), 4);
    const QStringList info = pageInfo(path(QStringLiteral("streamed.pdf")));
    ASSERT_EQ(info.size(), 2) << info.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(info, pageInfo(path(QStringLiteral("model.pdf"))));
    EXPECT_EQ(info.front().split(QLatin1Char(' '), Qt::SkipEmptyParts).last(), QString::number(model.pageCount()));
    for (int page = 1; page <= model.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const auto streamed = pageText(path(QStringLiteral("streamed.pdf")), page);
        const auto whole = pageText(path(QStringLiteral("model.pdf")), page);
        ASSERT_TRUE(streamed && whole);
        EXPECT_EQ(*streamed, *whole);
        // Each page's own footer, and no page empty.
        EXPECT_TRUE(streamed->contains(QStringLiteral("31/01/2025 08:05"))) << streamed->toStdString();
        EXPECT_TRUE(streamed->contains(QStringLiteral("row "))) << streamed->toStdString();
    }
    // The total of 1..157, by hand: 157 * 158 / 2.
    const auto last = pageText(path(QStringLiteral("streamed.pdf")), model.pageCount());
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->contains(QStringLiteral("12403"))) << last->toStdString();
    EXPECT_TRUE(last->contains(QStringLiteral("row 157"))) << last->toStdString();
}

TEST_F(StreamedPdf, ARunThatFailsHalfWayLeavesThePreviousFileAsItWas)
{
    // Row 130 has a text where the sum needs a number: the run fails on
    // page 3, after two pages were painted.
    std::vector<std::pair<QString, QVariant>> keysAndAmounts;
    for (int row = 0; row < 150; ++row)
        keysAndAmounts.emplace_back(QStringLiteral("A"), row == 129 ? QVariant(QStringLiteral("not a number")) : QVariant(row + 1));
    MemoryPipeline data(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                        rows(keysAndAmounts));
    Report report;
    buildGroupedReport(report, data, false);
    const QString file = path(QStringLiteral("report.pdf"));
    {
        QFile previous(file);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("the previous report");
    }

    EXPECT_THROW(writePdf(report, file, QStringLiteral("CTB"), fixedClockGenerator()), ReportError);

    QFile previous(file);
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(previous.readAll(), QByteArray("the previous report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

TEST(StreamedPrinting, ThePrintDialogOffersThePagesAPassOfTheirOwnCounted)
{
    // Three pages; the dialog needs their number before the pages are
    // painted one by one, and a cancel prints nothing.
    MemoryPipeline data = groupedRows({120});
    Report report;
    buildGroupedReport(report, data, false);
    int generations = 0;
    report.setBeforePrint([&generations](Report&) { ++generations; });
    report.setDeviceType(DeviceType::Printer);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    report.device().printToFileName = dir.filePath(QStringLiteral("printed.pdf"));
    int lastPageOffered = 0;
    int generationsBeforeTheDialog = 0;
    zepra::test::whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        generationsBeforeTheDialog = generations;
        if (auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to")))
            lastPageOffered = to->maximum();
        dialog->reject();
    });

    EXPECT_FALSE(printReport(report, {}, fixedClockGenerator()));

    EXPECT_EQ(generationsBeforeTheDialog, 1);
    EXPECT_EQ(lastPageOffered, 3);
    EXPECT_EQ(generations, 1);
    EXPECT_FALSE(QFile::exists(report.device().printToFileName));
}

TEST(StreamedPrinting, EveryPassOfOneJobShowsTheMomentItsClockGaveOnce)
{
    Report report;
    addPageFrame(report);
    int reads = 0;
    QDateTime now(QDate(2025, 1, 31), QTime(23, 58));
    const ReportGenerator generator([&] {
        ++reads;
        now = now.addSecs(60);
        return now;
    });

    const ReportGenerator job = generator.frozen();
    const PageModel counted = job.generate(report);
    const PageModel printed = job.generate(report);

    EXPECT_EQ(reads, 1);
    EXPECT_EQ(counted.pages.at(0).find(QStringLiteral("printedAt"))->text(), QStringLiteral("31/01/2025 23:59"));
    EXPECT_EQ(printed.pages.at(0).find(QStringLiteral("printedAt"))->text(), QStringLiteral("31/01/2025 23:59"));
    // The generator it came from still reads its clock each time.
    EXPECT_EQ(generator.generate(report).pages.at(0).find(QStringLiteral("printedAt"))->text(),
              QStringLiteral("01/02/2025 00:00"));
}

} // namespace
