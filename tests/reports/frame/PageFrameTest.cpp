// The page frame on the page model: where its elements land, what they
// print, and the logo rule.
#include "FrameLayouts.h"
#include "ReportFixtures.h"

#include "platform/report/Report.h"
#include "platform/report/Units.h"

#include <gtest/gtest.h>

using namespace zepra::report;
using namespace zepra::report::test;
using zepra::forms::PageFrame;
using zepra::forms::PageFrameTexts;

namespace {

QImage redLogo()
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    return logo;
}

// A report in the frame whose before-print event fills it, as the report
// windows do; 120 detail lines run onto a second page.
class FrameFixture {
public:
    // The frame is built from `report` in the initializer list, which works because `data` and
    // `report` are declared before `frame` and so already exist. The before-print lambda captures
    // `this`, so the callback refers to this fixture object for as long as the report runs.
    explicit FrameFixture(const zepra::forms::PageFrameLayout& layout, PageFrame::LogoProvider logo)
        : frame(report, layout, std::move(logo))
    {
        // The issue moments these tests expect, such as "31/01/2025 08:05", are written day first.
        report.setFormatSettings(FormatSettings::brazilian());
        report.setPipeline(&data);
        // The detail field's source is "name". The last test finds the body's items by that source
        // to check that they stay above the footer rule.
        addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
                 QStringLiteral("NAME"));
        // The frame is refilled on every generation. `++generations` gives a different user text
        // each run ("usuario1", then "usuario2"), which shows the texts are rewritten, not kept.
        // `momento` and `lidoEm` are read only when the callback runs, so a test can change them
        // between generations.
        report.setBeforePrint([this](Report&) {
            frame.fill(PageFrameTexts{QStringLiteral("( 01) EMPRESA MODELO"), QStringLiteral("01/01/2025 a 31/01/2025"),
                                      QStringLiteral("usuario%1").arg(++generations), momento, lidoEm});
        });
    }

    // The fixed clock keeps the printed issue moment the same on every run, so its text can be
    // compared exactly.
    PageModel generate() { return fixedClockGenerator().generate(report); }

    // The first test asserts that these rows give exactly two pages, so every per-page check runs
    // on a page that follows a break.
    MemoryPipeline data = namedRows(60);
    Report report;
    PageFrame frame;
    // This counter is bumped by the before-print callback, so it also counts generations.
    int generations = 0;
    QDateTime momento; // none unless a test sets it
    QString lidoEm;    // likewise
};

// A missing item gives an empty rectangle, so the test fails on a coordinate comparison instead of
// dereferencing null.
QRectF boundsOf(const Page& page, const QString& name)
{
    const DrawItem* item = page.find(name);
    return item ? item->bounds() : QRectF();
}

QString textOf(const Page& page, const QString& name)
{
    const DrawItem* item = page.find(name);
    return item ? item->text() : QStringLiteral("<none>");
}

