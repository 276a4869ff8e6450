// End to end through the devices: a framed landscape statement written by
// the "PDFFile" device and by the printer into a file, read back with the
// poppler tools (text, page size, fonts) and rendered to a PNG.
#include "FrameLayouts.h"
#include "ReportFixtures.h"
#include "ToolOutput.h"

#include "platform/report/ReportOutput.h"
#include "platform/report/Units.h"

#include "Skip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace zepra::report;
using namespace zepra::report::test;
using zepra::forms::PageFrame;
using zepra::forms::PageFrameTexts;

namespace {

// A ruled table of 70 lines in the statement's frame: a heading between two
// rules repeated on every page, lines with alternating fill and a dotted
// rule, and a total; two landscape pages.
class FramedStatement {
public:
    // The frame is given a blue 120x48 logo. The render test samples inside the logo box and
    // expects blue to dominate.
    FramedStatement()
        : frame(report, landscapeStatementFrame(), [] {
            QImage logo(120, 48, QImage::Format_RGB32);
            logo.fill(QColor(30, 90, 160));
            return logo;
        })
    {
        report.setName(QStringLiteral("ppReport"));
        report.setFormatSettings(FormatSettings::brazilian());
        report.setPipeline(&data);
        // Only the first three frame texts are given here; the rest keep their default values.
        report.setBeforePrint([this](Report&) {
            frame.fill(PageFrameTexts{QStringLiteral("( 01) EMPRESA MODELO LTDA"),
                                      QStringLiteral("01/01/2025 a 31/01/2025"), QStringLiteral("zepra_user")});
        });
        // The heading rules span this width, so they run the whole printable width.
        const double width = report.printableWidthMm();

        Group& table = report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ppGroupHeaderBand1"),
                                       QStringLiteral("ppGroupFooterBand1"));
        // Reprinting the header is what makes "DEMONSTRATIVO DE DESPESAS" appear once per page.
        // The PDF test expects it exactly twice.
        table.setReprintHeaderOnSubsequentPages(true);
        Band& heading = table.header();
        // The band is 10.32 mm high, so both rules (at 5.0 and 9.8) fall inside it.
        heading.setHeight(10.32);
        Label& title = addLabel(heading, QStringLiteral("ppLabelTitle"), QStringLiteral("DEMONSTRATIVO DE DESPESAS"));
        title.setFont(FontSpec::arial(8, true));
        for (const auto& [name, top] : {std::pair{QStringLiteral("ppLineTop"), 5.0}, {QStringLiteral("ppLineBottom"), 9.8}}) {
            auto& rule = heading.add<Line>(name);
            rule.setGeometry(0, top, width, 0.3);
        }
        Label& account = addLabel(heading, QStringLiteral("ppLblDescricaoConta"), QStringLiteral("Conta Contábil"), 13.27, 5.6);
        account.setFont(FontSpec::arial(7, true));
        Label& amountHeading = addLabel(heading, QStringLiteral("ppLblValorDespesa"), QStringLiteral("Sado"), 200, 5.6);
        amountHeading.setFont(FontSpec::arial(7, true));
        amountHeading.setAlignment(HAlign::Right);

        // The detail band is 3.97 mm high, and every other line gets the light grey fill.
        Band& detail = report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 3.97);
        detail.setAlternateFill(QColor(Qt::lightGray));
        DBText& name = addField(detail, QStringLiteral("ppDBTextDescricaoConta"), QStringLiteral("NAME"), 13.27);
        name.setFont(FontSpec::arial(7));
        DBText& amount = addField(detail, QStringLiteral("ppDBTextValor"), QStringLiteral("AMOUNT"), 200);
        amount.setFont(FontSpec::arial(7));
        amount.setAlignment(HAlign::Right);
        // With the Brazilian settings, this format is expected to print as "70,00" and "2.485,00":
        // a comma for decimals and a dot for thousands.
        amount.setDisplayFormat(QStringLiteral("##,#0.00"));
        auto& dotted = detail.add<Line>(QStringLiteral("ppLine2"));
        // The dotted rule runs from 135 to 260 mm at 3.5 mm, just inside the 3.97 mm band.
        dotted.setGeometry(135, 3.5, 125, 0.3);
        dotted.setStyle(LineStyle::Dotted);
        dotted.setColour(QColor(Qt::gray));

        Band& summary = report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 4.23);
        addLabel(summary, QStringLiteral("ppLabelTotal"), QStringLiteral("TOTAL")).setFont(FontSpec::arial(7, true));
        auto& total = summary.add<DBCalc>(QStringLiteral("ppDBCalcValor"));
        total.setDataField(QStringLiteral("AMOUNT"));
        total.setDisplayFormat(QStringLiteral("##,#0.00"));
        total.setFont(FontSpec::arial(7, true));
        total.setAlignment(HAlign::Right);
        // The total uses the same x (200) and width as the amount column, so right alignment puts
        // it under the values.
        total.setGeometry(200, 0, 60, 4.23);
    }

    // This many rows makes the two landscape pages that the PDF test counts.
    MemoryPipeline data = namedRows(70);
    Report report;
    PageFrame frame;
};

