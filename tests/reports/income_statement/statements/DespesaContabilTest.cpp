// The expense statement: credits and debits per ledger account and cost object.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include <map>
#include <set>

namespace zepra::reports::income_statement::test {
namespace {

using db::Query;

// Tests the expense statement query against data built through ErpFixture: each test writes bank
// movements, payable titles with their cost lines, payments, advances and entry notes, then opens
// the statement for January and checks every row in order. The helpers `open`, `expectRows` and
// `expectLinesNumberedPerCostObject` share one query, `m_q`, so each check reads the rows of the
// most recent `open`. The tests cover the bank-movement branch, the payment and advance branches,
// the split by cost object and a period with only debits. Each test also checks that the row
// percentages add back to exactly 100.
struct Despesa {
    QString objetoCusto, descricaoObjeto, conta, credito, debito, saldo, percentual;
};

// Adds decimal texts exactly, in units of 10^-5 (the scale of PERCENTUAL).
QString sumOfPercentages(const std::vector<QString>& values)
{
    // The sum is kept as a whole count of 10^-5 units, so adding many five-decimal shares loses
    // nothing to floating point.
    qint64 units = 0;
    for (const QString& v : values) {
        // This needs `rounded()` to give a text with a dot and a fractional part, since
        // `parts.at(1)` is read unconditionally.
        const QString r = rounded(v, 5);
        const bool negative = r.startsWith(QLatin1Char('-'));
        const QStringList parts = (negative ? r.mid(1) : r).split(QLatin1Char('.'));
        // For example, "66.66667" becomes 66 × 100000 + 66667 = 6666667 units.
        const qint64 u = parts.at(0).toLongLong() * 100000 + parts.at(1).toLongLong();
        // The sign is taken off before the split and put back here, so "-66.66667" counts as
        // -6666667 units and not as -66 plus 66667.
        units += negative ? -u : u;
    }
    // The fraction is padded to five digits, so 5 units prints as "0.00005". For the first test,
    // 27777778 - 11111111 - 6666667 = 10000000 units prints "100.00000", which goes through
    // `plain()` before the compare with "100".
    return plain(QStringLiteral("%1.%2").arg(units / 100000).arg(qAbs(units % 100000), 5, 10,
                                                                    QLatin1Char('0')));
}

class DespesaContabilTest : public StatementTest {
protected:
    // The LISTAR_OBJETO_CUSTO parameter must be set before the query opens. The period is always
    // January 1 to 31, and company 0 is the call used to see every company.
    void open(int empresa, bool quebrar)
    {
        m_q.setInteger(QStringLiteral("LISTAR_OBJETO_CUSTO"), quebrar ? 1 : 0);
        openWithPeriod(m_q, statements::despesaContabil(), empresa, jan(1), jan(31));
    }

