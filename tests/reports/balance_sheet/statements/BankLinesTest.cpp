// "BANCOS" (group 101) and "RESULTADO DO PERIODO" (group 900): closing
// balances of the accounts at the base date, and the result accounts 66 and
// 76 on the liability side.
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

const QString kZero = QStringLiteral("0");

void twoAccountsOfOneBank(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 10, .banco = 341, .nomeBanco = QStringLiteral("ITAU"),
                       .numero = QStringLiteral("12345"), .digito = QStringLiteral("6"),
                       .nome = QStringLiteral("CONTA MOVIMENTO")});
    erp.saldoConta(10, day(3, 30), QStringLiteral("200.00"), QStringLiteral("1000.00")); // brought forward 800.00
    erp.saldoConta(10, kBase, QStringLiteral("150.00"), QStringLiteral("50.25"));        // the day itself
    erp.saldoConta(10, day(4, 1), kZero, QStringLiteral("999.00"));                      // after: never
    // No totals on the base date: the balance brought forward alone.
    erp.contaCorrente({.chave = 11, .banco = 341, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("777"), .nome = QStringLiteral("CAIXA")});
    erp.saldoConta(11, day(3, 1), kZero, QStringLiteral("100.00"));
}

void zeroAndOverdrawn(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("100"), .nome = QStringLiteral("CONTA")});
    erp.saldoConta(10, day(3, 10), QStringLiteral("100.00"), QStringLiteral("100.00"));
    erp.contaCorrente({.chave = 11, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("200"), .nome = QStringLiteral("CONTA")});
    erp.saldoConta(11, kBase, QStringLiteral("300.00"), kZero);
}

void resultAccountsAndOthers(ErpFixture& erp)
{
    // Account 66 closes at 0 and is listed all the same.
    erp.contaCorrente({.chave = 66, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("66"), .nome = QStringLiteral("LUCROS")});
    // Account 76 is read movement by movement, never as a bank balance.
    erp.contaCorrente({.chave = 76, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("76"), .nome = QStringLiteral("APURACAO")});
    erp.saldoConta(76, day(3, 1), kZero, QStringLiteral("500.00"));
    erp.movimento({.chave = 1, .contaCorrente = 76, .tipo = QStringLiteral("C"), .data = day(3, 1),
                   .valor = QStringLiteral("1000.00"), .historico = 1,
                   .complemento = QStringLiteral("VENDAS")});
    erp.movimento({.chave = 2, .contaCorrente = 76, .tipo = QStringLiteral("D"), .data = kBase,
                   .valor = QStringLiteral("250.00"), .historico = 1,
                   .complemento = QStringLiteral("DESPESAS")});
    erp.movimento({.chave = 3, .contaCorrente = 76, .tipo = QStringLiteral("T"), .data = day(3, 15),
                   .valor = QStringLiteral("10.00"), .historico = 1,
                   .complemento = QStringLiteral("TARIFA")});
    erp.movimento({.chave = 4, .contaCorrente = 76, .tipo = QStringLiteral("C"), .data = day(4, 1),
                   .valor = QStringLiteral("99.00"), .historico = 1,
                   .complemento = QStringLiteral("POSTERIOR")});
    // Out of use, or outside the cash flow: listed nowhere.
    erp.contaCorrente({.chave = 20, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("20"), .nome = QStringLiteral("CONTA"),
                       .ativa = QStringLiteral("N")});
    erp.saldoConta(20, day(3, 1), kZero, QStringLiteral("40.00"));
    erp.contaCorrente({.chave = 21, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("21"), .nome = QStringLiteral("CONTA"),
                       .incideFluxo = 0});
    erp.saldoConta(21, day(3, 1), kZero, QStringLiteral("60.00"));
}

void resultAccountsOutOfUse(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 66, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("66"), .nome = QStringLiteral("CONTA"),
                       .ativa = QStringLiteral("N")});
    erp.saldoConta(66, day(3, 1), kZero, QStringLiteral("5.00"));
    erp.contaCorrente({.chave = 76, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("76"), .nome = QStringLiteral("CONTA"),
                       .incideFluxo = 0});
    erp.movimento({.chave = 1, .contaCorrente = 76, .tipo = QStringLiteral("C"), .data = day(3, 1),
                   .valor = QStringLiteral("1000.00"), .historico = 1});
}

void accountsOfTwoCompanies(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 10, .empresa = 1, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("100"), .nome = QStringLiteral("CONTA")});
    erp.saldoConta(10, day(3, 1), kZero, QStringLiteral("10.00"));
    erp.contaCorrente({.chave = 12, .empresa = 2, .banco = 2,
                       .nomeBanco = QStringLiteral("BRADESCO"), .numero = QStringLiteral("300"),
                       .nome = QStringLiteral("CONTA B")});
    erp.saldoConta(12, day(3, 1), kZero, QStringLiteral("20.00"));
    erp.contaCorrente({.chave = 66, .empresa = 2, .banco = 2, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("66"), .nome = QStringLiteral("LUCROS")});
    erp.saldoConta(66, day(3, 1), kZero, QStringLiteral("5.00"));
}

// Texts stored as '' where the ERP's database, which reads '' as null,
// holds none: no check digit after the number, no description of the
// result movement.
void emptyTexts(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("1009"), .digito = QString(),
                       .nome = QStringLiteral("CONTA")});
    erp.saldoConta(10, day(3, 1), kZero, QStringLiteral("10.00"));
    erp.contaCorrente({.chave = 76, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("76"), .nome = QStringLiteral("CONTA")});
    erp.movimento({.chave = 1, .contaCorrente = 76, .tipo = QStringLiteral("C"), .data = day(3, 1),
                   .valor = QStringLiteral("5.00"), .historico = 1, .complemento = QString()});
}

class BankLines : public LinesTable {};

TEST_P(BankLines, MatchTheHandComputedBalances)
{
    EXPECT_EQ(linesOf({101, 900}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BankLines,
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