class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole fixture is skipped if any of the four poppler tools is missing, since every
        // test reads its output through them.
        for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                ZEPRA_SKIP(tool << " is not installed (poppler-utils)");
        }
        ASSERT_TRUE(dir.isValid());
        // Keep what was written for a look by eye when asked to.
        const QString keep = qEnvironmentVariable("ZEPRA_REPORT_ARTIFACTS");
        // When ZEPRA_REPORT_ARTIFACTS is set, files go there and outlive the test. Otherwise they
        // go in the temporary directory, which is removed with the fixture.
        folder = keep.isEmpty() ? dir.path() : keep;
        // This creates the override folder if it does not exist yet.
        QDir().mkpath(folder);
    }

    QString path(const QString& name) const { return QDir(folder).filePath(name); }

    QTemporaryDir dir;
    QString folder;
};

TEST_F(ReportPdf, PdfFileDeviceWritesSelectableTextOnALandscapeA4Page)
{
    FramedStatement statement;
    // The device is picked through the name lookup, not the enum used by the other tests.
    statement.report.setDeviceType(*deviceTypeFromName(u"PDFFile"));
    statement.report.device().outputFileName = path(QStringLiteral("statement.pdf"));
    statement.report.device().showPrintDialog = false;

    // The fixed clock is what makes "31/01/2025 08:05" appear in the extracted text.
    ASSERT_TRUE(printReport(statement.report, {}, fixedClockGenerator()));

    const auto info = zepra::test::toolOutput(QStringLiteral("pdfinfo"), {path(QStringLiteral("statement.pdf"))});
    ASSERT_TRUE(info);
    // The trailing \n keeps a count such as 20 from matching 2.
    EXPECT_TRUE(info->contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info->toStdString();
    // The letter layout on the paper the files are filed on.
    EXPECT_TRUE(info->contains(QStringLiteral("842 x 595 pts (A4)"))) << info->toStdString();

    // `-layout` keeps each line's columns together, and "-" sends the text to standard output.
    const auto text = zepra::test::toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path(QStringLiteral("statement.pdf")),
                                                        QStringLiteral("-")});
    ASSERT_TRUE(text);
    for (const QString& expected :
         {QStringLiteral("Demonstrativo do Resultado do Exercício"), QStringLiteral("CTB003"),
          QStringLiteral("( 01) EMPRESA MODELO LTDA"), QStringLiteral("01/01/2025 a 31/01/2025"),
          QStringLiteral("Quebrar por Objeto de Custo"), QStringLiteral("MORLAINE Software"),
          QStringLiteral("zepra_user"), QStringLiteral("Emissão:"), QStringLiteral("31/01/2025 08:05"),
          QStringLiteral("Conta Contábil"), QStringLiteral("row 70"), QStringLiteral("70,00"),
          QStringLiteral("2.485,00")})
        EXPECT_TRUE(text->contains(expected)) << "missing " << expected.toStdString() << " in\n" << text->toStdString();
    // The heading repeats on the second page; each page has its number.
    EXPECT_EQ(text->count(QStringLiteral("DEMONSTRATIVO DE DESPESAS")), 2);
    // Each page carries its own footer label, so there is one "Página:" per page.
    EXPECT_EQ(text->count(QStringLiteral("Página:")), 2);

    const auto fonts = zepra::test::toolOutput(QStringLiteral("pdffonts"), {path(QStringLiteral("statement.pdf"))});
    ASSERT_TRUE(fonts);
    EXPECT_TRUE(fonts->contains(QStringLiteral("LiberationSans"))) << fonts->toStdString();
    // The first two lines of pdffonts output are its column header and dashes, so they are
    // skipped.
    for (const QString& line : fonts->split(QLatin1Char('\n')).mid(2)) {
        // Blank lines, such as the trailing one, are skipped.
        if (line.trimmed().isEmpty())
            continue;
        // Columns after the encoding: embedded, subset, unicode map.
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral("Identity-H\\s+yes\\s+\\w+\\s+yes"))))
            << "font not embedded with a unicode map: " << line.toStdString();
    }
}