TEST(PageFrame, LandscapeStatementFramePlacesItsElements)
{
    // This counts calls to the logo provider across the whole generation, both pages included.
    int fetches = 0;
    FrameFixture f(landscapeStatementFrame(), [&fetches] {
        ++fetches;
        return redLogo();
    });
    // The option is set before generating, so the drawn checkbox must come out checked on every
    // page.
    f.frame.optionCheckBox()->setChecked(true);
    const PageModel model = f.generate();

    ASSERT_EQ(model.pageCount(), 2);
    // Every expected position is offset by m. For example, the title's right edge is 6.35 + 266.7
    // - 0.529 = 272.521.
    const double m = 6.35;
    for (const Page& page : model.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.sizeMm, QSizeF(279.4, 215.9));
        // Logo top left, stretched to its box.
        const auto* logo = std::get_if<ImageItem>(&page.find(QStringLiteral("ppImage1"))->shape);
        ASSERT_NE(logo, nullptr);
        EXPECT_NEAR(logo->rect.left(), m + 2.65, 1e-6);
        // The logo box's size is fixed by the layout, not by the 40x20 image, because it is
        // stretched without keeping the aspect ratio.
        EXPECT_NEAR(logo->rect.width(), 51.858, 1e-6);
        EXPECT_NEAR(logo->rect.height(), 20.373, 1e-6);
        EXPECT_TRUE(logo->stretch);
        EXPECT_FALSE(logo->keepAspectRatio);
        // Title right-aligned at the printable edge, its foot on the logo's.
        const QRectF title = boundsOf(page, QStringLiteral("ppLabel3"));
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel3")), QStringLiteral("Demonstrativo do Resultado do Exercício"));
        EXPECT_NEAR(title.right(), m + 266.7 - 0.529, 1e-6);
        // The title's bottom lines up with the logo's: both sit at m + 20.373.
        EXPECT_NEAR(title.bottom(), m + 20.373, 1e-6);
        EXPECT_EQ(page.find(QStringLiteral("ppLabel3"))->asText()->font, FontSpec::arial(14, true));
        // The header rule.
        const auto* rule = std::get_if<LineItem>(&page.find(QStringLiteral("ppLine4"))->shape);
        ASSERT_NE(rule, nullptr);
        EXPECT_NEAR(rule->line.x1(), m + 2.65, 1e-6);
        EXPECT_NEAR(rule->line.length(), 263.44, 1e-6);
        // The rule's y is its top plus half the 0.75 pt pen in mm, which is 0.2646 / 2 = 0.1323.
        // So y1 = 6.35 + 20.638 + 0.1323 = 27.120.
        EXPECT_NEAR(rule->line.y1(), m + 20.638 + mmFromPoints(0.75) / 2, 1e-6);
        // Company and date lines: captions end where the values begin.
        EXPECT_EQ(textOf(page, QStringLiteral("ppEmpresa")), QStringLiteral("( 01) EMPRESA MODELO"));
        EXPECT_EQ(textOf(page, QStringLiteral("ppDataBase")), QStringLiteral("01/01/2025 a 31/01/2025"));
        // The caption ends at 20.902 and its value starts at 21.431, leaving a 0.529 mm gap.
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppLabel7")).right(), m + 20.902, 1e-6);
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppEmpresa")).left(), m + 21.431, 1e-6);
        EXPECT_EQ(page.find(QStringLiteral("ppEmpresa"))->asText()->font, FontSpec::arial(8, false, true));
        // The period line is placed below the company line, not beside it.
        EXPECT_GT(boundsOf(page, QStringLiteral("ppDataBase")).top(), boundsOf(page, QStringLiteral("ppEmpresa")).top());
        // The option on the third line, the code box at its right end.
        const auto* check = std::get_if<CheckBoxItem>(&page.find(QStringLiteral("myCheckBoxQuebrarObjetoCusto"))->shape);
        ASSERT_NE(check, nullptr);
        EXPECT_TRUE(check->checked);
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel46")), QStringLiteral("Quebrar por Objeto de Custo"));
        // The option sits on a third line, below the date line.
        EXPECT_GT(check->rect.top(), boundsOf(page, QStringLiteral("ppDataBase")).top());
        const auto* box = std::get_if<BoxItem>(&page.find(QStringLiteral("ppShape1"))->shape);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->fill, QColor(201, 201, 201));
        EXPECT_FALSE(box->outline);
        EXPECT_NEAR(box->rect.right(), m + 266.7 - 0.529, 1e-6);
        // With the right edge at 272.521 and a width of 14.552, the code box's left edge is at
        // 257.969.
        EXPECT_NEAR(box->rect.width(), 14.552, 1e-6);
        EXPECT_LE(box->rect.bottom(), m + 35.72);
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel11")), QStringLiteral("CTB003"));
        // The code label must lie wholly inside the grey box.
        EXPECT_TRUE(box->rect.contains(boundsOf(page, QStringLiteral("ppLabel11"))));
        // This layout has no closing header rule. The balance test asserts that the portrait frame
        // does have one.
        EXPECT_FALSE(page.find(QStringLiteral("ppLine3")));

        // Footer: rule, maker, user, issue moment and the page number alone.
        const double footerTop = 215.9 - m - 4.498;
        // The footer top is 215.9 - 6.35 - 4.498 = 205.052, and each footer element below is
        // checked against it.
        const auto* footRule = std::get_if<LineItem>(&page.find(QStringLiteral("ppLine7"))->shape);
        ASSERT_NE(footRule, nullptr);
        // The footer rule is 264.23 mm long, not the header rule's 263.44.
        EXPECT_NEAR(footRule->line.length(), 264.23, 1e-6);
        EXPECT_NEAR(footRule->line.y1(), footerTop + mmFromPoints(0.75) / 2, 1e-6);
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel21")), QStringLiteral("MORLAINE Software"));
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppNomeUsuario")).left(), m + 77.788, 1e-6);
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel22")), QStringLiteral("Emissão:"));
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppLabel22")).left(), m + 169.60, 1e-6);
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppSystemVariable2")).left(), m + 182.30, 1e-6);
        EXPECT_EQ(textOf(page, QStringLiteral("ppSystemVariable2")), QStringLiteral("31/01/2025 08:05"));
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppLabel23")).left(), m + 252.68, 1e-6);
        EXPECT_EQ(textOf(page, QStringLiteral("ppLabel23")), QStringLiteral("Página:"));
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppSystemVariable1")).left(), m + 262.73, 1e-6);
        // The page number is compared per page, so page 2 must print "2" and not a copy of page
        // 1's text.
        EXPECT_EQ(textOf(page, QStringLiteral("ppSystemVariable1")), QString::number(page.number));
        // The page number sits 0.529 mm below the footer top, at 205.581.
        EXPECT_NEAR(boundsOf(page, QStringLiteral("ppSystemVariable1")).top(), footerTop + 0.529, 1e-6);
    }
    // Two pages but only one fetch: the fetched image is reused across the pages of a generation.
    EXPECT_EQ(fetches, 1);
}

