// The printed balance sheet on rows made by hand, without a database: what
// each line prints, where the subtotals, totals and the result go, where
// the frame and the columns stand, and how long groups break pages.
#include "PrintedLines.h"

#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include "platform/report/Decimal.h"
#include "platform/report/Pipeline.h"
#include "platform/report/ReportGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace zepra;
using namespace zepra::reports::balance_sheet::test;
using reports::balance_sheet::BalanceSheetReport;
using reports::balance_sheet::BalanceSheetStatement;

namespace {

// The left and right page margin in millimetres: every expected left is measured from it, and the
// header tops start below it.
constexpr double kMargin = 6.35;

// One line of the statement; a null pointer is a null column.
struct Line {
    int grupo;
    const char* descricaoGrupo;
    // nullopt gives a null subgroup column, as on the AJUSTE line of group 900.
    std::optional<int> subgrupo;
    const char* descricaoSubgrupo;
    const char* detalhes1;
    // Parsed by report::Decimal; null leaves both saldo and saldo_computado null.
    const char* saldo;
};

QVariant decimal(const char* text)
{
    // The parse result is dereferenced, so any text given here must be a decimal that
    // Decimal::parse accepts.
    return text ? QVariant::fromValue(*report::Decimal::parse(QString::fromLatin1(text))) : QVariant();
}

// The lines as the statement delivers them: grand group from the group
// code, the signed balance, and each line's number within its group.
report::MemoryPipeline statementRows(const std::vector<Line>& lines)
{
    // The count of each group is needed before its first row is built, because every row carries
    // rowcontrol_count; hence two passes over the lines.
    std::map<int, qlonglong> perGroup;
    for (const Line& l : lines)
        ++perGroup[l.grupo];
    // Numbers run 1..count per group in input order, so the group's last line gets number ==
    // count, the line that carries the group's subtotal.
    std::map<int, qlonglong> numbered;
    std::vector<QVariantList> rows;
    for (const Line& l : lines) {
        // Groups below 200 are assets (grand group 1, ATIVO); the rest, 900 included, are
        // liabilities (grand group 2, PASSIVO).
        const bool asset = l.grupo < 200;
        // Decoded again to derive saldo_computado: kept on assets and negated on liabilities, so
        // 2000.00 on group 201 becomes -2000.00; a null amount stays null.
        const auto saldo = report::toDecimal(decimal(l.saldo));
        // Thirteen values in the order of columnNames(): origem is always "B" and detalhes_2
        // always null, since the layout under test does not print them.
        rows.push_back({qlonglong(asset ? 1 : 2), asset ? QStringLiteral("ATIVO") : QStringLiteral("PASSIVO"),
                        qlonglong(l.grupo), QString::fromUtf8(l.descricaoGrupo), QStringLiteral("B"),
                        l.subgrupo ? QVariant(qlonglong(*l.subgrupo)) : QVariant(),
                        QString::fromUtf8(l.descricaoSubgrupo),
                        l.detalhes1 ? QVariant(QString::fromLatin1(l.detalhes1)) : QVariant(), QVariant(),
                        decimal(l.saldo),
                        saldo ? QVariant::fromValue(asset ? *saldo : -*saldo) : QVariant(), perGroup[l.grupo],
                        ++numbered[l.grupo]});
    }
    // The real statement's column names are used, so the layout reads these rows by the same names
    // it uses on the database.
    return report::MemoryPipeline(QStringLiteral("BDEPipeline"), BalanceSheetStatement::columnNames(), rows);
}

QImage blueLogo()
{
    QImage logo(120, 48, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    return logo;
}

// The report over hand-made rows, its frame filled as the window fills it.
class PrintedBalanceSheet {
public:
    // rows must be declared before balanceSheet: members are built in declaration order, and
    // balanceSheet is constructed from rows.
    explicit PrintedBalanceSheet(const std::vector<Line>& lines)
        : rows(statementRows(lines))
        , balanceSheet(rows, blueLogo)
    {
        // Fills the company, base date and user texts before printing; the placement test reads
        // them back from ppEmpresa, ppDataBase and ppNomeUsuario.
        balanceSheet.ppReport().setBeforePrint([this](report::Report&) {
            balanceSheet.frame().fill(forms::PageFrameTexts{QStringLiteral("( 01) EMPRESA MODELO LTDA"),
                                                            QStringLiteral("31/03/2026"), QStringLiteral("contador")});
        });
    }

    report::PageModel generate()
    {
        // A fixed clock keeps the emission stamp in ppSystemVariable2 the same on every run.
        return report::ReportGenerator([] { return QDateTime(QDate(2026, 4, 2), QTime(9, 30)); })
            .generate(balanceSheet.ppReport());
    }

    report::MemoryPipeline rows;
    BalanceSheetReport balanceSheet;
};

TEST(BalanceSheetLayout, PrintsCaptionsOncePerGroupSubtotalsOnTheLastLineTotalsAndTheResult)
{
    // The captions of a group print only on its first line, and the bracketed subtotal with "~"
    // only on its last line, which is the line numbered count.
    PrintedBalanceSheet printed({
        {101, "BANCOS", 1, "CONTA MOVIMENTO", "1234-5", "1500.00"},
        {101, "BANCOS", 2, "CONTA APLICACAO", "777-1", "250.25"},
        // A null amount prints nothing and adds nothing.
        {104, "ADIANTAMENTOS", 1, "ANDIANTAMENTO FORNECEDORES", nullptr, nullptr},
        {105, "COMPENSAÇÕES", 9998, "RECEBIMENTOS A REGULARIZAR", nullptr, "100.00"},
        {105, "COMPENSAÇÕES", 9999, "DEVOLUÇÕES DE COMPRAS", nullptr, "-30.00"},
        {201, "FORNECEDORES", 57, "FORNECEDORES", nullptr, "2000.00"},
        {203, "COMPENSAÇÕES", 1, "DEVOLUCOES DE VENDAS", nullptr, "0"},
        {900, "RESULTADO DO PERIODO", 66, "CONTA RESULTADO", nullptr, "120.50"},
        {900, "RESULTADO DO PERIODO", std::nullopt, "AJUSTE", nullptr, "9.50"},
    });

    const report::PageModel model = printed.generate();

    // Assets total 1,750.25 + 0 + 70.00 = 1,820.25 and liabilities 2,130.00; the result 1,820.25 -
    // 2,130.00 = -309.75 prints in parentheses.
    ASSERT_EQ(model.pageCount(), 1);
    // Assets 1,750.25 + 0 + 70.00; liabilities 2,000.00 + 0 + 130.00, also
    // positive; the result is assets less liabilities.
    const std::vector<std::string> expected{
        "ATIVO",
        "BANCOS | 1 | CONTA MOVIMENTO | 1234-5 | 1.500,00",
        "2 | CONTA APLICACAO | 777-1 | 250,25 | [1.750,25] ~",
        "ADIANTAMENTOS | 1 | ANDIANTAMENTO FORNECEDORES | [0,00] ~",
        "COMPENSAÇÕES | 9998 | RECEBIMENTOS A REGULARIZAR | 100,00",
        "9999 | DEVOLUÇÕES DE COMPRAS | (30,00) | [70,00] ~",
        "[1.820,25]",
        "PASSIVO",
        "FORNECEDORES | 57 | FORNECEDORES | 2.000,00 | [2.000,00] ~",
        "COMPENSAÇÕES | 1 | DEVOLUCOES DE VENDAS | 0,00 | [0,00] ~",
        "RESULTADO DO PERIODO | 66 | CONTA RESULTADO | 120,50",
        "AJUSTE | 9,50 | [130,00] ~",
        "[2.130,00]",
        "RESULTADO DO BALANÇO | [(309,75)]",
    };
    EXPECT_EQ(printedLines(model), expected);
}

TEST(BalanceSheetLayout, FrameColumnsAndTotalsStandWhereTheLayoutPutsThem)
{
    PrintedBalanceSheet printed({
        {101, "BANCOS", 341, "CONTA MOVIMENTO", "12345-6", "-1234.56"},
        {201, "FORNECEDORES", 57, "FORNECEDORES", nullptr, "10.00"},
    });
    const report::PageModel model = printed.generate();
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages.front();
    // Letter paper in millimetres.
    EXPECT_EQ(page.sizeMm, QSizeF(215.9, 279.4));

    // Any field given as -1 is not checked; text nullptr marks a shape or an image.
    struct Placed {
        const char* source;
        const char* text; // nullptr: not a text
        double left, top, width, height;
    };
    // Left and width from the left margin; tops from the top of the paper
    // for the frame, -1 where the band's place on the page decides.
    const double header = kMargin;
    const double footer = 279.4 - kMargin - 4.498;
    // The single asset line makes the group subtotal (ppDBCalc1) and the asset total (ppDBCalc2)
    // both -1,234.56; the result is -1,234.56 - 10.00 = -1,244.56.
    const Placed expected[] = {
        {"ppImage1", nullptr, 1.058, header, 51.858, 20.373},
        {"ppLabel11", "CTB004", 189.442, header + 26.988, 12.435, 4.233},
        {"ppShape1", nullptr, 188.119, header + 26.458, 14.552, 5.027},
        {"ppEmpresa", "( 01) EMPRESA MODELO LTDA", 21.431, header + 23.019, -1, 3.175},
        {"ppDataBase", "31/03/2026", 21.431, header + 26.988, -1, 3.175},
        {"ppLabel21", "MORLAINE Software", 2.646, footer + 0.529, 27.517, 3.704},
        {"ppNomeUsuario", "contador", 77.788, footer + 0.529, -1, 3.704},
        {"ppLabel22", "Emissão:", 129.047, footer + 0.529, 11.642, 3.704},
        {"ppSystemVariable2", "02/04/2026 09:30", 141.745, footer + 0.529, 22.225, 3.704},
        {"ppLabel23", "Página:", 189.197, footer + 0.529, 9.261, 3.704},
        {"ppSystemVariable1", "1", 199.25, footer + 0.529, 3.44, 3.704},
        {"ppDBText2", "ATIVO", 0, -1, 70.908, 3.704},
        {"ppDBText1", "BANCOS", 2.646, -1, 30.692, 3.704},
        {"ppDBText20", "341", 35.190, -1, 9.260, 3.704},
        {"ppDBText21", "CONTA MOVIMENTO", 46.302, -1, 65.881, 3.704},
        {"ppDBText3", "12345-6", 113.242, -1, 23.813, 3.704},
        {"ppDBText22", "(1.234,56)", 138.642, -1, 29.369, 3.704},
        {"ppDBCalc1", "(1.234,56)", 171.186, -1, 30.692, 3.440},
        {"ppLine2", nullptr, 135.202, -1, 67.998, -1},
        {"ppDBCalc2", "(1.234,56)", 159.279, -1, 42.598, 4.498},
        {"ppShape2", nullptr, 0, -1, 203.2, 6.085},
        {"ppLabel1", "RESULTADO DO BALANÇO", 1.058, -1, 36.513, 3.704},
        {"ppDBCalc3", "(1.244,56)", 150.548, -1, 51.329, 4.498},
    };
    for (const Placed& p : expected) {
        SCOPED_TRACE(p.source);
        const report::DrawItem* item = page.find(QLatin1String(p.source));
        ASSERT_NE(item, nullptr);
        const QRectF r = item->bounds();
        if (p.text) {
            EXPECT_EQ(item->text(), QString::fromUtf8(p.text));
        }
        // Lefts are checked from the margin, and tops against the paper, within a hundredth of a
        // millimetre.
        EXPECT_NEAR(r.left(), kMargin + p.left, 0.01);
        if (p.top >= 0) {
            EXPECT_NEAR(r.top(), p.top, 0.01);
        }
        if (p.width >= 0) {
            EXPECT_NEAR(r.width(), p.width, 0.01);
        }
        if (p.height >= 0) {
            EXPECT_NEAR(r.height(), p.height, 0.01);
        }
    }

    // The title ends at the right edge of the printable width, its foot
    // level with the logo's.
    const QRectF title = page.find(QStringLiteral("ppLabel3"))->bounds();
    EXPECT_EQ(page.find(QStringLiteral("ppLabel3"))->text(), QStringLiteral("Balanço Patrimonial"));
    // 153.447 + 49.212 = 202.659 mm from the margin, just inside the 203.2 mm printable width.
    EXPECT_NEAR(title.right(), kMargin + 153.447 + 49.212, 0.05);
    EXPECT_NEAR(title.bottom(), kMargin + 20.373, 0.05);
    // Two full-width rules in the header: under logo and title, and closing it.
    for (const auto& [name, top] : {std::pair{"ppLine4", 20.638}, std::pair{"ppLine3", 31.485}}) {
        SCOPED_TRACE(name);
        const QRectF rule = page.find(QLatin1String(name))->bounds();
        // This tolerance is looser than the others, 0.15 mm instead of 0.01.
        EXPECT_NEAR(rule.top(), kMargin + top, 0.15);
        EXPECT_NEAR(rule.left(), kMargin, 0.01);
        EXPECT_NEAR(rule.width(), 203.2, 0.01);
    }

    const auto* dotted = std::get_if<report::LineItem>(&page.find(QStringLiteral("ppLine2"))->shape);
    ASSERT_NE(dotted, nullptr);
    EXPECT_EQ(dotted->style, report::LineStyle::Dotted);
    EXPECT_EQ(dotted->colour, QColor(192, 192, 192));
    const auto* resultBox = std::get_if<report::BoxItem>(&page.find(QStringLiteral("ppShape2"))->shape);
    ASSERT_NE(resultBox, nullptr);
    EXPECT_EQ(resultBox->fill, QColor(128, 128, 128));
    const auto* codeBox = std::get_if<report::BoxItem>(&page.find(QStringLiteral("ppShape1"))->shape);
    ASSERT_NE(codeBox, nullptr);
    EXPECT_EQ(codeBox->fill, QColor(201, 201, 201));
    EXPECT_FALSE(codeBox->outline.has_value());
    // The result caption and amount print white on the grey box of ppShape2.
    for (const char* white : {"ppLabel1", "ppDBCalc3"})
        EXPECT_EQ(page.find(QLatin1String(white))->asText()->colour, QColor(Qt::white)) << white;
}

TEST(BalanceSheetLayout, AGroupThatFitsOnAPageIsNotSplitAndEveryPageHasItsFrame)
{
    // Forty bank lines leave no room on the first page for the thirty
    // receivables lines, which fit on a page of their own.
    std::vector<Line> lines;
    // The bank group closes with a subtotal of 40.00 and the receivables group with 60.00.
    for (int i = 1; i <= 40; ++i)
        lines.push_back({101, "BANCOS", i, "CONTA", "1", "1.00"});
    for (int i = 1; i <= 30; ++i)
        lines.push_back({102, "CLIENTES", i, "ESPECIE", nullptr, "2.00"});
    lines.push_back({201, "FORNECEDORES", 57, "FORNECEDORES", nullptr, "50.00"});
    PrintedBalanceSheet printed(lines);

    const report::PageModel model = printed.generate();

    // Assets 40.00 + 60.00 less liabilities 50.00 gives the 50.00 result that ends the second
    // page.
    ASSERT_EQ(model.pageCount(), 2);
    const std::vector<std::string> first = printedLines(model.pages[0]);
    const std::vector<std::string> second = printedLines(model.pages[1]);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(first.back(), "40 | CONTA | 1 | 1,00 | [40,00] ~");
    EXPECT_EQ(second.front(), "CLIENTES | 1 | ESPECIE | 2,00");
    EXPECT_EQ(second.back(), "RESULTADO DO BALANÇO | [50,00]");
    // Every page repeats the header and footer, and each page number prints as that page's own
    // number.
    for (const report::Page& page : model.pages) {
        SCOPED_TRACE(page.number);
        EXPECT_EQ(page.find(QStringLiteral("ppLabel3"))->text(), QStringLiteral("Balanço Patrimonial"));
        EXPECT_EQ(page.find(QStringLiteral("ppLabel11"))->text(), QStringLiteral("CTB004"));
        EXPECT_EQ(page.find(QStringLiteral("ppSystemVariable1"))->text(), QString::number(page.number));
    }
}

} // namespace
