// "ADIANTAMENTOS" (group 202): customer advances and unidentified or
// improper credits still owed at the base date.
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

// Undefined credit `chave` brought in by movement 100 + chave on `data` in
// account `conta`.
void credito(const ErpFixture& erp, ErpFixture::Credito c, const QDate& data, int conta = 10)
{
    c.movimento = 100 + c.chave;
    erp.movimento({.chave = c.movimento, .conta = conta, .data = data, .valor = c.valor});
    erp.credito(c);
}

// Receipt `chave` of a title, paid through movement `movimento`.
void recebimento(const ErpFixture& erp, int chave, int movimento, const QDate& data, const char* valor)
{
    erp.tituloReceber({.chave = 900 + chave, .valor = QLatin1String(valor)});
    erp.recebimento({.chave = chave, .titulo = 900 + chave, .data = data, .valor = QLatin1String(valor), .movimento = movimento});
}

// Credit `credito` given back through debit movement `movimento`.
void devolucao(const ErpFixture& erp, int credito, int movimento, const QDate& data, const char* valor)
{
    erp.movimento({.chave = movimento, .conta = 10, .data = data, .valor = QLatin1String(valor), .tipo = QStringLiteral("D")});
    erp.devolucaoCredito(movimento, credito, movimento);
}

const QString kA = QStringLiteral("A");
const QString kI = QStringLiteral("I");
const QString kV = QStringLiteral("V");

void customerAdvances(const ErpFixture& erp)
{
    erp.conta({.chave = 10});
    credito(erp, {.chave = 1, .tipo = kA, .valor = QStringLiteral("1000.00")}, day(3, 10));
    recebimento(erp, 1, 101, day(3, 20), "300.00");
    recebimento(erp, 2, 101, day(4, 2), "100.00"); // after the base date
    credito(erp, {.chave = 2, .tipo = kA, .valor = QStringLiteral("500.00"), .identificacao = kBase}, day(3, 10));
    credito(erp, {.chave = 3, .tipo = kA, .valor = QStringLiteral("200.00"), .identificacao = day(4, 1)}, day(3, 10));
    credito(erp, {.chave = 4, .tipo = kA, .valor = QStringLiteral("400.00"), .usuarioEstorno = QStringLiteral("JOAO")}, day(3, 10));
    credito(erp, {.chave = 5, .tipo = kA, .valor = QStringLiteral("150.00"), .identificacao = day(4, 1),
                  .usuarioEstorno = QStringLiteral("JOAO")}, day(3, 10));
    credito(erp, {.chave = 6, .tipo = kA, .valor = QStringLiteral("90.00")}, day(4, 1)); // received after the base date
    credito(erp, {.chave = 7, .tipo = kA, .valor = QStringLiteral("300.00")}, day(3, 10));
    devolucao(erp, 7, 501, day(3, 25), "100.00");
    devolucao(erp, 7, 502, day(4, 3), "50.00"); // after the base date
    // A pre-dated cheque on the advance's movement counts whatever its own
    // date, once the advance came in by the base date.
    credito(erp, {.chave = 8, .tipo = kA, .valor = QStringLiteral("100.00")}, day(3, 10));
    erp.chequePre(1, 108, day(4, 10), QStringLiteral("60.00"));
}

void overIdentified(const ErpFixture& erp)
{
    erp.conta({.chave = 10});
    credito(erp, {.chave = 1, .tipo = kA, .valor = QStringLiteral("100.00")}, day(3, 10));
    recebimento(erp, 1, 101, day(3, 20), "250.00");
    credito(erp, {.chave = 2, .tipo = kA, .valor = QStringLiteral("500.00")}, day(3, 10));
    credito(erp, {.chave = 3, .tipo = kI, .valor = QStringLiteral("100.00")}, day(3, 10));
    recebimento(erp, 3, 103, day(3, 20), "250.00");
    erp.creditoIdentificado(3, 3, 3);
    credito(erp, {.chave = 4, .tipo = kI, .valor = QStringLiteral("80.00")}, day(3, 10));
}

