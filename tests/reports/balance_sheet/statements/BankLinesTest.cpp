// "BANCOS" (group 101) and "RESULTADO DO PERIODO" (group 900): closing
// balances of the accounts at the base date, and the result accounts 66 and
// 76 on the liability side.
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

const QString kZero = QStringLiteral("0");

void twoAccountsOfOneBank(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .banco = 341, .nomeBanco = QStringLiteral("ITAU"), .numero = QStringLiteral("12345"),
               .digito = QStringLiteral("6"), .nome = QStringLiteral("CONTA MOVIMENTO")});
    erp.saldoConta(10, day(3, 30), QStringLiteral("200.00"), QStringLiteral("1000.00")); // brought forward 800.00
    erp.saldoConta(10, kBase, QStringLiteral("150.00"), QStringLiteral("50.25"));        // the day itself
    erp.saldoConta(10, day(4, 1), kZero, QStringLiteral("999.00"));                      // after: never
    // No totals on the base date: the balance brought forward alone.
    erp.conta({.chave = 11, .banco = 341, .numero = QStringLiteral("777"), .nome = QStringLiteral("CAIXA")});
    erp.saldoConta(11, day(3, 1), kZero, QStringLiteral("100.00"));
}

void zeroAndOverdrawn(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .numero = QStringLiteral("100")});
    erp.saldoConta(10, day(3, 10), QStringLiteral("100.00"), QStringLiteral("100.00"));
    erp.conta({.chave = 11, .numero = QStringLiteral("200")});
    erp.saldoConta(11, kBase, QStringLiteral("300.00"), kZero);
}

void resultAccountsAndOthers(const ErpFixture& erp)
{
    // Account 66 closes at 0 and is listed all the same.
    erp.conta({.chave = 66, .numero = QStringLiteral("66"), .nome = QStringLiteral("LUCROS")});
    // Account 76 is read movement by movement, never as a bank balance.
    erp.conta({.chave = 76, .numero = QStringLiteral("76"), .nome = QStringLiteral("APURACAO")});
    erp.saldoConta(76, day(3, 1), kZero, QStringLiteral("500.00"));
    erp.movimento({.chave = 1, .conta = 76, .data = day(3, 1), .valor = QStringLiteral("1000.00"),
                   .complemento = QStringLiteral("VENDAS")});
    erp.movimento({.chave = 2, .conta = 76, .data = kBase, .valor = QStringLiteral("250.00"), .tipo = QStringLiteral("D"),
                   .complemento = QStringLiteral("DESPESAS")});
    erp.movimento({.chave = 3, .conta = 76, .data = day(3, 15), .valor = QStringLiteral("10.00"), .tipo = QStringLiteral("T"),
                   .complemento = QStringLiteral("TARIFA")});
    erp.movimento({.chave = 4, .conta = 76, .data = day(4, 1), .valor = QStringLiteral("99.00"),
                   .complemento = QStringLiteral("POSTERIOR")});
    // Out of use, or outside the cash flow: listed nowhere.
    erp.conta({.chave = 20, .numero = QStringLiteral("20"), .ativa = QStringLiteral("N")});
    erp.saldoConta(20, day(3, 1), kZero, QStringLiteral("40.00"));
    erp.conta({.chave = 21, .numero = QStringLiteral("21"), .incideFluxo = 0});
    erp.saldoConta(21, day(3, 1), kZero, QStringLiteral("60.00"));
}

void resultAccountsOutOfUse(const ErpFixture& erp)
{
    erp.conta({.chave = 66, .numero = QStringLiteral("66"), .ativa = QStringLiteral("N")});
    erp.saldoConta(66, day(3, 1), kZero, QStringLiteral("5.00"));
    erp.conta({.chave = 76, .numero = QStringLiteral("76"), .incideFluxo = 0});
    erp.movimento({.chave = 1, .conta = 76, .data = day(3, 1), .valor = QStringLiteral("1000.00")});
}

void accountsOfTwoCompanies(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .empresa = 1, .numero = QStringLiteral("100")});
    erp.saldoConta(10, day(3, 1), kZero, QStringLiteral("10.00"));
    erp.conta({.chave = 12, .empresa = 2, .banco = 2, .nomeBanco = QStringLiteral("BRADESCO"), .numero = QStringLiteral("300"),
               .nome = QStringLiteral("CONTA B")});
    erp.saldoConta(12, day(3, 1), kZero, QStringLiteral("20.00"));
    erp.conta({.chave = 66, .empresa = 2, .banco = 2, .numero = QStringLiteral("66"), .nome = QStringLiteral("LUCROS")});
    erp.saldoConta(66, day(3, 1), kZero, QStringLiteral("5.00"));
}

// Texts stored as '' where the ERP's database, which reads '' as null,
// holds none: no check digit after the number, no description of the
// result movement.
void emptyTexts(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .numero = QStringLiteral("1009"), .digito = QString()});
    erp.saldoConta(10, day(3, 1), kZero, QStringLiteral("10.00"));
    erp.conta({.chave = 76, .numero = QStringLiteral("76")});
    erp.movimento({.chave = 1, .conta = 76, .data = day(3, 1), .valor = QStringLiteral("5.00"),
                   .complemento = QString()});
}

class BankLines : public LinesTable {};

TEST_P(BankLines, MatchTheHandComputedBalances)
{
    EXPECT_EQ(linesOf({101, 900}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, BankLines,
    ::testing::Values(
        // 800.00 brought forward - 150.00 + 50.25 = 700.25; the other account
        // shows its 100.00 brought forward. One bank: ordered by account number.
        LinesCase{"ClosingBalanceAtTheBaseDate", twoAccountsOfOneBank, QStringLiteral("1"),
                  {"101|341|CONTA MOVIMENTO|12345-6|700.25|700.25", "101|341|CAIXA|777|100.00|100.00"}},
        // 100.00 - 100.00 = 0 is left out; 0 - 300.00 on the day is listed.
        LinesCase{"ZeroLeftOutOverdraftListed", zeroAndOverdrawn, QStringLiteral("1"),
                  {"101|1|CONTA|200|-300.00|-300.00"}},
        // Account 66 at 0; account 76: +1000.00 (credit), -250.00 (debit on
        // the base date), -10.00 (another kind), the movement after the base
        // date left out; accounts out of use or out of the cash flow nowhere.
        LinesCase{"ResultAccountsOnTheLiabilitySide", resultAccountsAndOthers, QStringLiteral("1"),
                  {"900|1|LUCROS|66|0.00|0.00", "900|null|DESPESAS|null|-250.00|250.00",
                   "900|null|TARIFA|null|-10.00|10.00", "900|null|VENDAS|null|1000.00|-1000.00"}},
        LinesCase{"EmptyTextsReadAsNull", emptyTexts, QStringLiteral("1"),
                  {"101|1|CONTA|1009|10.00|10.00", "900|null|null|null|5.00|-5.00"}},
        LinesCase{"ResultAccountsOutOfUseListedNowhere", resultAccountsOutOfUse, QStringLiteral("1"), {}},
        LinesCase{"CompanyZeroCoversEveryCompany", accountsOfTwoCompanies, QStringLiteral("0"),
                  {"101|1|CONTA|100|10.00|10.00", "101|2|CONTA B|300|20.00|20.00", "900|2|LUCROS|66|5.00|-5.00"}},
        LinesCase{"OneCompanyOnly", accountsOfTwoCompanies, QStringLiteral("2"),
                  {"101|2|CONTA B|300|20.00|20.00", "900|2|LUCROS|66|5.00|-5.00"}}),
    caseName);

} // namespace
} // namespace zepra::reports::balance_sheet::test