TEST_F(ReportPdf, RenderedPageShowsTheRuledFrame)
{
    FramedStatement statement;
    statement.report.setDeviceType(DeviceType::PdfFile);
    statement.report.device().outputFileName = path(QStringLiteral("statement.pdf"));
    ASSERT_TRUE(printReport(statement.report, {}, fixedClockGenerator()));
    // This renders only page 1 at 100 dpi into one file, read back next as page1.png.
    ASSERT_TRUE(zepra::test::toolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                                 QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), QStringLiteral("-singlefile"),
                                                 path(QStringLiteral("statement.pdf")), path(QStringLiteral("page1"))}));

    const QImage page(path(QStringLiteral("page1.png")));
    ASSERT_FALSE(page.isNull());
    // A4 landscape, 842 x 595 points, at 100 dpi.
    EXPECT_EQ(page.width(), 1170);
    // 842 pt / 72 x 100 = 1169.4 and 595 pt / 72 x 100 = 826.4, checked here as 1170 x 827 pixels.
    EXPECT_EQ(page.height(), 827);
    // The letter page (279.4 x 215.9 mm) scaled to the paper's height and
    // centred across it.
    const double scale = 210.0 / 215.9;
    // The scale is 210 / 215.9 = 0.9727, so the page is 271.76 mm wide on 297 mm paper, leaving a
    // 12.62 mm band on each side.
    const double left = (297.0 - 279.4 * scale) / 2;
    const auto pxX = [&](double mm) { return int(pixelsFromMm(left + mm * scale, 100)); };
    // No vertical offset is added, because the scaled page fills the paper's height.
    const auto pxY = [&](double mm) { return int(pixelsFromMm(mm * scale, 100)); };
    const auto dark = [&](double xMm, double yMm) {
        // The darkest pixel near the point, for rules a pixel thin.
        int darkest = 255;
        // The point and the pixels above and below it are sampled, so a one-pixel rule still
        // counts if rounding lands beside it.
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(darkest, qGray(page.pixel(pxX(xMm), pxY(yMm) + dy)));
        // A grey level under 100 counts as drawn.
        return darkest < 100;
    };
    const double m = 6.35;
    // The header rule from 2.65 mm, 263.44 mm long, and the footer rule.
    for (double x = m + 4; x < m + 2.65 + 263.44 - 2; x += 20) {
        // The 0.13 mm is about half the 0.75 pt pen (0.1323), aiming at the rule's centre.
        EXPECT_TRUE(dark(x, m + 20.638 + 0.13)) << "header rule at x=" << x;
        EXPECT_TRUE(dark(x, 215.9 - m - 4.498 + 0.13)) << "footer rule at x=" << x;
    }
    // Nothing drawn outside the margins.
    EXPECT_EQ(qGray(page.pixel(pxX(2), pxY(100))), 255);
    EXPECT_EQ(qGray(page.pixel(pxX(277), pxY(100))), 255);
    // Nor on the paper's bands beside the scaled page.
    EXPECT_EQ(qGray(page.pixel(int(pixelsFromMm(left / 2, 100)), pxY(100))), 255);
    // The logo's blue fills its box; the code box is light grey.
    const QColor logo = page.pixelColor(pxX(m + 2.65 + 25), pxY(m + 10));
    // Only blue is required to dominate, by more than 60, which allows for anti-aliasing.
    EXPECT_GT(logo.blue(), logo.red() + 60);
    // The sample is taken 1 mm inside the code box's right edge.
    const QColor codeBox = page.pixelColor(pxX(m + 266.7 - 0.529 - 1), pxY(m + 30.43 + 0.5));
    // A tolerance of 12 on red and green allows the rendered grey to differ slightly from 201.
    EXPECT_NEAR(codeBox.red(), 201, 12);
    EXPECT_NEAR(codeBox.green(), 201, 12);
}

TEST_F(ReportPdf, PrinterDeviceWithoutDialogPrintsIntoTheOutputFile)
{
    FramedStatement statement;
    statement.report.setDeviceType(DeviceType::Printer);
    statement.report.device().showPrintDialog = false;
    // The printer is pointed at its own file, while outputFileName names a different one.
    statement.report.device().printToFileName = path(QStringLiteral("printed.pdf"));
    statement.report.device().outputFileName = path(QStringLiteral("exported-earlier.pdf"));

    ASSERT_TRUE(printReport(statement.report, {}, fixedClockGenerator()));

    const auto text = zepra::test::toolOutput(QStringLiteral("pdftotext"), {path(QStringLiteral("printed.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QStringLiteral("CTB003")));
    EXPECT_TRUE(text->contains(QStringLiteral("row 70")));
    // The PDF device's file is not the printer's.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("exported-earlier.pdf"))));
}

// Each of three bad setups must raise ReportError: a folder that does not exist, an empty file
// name, and the Screen device.
TEST_F(ReportPdf, FailuresToWriteAreReportedNotSwallowed)
{
    FramedStatement statement;
    statement.report.setDeviceType(DeviceType::PdfFile);
    // The folder "no/such/folder" does not exist, so writing must fail with ReportError.
    statement.report.device().outputFileName = path(QStringLiteral("no/such/folder/x.pdf"));
    EXPECT_THROW(printReport(statement.report), ReportError);
    statement.report.device().outputFileName.clear();
    EXPECT_THROW(printReport(statement.report), ReportError);
    // `printReport` is expected to refuse the Screen device as well.
    statement.report.setDeviceType(DeviceType::Screen);
    EXPECT_THROW(printReport(statement.report), ReportError);
}

} // namespace
