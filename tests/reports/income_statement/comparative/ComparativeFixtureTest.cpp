// The comparison on a database of the test's own: documents on the first
// and the last day of each month land in that month's column only, those
// before and after the range nowhere; each company sees its own documents;
// a month without movements still brings its expenses into the total.
#include "ComparisonChecks.h"
#include "QtPrinters.h"

#include "StatementTest.h"

#include "reports/income_statement/comparative/ComparativeReport.h"

#include "platform/report/Components.h"
#include "platform/report/FormatSettings.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"

namespace zepra::reports::income_statement::comparative::test {
namespace {

using zepra::test::Amount;
using zepra::test::ErpFixture;
using reports::income_statement::test::StatementTest;

class ComparativeFixture : public StatementTest {
protected:
    // Sales, expenses and purchase returns of company 2 from the day before
    // January 2026 to the day after March 2026, and one sale of company 3 in
    // February with an expense in March.
    void arrange()
    {
        ErpFixture& fx = *m_fx;
        const auto sale = [&](int empresa, QDate day, const char* valor) {
            fx.tituloReceber({.empresa = empresa, .emissao = day, .valor = valor, .empenho = 1101});
        };
        const auto expense = [&](int empresa, QDate day, const char* valor) {
            fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = empresa}), .data = day,
                          .valor = valor, .empenho = 3001});
        };
        const auto purchaseReturn = [&](QDate day, const char* valor) {
            fx.notaDevolucao(fx.notaSaida({.empresa = 2, .emissao = day, .valorTotal = valor}));
        };
        sale(2, QDate(2025, 12, 31), "1000");
        sale(2, QDate(2026, 1, 1), "50");
        sale(2, QDate(2026, 1, 31), "7");
        sale(2, QDate(2026, 2, 1), "100.10");
        sale(2, QDate(2026, 2, 28), "0.05");
        sale(2, QDate(2026, 3, 1), "3");
        sale(2, QDate(2026, 3, 31), "30");
        sale(2, QDate(2026, 4, 1), "2000");
        expense(2, QDate(2025, 12, 31), "999");
        expense(2, QDate(2026, 1, 31), "70");
        expense(2, QDate(2026, 2, 1), "30");
        expense(2, QDate(2026, 4, 1), "999");
        purchaseReturn(QDate(2025, 12, 31), "900");
        purchaseReturn(QDate(2026, 1, 1), "5");
        purchaseReturn(QDate(2026, 3, 31), "20");
        purchaseReturn(QDate(2026, 4, 1), "900");

        sale(3, QDate(2026, 2, 15), "400");
        expense(3, QDate(2026, 3, 10), "11.11");
    }

    static QString figure(const Figures& figures, BlockLine line)
    {
        const auto& value = figures[size_t(line)];
        return value ? reports::income_statement::test::rounded(value->toString(), 2) : QString();
    }
};

TEST_F(ComparativeFixture, DocumentsOnTheMonthsEdgesLandInTheirMonthOnly)
{
    arrange();
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("01/2026-03/2026"))});
    ASSERT_EQ(statement.columns.size(), 3);

    // By hand: the sales and expenses of each month, the ones dated outside
    // the range left out; purchase returns count for every company.
    struct Expected {
        BlockLine line;
        const char* january;
        const char* february;
        const char* march;
        const char* total;
    };
    const Expected expected[] = {
        {BlockLine::ReceitasVendas, "57.00", "100.15", "33.00", "190.15"},
        {BlockLine::DevolucaoCompras, "5.00", "", "20.00", "25.00"},
        {BlockLine::TotalDespesas, "-70.00", "-30.00", "", "-100.00"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(blockLine(e.line).name);
        EXPECT_EQ(figure(statement.columns[0].figures, e.line), QLatin1String(e.january));
        EXPECT_EQ(figure(statement.columns[1].figures, e.line), QLatin1String(e.february));
        EXPECT_EQ(figure(statement.columns[2].figures, e.line), QLatin1String(e.march));
        EXPECT_EQ(figure(statement.total, e.line), QLatin1String(e.total));
    }
    expectMatchesSingleReports(statement);
}

TEST_F(ComparativeFixture, MonthWithoutMovementsStillCountsItsExpenses)
{
    arrange();
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 3, .months = MonthRange::parse(QStringLiteral("01/2026-03/2026"))});
    ASSERT_EQ(statement.columns.size(), 3);
    EXPECT_FALSE(statement.columns[0].hasData);
    EXPECT_TRUE(statement.columns[1].hasData);
    EXPECT_FALSE(statement.columns[2].hasData);
    EXPECT_FALSE(statement.isEmpty());
    EXPECT_EQ(figure(statement.columns[1].figures, BlockLine::ReceitasVendas), QStringLiteral("400.00"));
    EXPECT_EQ(figure(statement.columns[2].figures, BlockLine::TotalDespesas), QStringLiteral("-11.11"));
    EXPECT_EQ(figure(statement.total, BlockLine::TotalDespesas), QStringLiteral("-11.11"));
    expectMatchesSingleReports(statement);
}