TEST(PageFrame, BalanceFrameClosesItsHeaderWithASecondRuleAndHasNoOption)
{
    // An empty provider means the frame has nothing to fetch a logo from.
    FrameFixture f(portraitBalanceFrame(), {});
    const Page page = f.generate().pages.at(0);

    EXPECT_EQ(page.sizeMm, QSizeF(215.9, 279.4));
    // This layout has no option checkbox, so `optionCheckBox()` returns null here. Callers must
    // check it before using it, as only the landscape test dereferences it.
    EXPECT_EQ(f.frame.optionCheckBox(), nullptr);
    EXPECT_FALSE(page.find(QStringLiteral("myCheckBoxQuebrarObjetoCusto")));
    const auto* closing = std::get_if<LineItem>(&page.find(QStringLiteral("ppLine3"))->shape);
    ASSERT_NE(closing, nullptr);
    EXPECT_NEAR(closing->line.length(), 203.2, 1e-6);
    // The closing rule follows the same half-pen rule: 6.35 + 31.485 + 0.1323 = 37.967.
    EXPECT_NEAR(closing->line.y1(), 6.35 + 31.485 + mmFromPoints(0.75) / 2, 1e-6);
    // The code box ends the "Data Base:" line.
    const QRectF box = boundsOf(page, QStringLiteral("ppShape1"));
    EXPECT_NEAR(box.left(), 6.35 + 188.119, 1e-6);
    // The box top (26.458) is 0.53 mm above the "Data Base" value's top (26.988), so the box
    // frames that line.
    EXPECT_NEAR(box.top(), 6.35 + 26.458, 1e-6);
    EXPECT_NEAR(boundsOf(page, QStringLiteral("ppDataBase")).top(), 6.35 + 26.988, 1e-6);
    EXPECT_EQ(page.find(QStringLiteral("ppDataBase"))->asText()->font, FontSpec::arial(7, false, true));
    EXPECT_EQ(textOf(page, QStringLiteral("ppLabel4")), QStringLiteral("Data Base:"));
    // The portrait page puts "Página:" at 189.20, where the landscape page puts it at 252.68.
    EXPECT_NEAR(boundsOf(page, QStringLiteral("ppLabel23")).left(), 6.35 + 189.20, 1e-6);
    // Without a provider there is no logo, and the report prints.
    EXPECT_FALSE(page.find(QStringLiteral("ppImage1")));
}