void unidentifiedAndImproper(const ErpFixture& erp)
{
    erp.conta({.chave = 10});
    credito(erp, {.chave = 1, .tipo = kI, .valor = QStringLiteral("1000.00")}, day(3, 5));
    recebimento(erp, 1, 101, day(3, 20), "300.00");
    erp.creditoIdentificado(1, 1, 1);
    recebimento(erp, 2, 101, day(4, 2), "200.00"); // after the base date
    erp.creditoIdentificado(2, 1, 2);
    credito(erp, {.chave = 2, .tipo = kI, .valor = QStringLiteral("500.00")}, day(3, 5));
    erp.chequePre(1, 102, day(3, 25), QStringLiteral("120.00"));
    erp.chequePre(2, 102, day(4, 5), QStringLiteral("80.00")); // after the base date
    credito(erp, {.chave = 3, .tipo = kI, .valor = QStringLiteral("250.00")}, day(3, 5));
    devolucao(erp, 3, 501, day(3, 28), "50.00");
    credito(erp, {.chave = 4, .tipo = kI, .valor = QStringLiteral("90.00")}, day(3, 5));
    credito(erp, {.chave = 5, .tipo = kI, .valor = QStringLiteral("60.00"), .usuarioEstorno = QStringLiteral("JOAO")}, day(3, 5));
    credito(erp, {.chave = 6, .tipo = kI, .valor = QStringLiteral("45.00")}, day(4, 1)); // received after the base date
    credito(erp, {.chave = 7, .tipo = kV, .valor = QStringLiteral("70.00")}, day(3, 5));
    credito(erp, {.chave = 8, .tipo = kV, .valor = QStringLiteral("40.00"), .devolucao = kBase}, day(3, 5));
    credito(erp, {.chave = 9, .tipo = kV, .valor = QStringLiteral("35.00"), .devolucao = day(3, 20)}, day(3, 5));
    credito(erp, {.chave = 10, .tipo = kV, .valor = QStringLiteral("25.00"), .devolucao = day(4, 10)}, day(3, 5));
}

void creditsOfTwoCompanies(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .empresa = 1});
    erp.conta({.chave = 12, .empresa = 2, .numero = QStringLiteral("2000")});
    credito(erp, {.chave = 1, .tipo = kA, .valor = QStringLiteral("100.00")}, day(3, 10), 10);
    credito(erp, {.chave = 2, .tipo = kA, .valor = QStringLiteral("200.00")}, day(3, 10), 12);
    credito(erp, {.chave = 3, .tipo = kI, .valor = QStringLiteral("10.00")}, day(3, 10), 10);
    credito(erp, {.chave = 4, .tipo = kI, .valor = QStringLiteral("20.00")}, day(3, 10), 12);
}

// A reversal is recorded by naming its user: an empty name, which the ERP's
// database reads as null, reverses nothing.
void reversalWithAnEmptyUser(const ErpFixture& erp)
{
    erp.conta({.chave = 10});
    credito(erp, {.chave = 1, .tipo = kA, .valor = QStringLiteral("100.00"), .usuarioEstorno = QString()}, day(3, 10));
    credito(erp, {.chave = 2, .tipo = kI, .valor = QStringLiteral("30.00"), .usuarioEstorno = QString()}, day(3, 10));
    credito(erp, {.chave = 3, .tipo = kI, .valor = QStringLiteral("7.00"), .usuarioEstorno = QStringLiteral("JOAO")}, day(3, 10));
}

std::vector<std::string> creditLines(const char* adiantamentos, const char* creditos)
{
    const auto line = [](const char* head, const char* amount) {
        const QString a = QLatin1String(amount);
        const QString computado = a == QStringLiteral("null") ? a : QLatin1Char('-') + a;
        return QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(head), a, computado).toStdString();
    };
    return {line("202|1|ADIANTAMENTO CLIENTES|null", adiantamentos),
            line("202|2|CREDITOS NÃO IDENTIFICADOS|null", creditos)};
}

class CreditLines : public LinesTable {};

TEST_P(CreditLines, MatchTheHandComputedBalances)
{
    EXPECT_EQ(linesOf({202}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, CreditLines,
    ::testing::Values(
        // 1000.00 - 300.00 received by the base date; 200.00 identified
        // after it; 150.00 reversed but identified after it; 300.00 - 100.00
        // returned by the base date; 100.00 - 60.00 cheque. 1290.00.
        LinesCase{"CustomerAdvancesOutstandingAtTheBaseDate", customerAdvances, QStringLiteral("1"),
                  creditLines("1290.00", "null")},
        // Advances: (100.00 - 250.00) + 500.00 = 350.00. Credits: the one
        // identified beyond its value is dropped, 80.00 remains.
        LinesCase{"OverIdentifiedAdvancesReduceOverIdentifiedCreditsDrop", overIdentified, QStringLiteral("1"),
                  creditLines("350.00", "80.00")},
        // 1000.00 - 300.00, 500.00 - 120.00, 250.00 - 50.00, 90.00 pending,
        // improper 70.00 pending and 25.00 returned after the base date;
        // the reversed one and the improper ones returned by the base date
        // (40.00 on the day, 35.00 before) count nothing. 1465.00.
        LinesCase{"UnidentifiedAndImproperCredits", unidentifiedAndImproper, QStringLiteral("1"),
                  creditLines("null", "1465.00")},
        LinesCase{"ReversalWithAnEmptyUserReversesNothing", reversalWithAnEmptyUser, QStringLiteral("1"),
                  creditLines("100.00", "30.00")},
        LinesCase{"CompanyZeroCoversEveryCompany", creditsOfTwoCompanies, QStringLiteral("0"),
                  creditLines("300.00", "30.00")},
        LinesCase{"OneCompanyOnly", creditsOfTwoCompanies, QStringLiteral("2"), creditLines("200.00", "20.00")}),
    caseName);

} // namespace
} // namespace zepra::reports::balance_sheet::test
