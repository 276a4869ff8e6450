// Every total the income statement prints, checked against the server: the
// chain runs on a small fixture whose expense table begins with an account
// at -0,05 and whose cost objects begin with negative lines (a running sum
// starts at zero, so its first addition is the one a faulty decimal gets
// wrong), the report prints the rows, and the family TOTAL line, the
// expense TOTAL line, each cost object's subtotal and "TOTAL DESPESAS" must
// be what the server computes from the same rows.
#include "PrintedReport.h"

#include "../statements/StatementTest.h"

#include "platform/report/ReportGenerator.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QImage>

#include <map>

namespace zepra::reports::income_statement::test {
namespace {

// A decimal text rounded by the server, as "##,#0.00"-like formats print
// it: thousands grouped by '.', ',' before the decimals, '-' for negatives.
QString printed(const QString& rounded)
{
    const bool negative = rounded.startsWith(QLatin1Char('-'));
    const QString digits = negative ? rounded.mid(1) : rounded;
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const QString fraction = digits.section(QLatin1Char('.'), 1, 1);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole[i];
    }
    return (negative ? QStringLiteral("-") : QString()) + grouped
        + (fraction.isEmpty() ? QString() : QLatin1Char(',') + fraction);
}

// Texts joined for a readable failure message.
std::string joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// A column's sum over some rows of an open query and the component that
// prints it, with the decimals of its format.
struct PrintedSum {
    const char* component;
    const char* column;
    int decimals;
};

const PrintedSum kFamilyTotals[] = {
    {"ppDBCalc2", "QUANTIDADE_ESTOQUE_INICIAL", 0}, {"ppDBCalc3", "PESO_ESTOQUE_INICIAL", 3},
    {"ppDBCalc5", "VALOR_ESTOQUE_INICIAL", 2},      {"ppDBCalc6", "COMPRA_QUANTIDADE", 0},
    {"ppDBCalc20", "COMPRA_PESO", 3},               {"ppDBCalc23", "COMPRA_VALOR", 2},
    {"ppDBCalc7", "VENDA_QUANTIDADE", 0},           {"ppDBCalc21", "VENDA_PESO", 3},
    {"ppDBCalc24", "VENDA_VALOR", 2},               {"ppDBCalc19", "QUANTIDADE_ESTOQUE_FINAL", 0},
    {"ppDBCalc22", "PESO_ESTOQUE_FINAL", 3},        {"ppDBCalc25", "VALOR_ESTOQUE_FINAL", 2},
};
const PrintedSum kExpenseTotals[] = {
    {"ppDBCalcTotalCredito", "CREDITO", 2},
    {"ppDBCalc4", "DEBITO", 2},
    {"ppDBCalcValor", "SALDO", 2},
    {"ppDBCalcPercentual", "PERCENTUAL", 3},
};
const PrintedSum kCostObjectSubtotals[] = {
    {"ppDBCalcCreditoObjetoCusto", "CREDITO", 2},
    {"ppDBCalcDebitoObjetoCusto", "DEBITO", 2},
    {"ppDBCalcValorObjetoCusto", "SALDO", 2},
    {"ppDBCalcPercentualObjetoCusto", "PERCENTUAL", 3},
};

class IncomeStatementPrintedTotals : public StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Stock of two families, with quantities and costs that do not end
        // at the cent.
        m_fx->almoxarifado(4, 2);
        const int graos = m_fx->material({.familia = 1, .grupo = 1});
        m_fx->entradaEstoque(4, graos, QDate(2025, 12, 15), "10.5");
        m_fx->entradaEstoque(4, graos, jan(20), "2.25");
        m_fx->custoMedio(graos, 2, QDate(2025, 12, 1), "2.333");
        const int oleos = m_fx->material({.familia = 2, .grupo = 1});
        m_fx->entradaEstoque(4, oleos, QDate(2025, 12, 20), "3");
        m_fx->custoMedio(oleos, 2, QDate(2025, 12, 1), "0.05");