TEST(PageFrame, TextsAreRefilledEveryGenerationAndTheLogoFetchedOnce)
{
    int fetches = 0;
    FrameFixture f(portraitBalanceFrame(), [&fetches] {
        ++fetches;
        return redLogo();
    });
    // Two generations on one frame are needed to tell refilled texts apart from fetched-once
    // state.
    const PageModel first = f.generate();
    const PageModel second = f.generate();

    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(textOf(first.pages[0], QStringLiteral("ppNomeUsuario")), QStringLiteral("usuario1"));
    EXPECT_EQ(textOf(second.pages[0], QStringLiteral("ppNomeUsuario")), QStringLiteral("usuario2"));
    EXPECT_TRUE(second.pages[0].find(QStringLiteral("ppImage1")));
    // After one successful fetch the logo's tag is 1. The hidden-logo test shows it stays 0 while
    // nothing has been fetched.
    EXPECT_EQ(f.frame.logo().tag(), 1);
}

TEST(PageFrame, AFailedLogoFetchIsSwallowedAndNotRetried)
{
    int fetches = 0;
    // The provider throws instead of returning an image, to test how a failing fetch is handled.
    FrameFixture f(portraitBalanceFrame(), [&fetches]() -> QImage {
        ++fetches;
        throw std::runtime_error("no logo today");
    });
    PageModel model;
    // The provider's exception must not escape generation.
    ASSERT_NO_THROW(model = f.generate());
    ASSERT_NO_THROW(f.generate());

    // A second generation does not call the failing provider again: one failure counts as done.
    EXPECT_EQ(fetches, 1);
    EXPECT_FALSE(model.pages[0].find(QStringLiteral("ppImage1")));
    // The other frame texts are still filled even though the logo failed.
    EXPECT_EQ(textOf(model.pages[0], QStringLiteral("ppEmpresa")), QStringLiteral("( 01) EMPRESA MODELO"));
}

TEST(PageFrame, AHiddenLogoIsNotFetchedUntilShown)
{
    int fetches = 0;
    FrameFixture f(portraitBalanceFrame(), [&fetches] {
        ++fetches;
        return redLogo();
    });
    // Hiding the logo before the first generation must stop the provider from being called at all.
    f.frame.logo().setVisible(false);
    f.generate();
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(f.frame.logo().tag(), 0);

    // Showing the logo again makes the next generation fetch it once and draw it.
    f.frame.logo().setVisible(true);
    const Page page = f.generate().pages.at(0);
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(page.find(QStringLiteral("ppImage1")));
}

} // namespace