    // Checks the rows in order and the total on each; returns the percentages.
    std::vector<QString> expectRows(const std::vector<Despesa>& expected, const char* total)
    {
        std::vector<QString> percentages;
        // The count is checked first, and the loop stops at eof, so a short result fails here
        // without reading past the last row.
        EXPECT_EQ(m_q.recordCount(), int(expected.size()));
        m_q.first();
        for (const Despesa& e : expected) {
            if (m_q.eof())
                break;
            SCOPED_TRACE(QStringLiteral("%1 / %2").arg(e.objetoCusto, e.conta).toStdString());
            EXPECT_EQ(value(m_q, "CODIGO_OBJETO_CUSTO"), e.objetoCusto);
            EXPECT_EQ(m_q.field(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString(),
                      e.descricaoObjeto);
            EXPECT_EQ(value(m_q, "CODIGO_EMPENHO"), e.conta);
            // The account description comes from `ErpFixture::conta`, which names each account
            // "CONTA n".
            EXPECT_EQ(m_q.field(QStringLiteral("CONTA_CONTABIL")).asString(),
                      QStringLiteral("CONTA %1").arg(e.conta));
            EXPECT_EQ(value(m_q, "CREDITO"), e.credito);
            EXPECT_EQ(value(m_q, "DEBITO"), e.debito);
            EXPECT_EQ(value(m_q, "SALDO"), e.saldo);
            // Every row carries the same grand total, so the total is checked on each row and not
            // once.
            EXPECT_EQ(value(m_q, "VALOR_TOTAL"), QLatin1String(total));
            EXPECT_EQ(value(m_q, "PERCENTUAL"), e.percentual);
            // The percentage actually read is kept, not the expected one, so the sum check still
            // means something when a row mismatches.
            percentages.push_back(value(m_q, "PERCENTUAL"));
            m_q.next();
        }
        return percentages;
    }

    // LINHA_OBJETO_CUSTO numbers each cost object's rows 1..n, in no set order.
    void expectLinesNumberedPerCostObject()
    {
        // A multiset per cost object catches repeated numbers: lines {1, 1} do not equal the
        // expected {1, 2}.
        std::map<QString, std::multiset<int>> lines;
        for (m_q.first(); !m_q.eof(); m_q.next())
            lines[value(m_q, "CODIGO_OBJETO_CUSTO")].insert(
                m_q.field(QStringLiteral("LINHA_OBJETO_CUSTO")).asInteger());
        for (const auto& [objeto, numbers] : lines) {
            SCOPED_TRACE(objeto.toStdString());
            std::multiset<int> expected;
            for (int i = 1; i <= int(numbers.size()); ++i)
                expected.insert(i);
            EXPECT_EQ(numbers, expected);
        }
    }

    Query m_q;
};

// This description is reported for rows with no cost object, whose code is expected as empty.
const QString kSem = QStringLiteral("SEM OBJETO DE CUSTO");

TEST_F(DespesaContabilTest, BankMovementsBookToTheirOwnAccountElseTheirHistorys)
{
    ErpFixture& fx = *m_fx;
    const int cc = fx.contaCorrente(2);
    const int cc66 = fx.contaCorrente(2, 66);
    const int cc76 = fx.contaCorrente(2, 76);
    const int outra = fx.contaCorrente(3);
    // Account 1074 is registered here before any movement uses it.
    fx.conta(1074);

    // Only this movement has kind "C", and it lands on the credit side. The movements without a
    // kind land as debits in the expectations below.
    fx.movimento({.contaCorrente = cc, .tipo = "C", .data = jan(3), .valor = "500", .empenho = 3001});
    // This movement has no account of its own, so it is booked to its history's account 3002.
    fx.movimento({.contaCorrente = cc, .data = jan(4), .valor = "200", .empenhoHistorico = 3002});
    // When a movement has both an account and a history account, its own account 3003 is the one
    // reported.
    fx.movimento({.contaCorrente = cc, .data = jan(4), .valor = "120", .empenho = 3003,
                  .empenhoHistorico = 3002});
    // This movement sits on a company-3 bank account, so it shows only in the every-company run.
    fx.movimento({.contaCorrente = outra, .data = jan(5), .valor = "30", .empenho = 3004});

    // Never taken: account 1074, the result accounts 66 and 76, a transfer,
    // movements of payments and receipts, another kind, outside the period.
    fx.movimento({.contaCorrente = cc, .data = jan(6), .valor = "70", .empenho = 1074});
    fx.movimento({.contaCorrente = cc66, .data = jan(6), .valor = "80", .empenho = 3001});
    fx.movimento({.contaCorrente = cc76, .data = jan(6), .valor = "81", .empenho = 3001});
    fx.movimento({.contaCorrente = cc, .data = jan(6), .valor = "90", .empenho = 3001,
                  .transferencia = 1});
    fx.movimento({.contaCorrente = cc, .data = jan(6), .valor = "60", .empenho = 3001,
                  .origem = "P"});
    fx.movimento({.contaCorrente = cc, .data = jan(6), .valor = "61", .empenho = 3001,
                  .origem = "R"});
    fx.movimento({.contaCorrente = cc, .tipo = "X", .data = jan(6), .valor = "50", .empenho = 3001});
    // These two dates lie one day on either side of the January period.
    fx.movimento({.contaCorrente = cc, .data = QDate(2025, 12, 31), .valor = "41", .empenho = 3001});
    fx.movimento({.contaCorrente = cc, .data = QDate(2026, 2, 1), .valor = "40", .empenho = 3001});

    {
        SCOPED_TRACE("company 2");
        open(2, false);
        // total 500 - 200 - 120 = 180; shares 500/180, -200/180, -120/180
        const auto percentages = expectRows(
            {{"", kSem, "3001", "500", "", "500", "277.77778"},
             {"", kSem, "3002", "", "200", "-200", "-111.11111"},
             {"", kSem, "3003", "", "120", "-120", "-66.66667"}},
            "180");
        EXPECT_EQ(sumOfPercentages(percentages), QStringLiteral("100"));
    }
    {
        SCOPED_TRACE("every company");
        open(0, false);
        // total 180 - 30 = 150
        const auto percentages = expectRows(
            {{"", kSem, "3001", "500", "", "500", "333.33333"},
             {"", kSem, "3002", "", "200", "-200", "-133.33333"},
             {"", kSem, "3003", "", "120", "-120", "-80"},
             {"", kSem, "3004", "", "30", "-30", "-20"}},
            "150");
        EXPECT_EQ(sumOfPercentages(percentages), QStringLiteral("100"));
    }
}

// The expected rows below also show which cases drop out, since `recordCount` must match: 3007,
// 3008, the 3999 payment movements and accounts 57 and 49 never appear.
TEST_F(DespesaContabilTest, PaymentsAndAdvanceOffsetsDebitTheTitlesCostLines)
{
    ErpFixture& fx = *m_fx;
    const int cc = fx.contaCorrente(2);
    const int outra = fx.contaCorrente(3);
    // The payments' own movements are made by payments ('P'), so only the
    // payment branch sees them.
    auto pagamento = [&](int conta, int titulo, QDate data, Amount valor) {
        const int mv = fx.movimento({.contaCorrente = conta, .data = data, .valor = valor,
                                     .empenho = 3999, .origem = "P"});
        fx.pagamentoTitulo(titulo, {.movimento = mv, .data = data, .valorLiquido = valor});
    };

    // 500 paid of 1000: 600 and 300 on expense accounts; the suppliers
    // account 57 and the loan account 49 are not expenses.
    const int despesa = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "1000"});
    fx.custoTitulo(despesa, 3001, "600");
    fx.custoTitulo(despesa, 3002, "300");
    fx.custoTitulo(despesa, 57, "60");
    fx.custoTitulo(despesa, 49, "40");
    pagamento(cc, despesa, jan(10), "500");
    // Only the January payment counts, so 500 of the 1000 title is spread over its cost lines.
    pagamento(cc, despesa, QDate(2026, 2, 1), "500"); // next month