        // Expenses: the first account at -0.05; cost object 10 begins with
        // it, cost object 20 with a debit of 30.10; the lines without a cost
        // object begin with -0.01.
        m_contaCorrente = m_fx->contaCorrente(2);
        m_fx->objetoCusto(10, QStringLiteral("LOJA"));
        m_fx->objetoCusto(20, QStringLiteral("FABRICA"));
        despesa(3001, "D", "0.05", 10);
        despesa(3002, "C", "866007.26", 10);
        despesa(3002, "D", "30.10", 20);
        despesa(3003, "C", "12.34", 20);
        despesa(3004, "D", "0.01", std::nullopt);
        despesa(3005, "C", "0.02", std::nullopt);
    }

    void despesa(int conta, const char* tipo, const char* valor, std::optional<int> objetoCusto)
    {
        m_fx->movimento({.contaCorrente = m_contaCorrente, .tipo = tipo, .data = jan(10),
                         .valor = valor, .empenho = conta, .objetoCusto = objetoCusto});
    }

    // The server's sum of a column over the given rows of the query (all
    // when `rows` is empty), rounded as the format rounds.
    QString serverSum(db::Query& query, const PrintedSum& sum, const std::vector<int>& rows = {})
    {
        QStringList values;
        int row = 0;
        for (query.first(); !query.eof(); query.next(), ++row) {
            const db::Field field = query.field(QLatin1String(sum.column));
            if (!field.isNull() && (rows.empty() || std::count(rows.begin(), rows.end(), row)))
                values << field.decimalText();
        }
        query.first();
        return m_testDb->scalar(QStringLiteral("select round(coalesce(sum(v), 0), %1)::text "
                                               "from unnest('{%2}'::numeric[]) v")
                                    .arg(sum.decimals)
                                    .arg(values.join(QLatin1Char(','))));
    }

    report::PageModel print(bool quebrarObjetoCusto)
    {
        const IncomeStatementRequest request{.codigoEmpresa = 2, .dataInicial = jan(1),
                                             .dataFinal = jan(31),
                                             .quebrarObjetoCusto = quebrarObjetoCusto};
        EXPECT_EQ(m_chain.run(request), IncomeStatementChain::Outcome::Ready);
        IncomeStatementReport relatorio(m_chain, [] { return QImage(); });
        relatorio.ppReport().setFormatSettings(report::FormatSettings::brazilian());
        relatorio.applyOptions(quebrarObjetoCusto);
        return report::ReportGenerator().generate(relatorio.ppReport());
    }

    void expectTotals(const report::PageModel& model, db::Query& query, const PrintedSum (&sums)[4])
    {
        for (const PrintedSum& sum : sums)
            EXPECT_EQ(joined(textsOf(model, QLatin1String(sum.component))), joined({printed(serverSum(query, sum))}))
                << sum.component << " (" << sum.column << ")";
    }

    IncomeStatementChain m_chain;
    int m_contaCorrente = 0;
};

TEST_F(IncomeStatementPrintedTotals, FamilyAndExpenseTotalsAreTheServersSums)
{
    const report::PageModel model = print(false);
    db::Query& despesas = m_chain.Qr_DespesaContabil();
    despesas.first();
    ASSERT_EQ(value(despesas, "SALDO"), QStringLiteral("-0.05")) << "the first account is no longer -0.05";

    for (const PrintedSum& sum : kFamilyTotals)
        EXPECT_EQ(joined(textsOf(model, QLatin1String(sum.component))),
                  joined({printed(serverSum(m_chain.Qr_Relatorio(), sum))}))
            << sum.component << " (" << sum.column << ")";
    expectTotals(model, despesas, kExpenseTotals);
    // By hand: 866007.26 + 12.34 + 0.02 credited, 0.05 + 30.10 + 0.01 debited.
    EXPECT_EQ(joined(textsOf(model, QStringLiteral("ppDBCalcValor"))), "865.989,46");
    // "TOTAL DESPESAS" prints the statement's own total, which is also the
    // sum of the lines' balances.
    EXPECT_EQ(joined(textsOf(model, QStringLiteral("ppDBText_VALOR_TOTAL"))),
              joined({printed(serverSum(despesas, {"TOTAL DESPESAS", "SALDO", 2}))}));
}

TEST_F(IncomeStatementPrintedTotals, EveryCostObjectSubtotalIsTheServersSum)
{
    const report::PageModel model = print(true);
    db::Query& despesas = m_chain.Qr_DespesaContabil();

    // The rows of each cost object, in print order.
    std::vector<std::vector<int>> perCostObject;
    QString previous = QStringLiteral("none");
    int row = 0;
    for (despesas.first(); !despesas.eof(); despesas.next(), ++row) {
        const db::Field code = despesas.field(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        const QString key = code.isNull() ? QString() : code.decimalText();
        if (perCostObject.empty() || key != previous)
            perCostObject.emplace_back();
        perCostObject.back().push_back(row);
        previous = key;
    }
    despesas.first();
    ASSERT_EQ(perCostObject.size(), 3u);
    ASSERT_EQ(value(despesas, "SALDO"), QStringLiteral("-0.05"));

    for (const PrintedSum& sum : kCostObjectSubtotals) {
        QStringList expected;
        for (const std::vector<int>& rows : perCostObject)
            expected << printed(serverSum(despesas, sum, rows));
        EXPECT_EQ(joined(textsOf(model, QLatin1String(sum.component))), joined(expected))
            << sum.component << " (" << sum.column << ")";
    }
    // By hand: LOJA 866007.26 - 0.05, FABRICA 12.34 - 30.10, none 0.02 - 0.01.
    EXPECT_EQ(joined(textsOf(model, QStringLiteral("ppDBCalcValorObjetoCusto"))), "866.007,21 | -17,76 | 0,01");
    expectTotals(model, despesas, kExpenseTotals);
}

} // namespace
} // namespace zepra::reports::income_statement::test