// Switched off, the shares leave the page; the values stay as they were.
TEST_F(ComparativeFixture, VerticalAnalysisCanBeSwitchedOff)
{
    arrange();
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("01/2026-02/2026"))});
    for (const bool analiseVertical : {true, false}) {
        SCOPED_TRACE(analiseVertical ? "with shares" : "without shares");
        ComparativeReport printed(statement, {.vertical = analiseVertical}, [] { return QImage(); });
        printed.ppReport().setFormatSettings(report::FormatSettings::brazilian());
        const report::PageModel pages = report::ReportGenerator().generate(printed.ppReport());
        ASSERT_EQ(pages.pageCount(), 2) << "the figures' page and the chart's";
        EXPECT_EQ(printed.frame().optionCheckBox()->isChecked(), analiseVertical);
        const QStringList sales = printedColumn(pages, ComparativeReport::valueField(0));
        ASSERT_FALSE(sales.isEmpty());
        EXPECT_EQ(sales.first(), QStringLiteral("57,00"));
        EXPECT_EQ(printedColumn(pages, ComparativeReport::totalValueField()).first(),
                  QStringLiteral("157,15"));
        const QStringList shares = printedColumn(pages, ComparativeReport::shareField(0));
        if (analiseVertical)
            EXPECT_EQ(shares.first(), QStringLiteral("100,00"));
        else
            EXPECT_TRUE(shares.isEmpty()) << shares.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(pages.pages[0].findAll(QStringLiteral("ppLabelAVTotal")).size(), analiseVertical ? 1u : 0u);
    }

    // AH%: February's sales of 100,15 against January's 57,00 grew by
    // 43,15 / 57 = 75,70%; January has no month before it.
    ComparativeReport printed(statement, {.vertical = true, .horizontal = true}, [] { return QImage(); });
    const report::PageModel pages = report::ReportGenerator().generate(printed.ppReport());
    EXPECT_EQ(printedColumn(pages, ComparativeReport::valueField(1)).first(), QStringLiteral("100,15"));
    EXPECT_EQ(printedColumn(pages, ComparativeReport::changeField(1)).first(), QStringLiteral("75,70"));
    const QStringList january = printedColumn(pages, ComparativeReport::changeField(0));
    EXPECT_TRUE(january.join(QString()).trimmed().isEmpty()) << january.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pages.pages[0].findAll(QStringLiteral("ppLabelAH2")).size(), 1u);
    EXPECT_EQ(pages.pages[0].findAll(QStringLiteral("ppLabelAHTotal")).size(), 0u) << "the total has no change";
}

TEST_F(ComparativeFixture, CompanyWithoutAnythingIsEmpty)
{
    arrange();
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("06/2026-07/2026"))});
    EXPECT_TRUE(statement.isEmpty());
}

// Regression: each month of the comparison read the database anew, so a
// stock movement the ERP moved from February to March between the months
// was in February's closing stock and missing from March's opening stock.
TEST_F(ComparativeFixture, AMovementMovedToTheNextMonthMidRunIsInOneMonthOnly)
{
    m_fx->almoxarifado(4, 2);
    const int material = m_fx->material({.familia = 1, .grupo = 1});
    m_fx->custoMedio(material, 2, QDate(2025, 12, 1), "2.50");
    m_fx->entradaEstoque(4, material, QDate(2025, 12, 15), "10");
    m_fx->entradaEstoque(4, material, QDate(2026, 2, 15), "4", 7001);
    m_fx->tituloReceber({.empresa = 2, .emissao = QDate(2026, 2, 5), .valor = "50", .empenho = 1101});
    m_fx->tituloReceber({.empresa = 2, .emissao = QDate(2026, 3, 5), .valor = "50", .empenho = 1101});

    int statementsSent = 0;
    const auto writerBetweenMonths = [&](const QString&) {
        // Before March's first statement, after February's four.
        if (statementsSent++ == 4)
            m_testDb->exec(QStringLiteral(
                "update zepra_mat.movimento_estoque set data = date '2026-03-15' where id_movimento_estoque = 7001"));
    };
    const ComparativeStatement statement =
        ComparativeRunner().run({.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("02/2026-03/2026"))},
                                {}, writerBetweenMonths);
    ASSERT_EQ(statementsSent, 8);
    ASSERT_EQ(statement.columns.size(), 2);
    // By hand, before the move: 10 x 2.50 until 15 February, 14 x 2.50 after.
    const Figures& february = statement.columns[0].figures;
    const Figures& march = statement.columns[1].figures;
    EXPECT_EQ(figure(february, BlockLine::EstoqueInicial), QStringLiteral("25.00"));
    EXPECT_EQ(figure(february, BlockLine::EstoqueFinal), QStringLiteral("35.00"));
    EXPECT_EQ(figure(march, BlockLine::EstoqueInicial), QStringLiteral("35.00"));
    EXPECT_EQ(figure(march, BlockLine::EstoqueFinal), QStringLiteral("35.00"));

    // A comparison run now reads the movement in March.
    const ComparativeStatement now = ComparativeRunner().run(
        {.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("02/2026-03/2026"))});
    EXPECT_EQ(figure(now.columns[0].figures, BlockLine::EstoqueFinal), QStringLiteral("25.00"));
    EXPECT_EQ(figure(now.columns[1].figures, BlockLine::EstoqueInicial), QStringLiteral("25.00"));
    EXPECT_EQ(figure(now.columns[1].figures, BlockLine::EstoqueFinal), QStringLiteral("35.00"));
}

} // namespace
} // namespace zepra::reports::income_statement::comparative::test