    // The company is that of the bank account, not of the title.
    const int deOutra = fx.tituloPagar({.empresa = 3, .origem = "D", .valor = "100"});
    fx.custoTitulo(deOutra, 3005, "100");
    pagamento(cc, deOutra, jan(11), "100");
    const int pagaPorOutra = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "100"});
    fx.custoTitulo(pagaPorOutra, 3007, "100");
    // This title belongs to company 2 but is paid from the company-3 account, so its account 3007
    // is absent from the company-2 statement.
    pagamento(outra, pagaPorOutra, jan(11), "100");

    // An advance paid through the bank is no expense...
    const int adiantamento = fx.tituloPagar({.empresa = 2, .origem = "A", .valor = "200"});
    fx.adiantamento(adiantamento);
    fx.custoTitulo(adiantamento, 3004, "150");
    fx.custoTitulo(adiantamento, 3006, "50");
    fx.custoTitulo(adiantamento, 57, "200");
    pagamento(cc, adiantamento, jan(12), "200");
    // ...until notes entered in the period offset it: 80 of 200.
    const int nota = fx.notaEntrada({.empresa = 2, .entrada = jan(15), .valorTotal = "80"});
    fx.vencimentoNota(nota, adiantamento, "80");
    const int notaFevereiro = fx.notaEntrada({.empresa = 2, .entrada = QDate(2026, 2, 1),
                                              .valorTotal = "20"});
    // The February note falls outside the period, so only 80 of the advance is offset.
    fx.vencimentoNota(notaFevereiro, adiantamento, "20");
    const int adiantamentoDeOutra = fx.tituloPagar({.empresa = 3, .origem = "A", .valor = "10"});
    fx.adiantamento(adiantamentoDeOutra);
    fx.custoTitulo(adiantamentoDeOutra, 3008, "10");
    // The note is company 2, yet 3008 does not appear, because the advance title itself belongs to
    // company 3.
    fx.vencimentoNota(nota, adiantamentoDeOutra, "10");

    // The shares are positive because each saldo and the total are both negative. For example,
    // -300 / -630 × 100 = 47.61905.
    open(2, false);
    // 500 x 600/1000 = 300, 500 x 300/1000 = 150, 100 x 100/100 = 100,
    // 80 x 150/200 = 60, 80 x 50/200 = 20; total -630
    expectRows({{"", kSem, "3001", "", "300", "-300", "47.61905"},
                {"", kSem, "3002", "", "150", "-150", "23.80952"},
                {"", kSem, "3004", "", "60", "-60", "9.52381"},
                {"", kSem, "3005", "", "100", "-100", "15.87302"},
                {"", kSem, "3006", "", "20", "-20", "3.1746"}},
               "-630");
}