// The database's moment the figures show, in the footer between the maker
// and the user, in both frames; nothing there while it is not known.
TEST(PageFrame, TheFooterNamesTheMomentTheFiguresShow)
{
    struct Case {
        const char* name;
        zepra::forms::PageFrameLayout layout;
    };
    // Both layouts are run through the same checks, so the moment must appear in each frame's
    // footer.
    const Case cases[] = {
        {"landscape statement", landscapeStatementFrame()},
        {"portrait balance", portraitBalanceFrame()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameFixture f(c.layout, {});
        // Before `momento` is set, no ppMomento item is drawn at all, not even an empty one.
        EXPECT_FALSE(f.generate().pages.at(0).find(QStringLiteral("ppMomento")));

        // 17:04:05.120 at three hours behind UTC, as the server wrote it.
        f.momento = QDateTime::fromString(QStringLiteral("2026-03-31T17:04:05.120-03:00"), Qt::ISODateWithMs);
        // Every page is checked, not only the first.
        const PageModel model = f.generate();
        for (const Page& page : model.pages) {
            SCOPED_TRACE(page.number);
            // The milliseconds (.120) in the source moment are not printed; the text stops at
            // seconds.
            EXPECT_EQ(textOf(page, QStringLiteral("ppMomento")), QStringLiteral("Posição em: 31/03/2026 17:04:05"));
            const QRectF moment = boundsOf(page, QStringLiteral("ppMomento"));
            EXPECT_EQ(page.find(QStringLiteral("ppMomento"))->asText()->font, FontSpec::arial(8));
            // The moment shares the user name's top, so it is on the same footer line.
            EXPECT_NEAR(moment.top(), boundsOf(page, QStringLiteral("ppNomeUsuario")).top(), 1e-6);
            // It must sit strictly between the maker's label and the user name, without
            // overlapping either.
            EXPECT_LT(boundsOf(page, QStringLiteral("ppLabel21")).right(), moment.left());
            EXPECT_LT(moment.right(), boundsOf(page, QStringLiteral("ppNomeUsuario")).left());
        }
    }
}

// Where the figures were read, on a line of its own under the footer of
// every page when the texts name it: the footer grows by it, the body stays
// clear of it, and it is gone when the texts no longer name it.
TEST(PageFrame, TheFooterNamesWhereTheFiguresWereReadWhenTold)
{
    const QString text = QStringLiteral("Lido em: local:5433/erp (servidor em espera; posição de replay 0/3000060)");
    for (const auto& [name, layout] : {std::pair{"landscape statement", landscapeStatementFrame()},
                                       std::pair{"portrait balance", portraitBalanceFrame()}}) {
        SCOPED_TRACE(name);
        FrameFixture f(layout, {});
        // The footer rule's top is measured with no "read at" text, to give a baseline for the
        // later comparisons.
        const double plainRule = boundsOf(f.generate().pages.at(0), QStringLiteral("ppLine7")).top();
        f.lidoEm = text;
        const PageModel model = f.generate();
        // At least two pages are needed so the line is shown to repeat under every footer.
        ASSERT_GE(model.pageCount(), 2);
        for (const Page& page : model.pages) {
            SCOPED_TRACE(page.number);
            EXPECT_EQ(textOf(page, QStringLiteral("ppLidoEm")), text);
            const QRectF line = boundsOf(page, QStringLiteral("ppLidoEm"));
            const double rule = boundsOf(page, QStringLiteral("ppLine7")).top();
            EXPECT_LT(rule, plainRule) << "the footer did not grow";
            EXPECT_GT(line.top(), boundsOf(page, QStringLiteral("ppNomeUsuario")).bottom());
            // The line must end within the bottom offset: page height minus 6.35, plus rounding
            // slack.
            EXPECT_LE(line.bottom(), page.sizeMm.height() - 6.35 + 1e-6);
            EXPECT_LT(page.find(QStringLiteral("ppLidoEm"))->asText()->font.pointSize,
                      page.find(QStringLiteral("ppNomeUsuario"))->asText()->font.pointSize);
            // Only body items whose source is "name" are checked. None may reach below the raised
            // footer rule.
            for (const DrawItem& item : page.items) {
                if (item.source != QLatin1String("name"))
                    continue;
                EXPECT_LE(item.bounds().bottom(), rule + 1e-6) << qPrintable(item.text());
            }
        }
        // Clearing the text must remove the line and put the rule back at its plain position.
        f.lidoEm.clear();
        const Page after = f.generate().pages.at(0);
        EXPECT_FALSE(after.find(QStringLiteral("ppLidoEm")));
        EXPECT_NEAR(boundsOf(after, QStringLiteral("ppLine7")).top(), plainRule, 1e-6);
    }
}