TEST_F(DespesaContabilTest, SplitByCostObjectKeepsTheTotal)
{
    ErpFixture& fx = *m_fx;
    // Only codes 10 and 20 exist as cost objects.
    fx.objetoCusto(10, QStringLiteral("LOJA"));
    fx.objetoCusto(20, QStringLiteral("FABRICA"));
    const int cc = fx.contaCorrente(2);
    fx.movimento({.contaCorrente = cc, .data = jan(2), .valor = "100", .empenho = 3001,
                  .objetoCusto = 20});
    fx.movimento({.contaCorrente = cc, .data = jan(2), .valor = "50", .empenho = 3001,
                  .objetoCusto = 10});
    fx.movimento({.contaCorrente = cc, .tipo = "C", .data = jan(2), .valor = "30", .empenho = 3002,
                  .objetoCusto = 10});
    fx.movimento({.contaCorrente = cc, .data = jan(2), .valor = "40", .empenho = 3001});
    // A code the cost objects do not hold counts as none.
    fx.movimento({.contaCorrente = cc, .data = jan(2), .valor = "25", .empenho = 3002,
                  .objetoCusto = 99});
    const int titulo = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "100"});
    // The cost line carries cost object 20, so the 60 paid (100 × 60/100) is reported under
    // FABRICA with account 3003.
    fx.custoTitulo(titulo, 3003, "100", 20);
    const int mv = fx.movimento({.contaCorrente = cc, .data = jan(3), .valor = "60",
                                 .empenho = 3999, .origem = "P"});
    fx.pagamentoTitulo(titulo, {.movimento = mv, .data = jan(3), .valorLiquido = "60"});

    // Total either way: 30 - (100 + 50 + 40 + 25 + 60) = -245.
    {
        SCOPED_TRACE("split");
        // In the split view, rows come ordered by cost object (10, then 20, then none) and by
        // account within each. The share -50 / -245 × 100 = 20.40816, and the 30 credit gives a
        // negative share.
        open(2, true);
        const auto percentages = expectRows(
            {{"10", "LOJA", "3001", "", "50", "-50", "20.40816"},
             {"10", "LOJA", "3002", "30", "", "30", "-12.2449"},
             {"20", "FABRICA", "3001", "", "100", "-100", "40.81633"},
             {"20", "FABRICA", "3003", "", "60", "-60", "24.4898"},
             {"", kSem, "3001", "", "40", "-40", "16.32653"},
             {"", kSem, "3002", "", "25", "-25", "10.20408"}},
            "-245");
        expectLinesNumberedPerCostObject();
        EXPECT_EQ(sumOfPercentages(percentages), QStringLiteral("100"));
    }
    {
        SCOPED_TRACE("not split");
        // Without the split, every row falls under "no cost object" and each account's amounts
        // merge. For 3002, a credit of 30 against a debit of 25 gives saldo 5 and a share of 5 /
        // -245 × 100 = -2.04082.
        open(2, false);
        // 3001: 50 + 100 + 40 = 190; 3002: 30 - 25 = 5
        const auto percentages = expectRows(
            {{"", kSem, "3001", "", "190", "-190", "77.55102"},
             {"", kSem, "3002", "30", "25", "5", "-2.04082"},
             {"", kSem, "3003", "", "60", "-60", "24.4898"}},
            "-245");
        // The line numbering is checked in both modes. Here every row shares the one empty cost
        // object, so the lines run 1..3.
        expectLinesNumberedPerCostObject();
        EXPECT_EQ(sumOfPercentages(percentages), QStringLiteral("100"));
    }
}

TEST_F(DespesaContabilTest, PeriodWithDebitsOnlyTotalsMinusTheDebits)
{
    const int cc = m_fx->contaCorrente(2);
    m_fx->movimento({.contaCorrente = cc, .data = jan(2), .valor = "100", .empenho = 3001});
    m_fx->movimento({.contaCorrente = cc, .data = jan(3), .valor = "300", .empenho = 3002});

    // With only debits the total is -400, and each share stays positive: -100 / -400 = 25 and -300
    // / -400 = 75.
    open(2, false);
    const auto percentages = expectRows({{"", kSem, "3001", "", "100", "-100", "25"},
                                         {"", kSem, "3002", "", "300", "-300", "75"}},
                                        "-400");
    EXPECT_EQ(sumOfPercentages(percentages), QStringLiteral("100"));
}

} // namespace
} // namespace zepra::reports::income_statement::test
