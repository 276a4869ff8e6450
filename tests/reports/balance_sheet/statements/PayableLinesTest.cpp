// Payable titles at the base date spread over their cost records:
// "FORNECEDORES" (201), "EMPRESTIMOS A PAGAR" (280) and "DIVERSOS" (299).
#include "BalanceSheetTest.h"

#include "platform/db/DbError.h"

namespace zepra::reports::balance_sheet::test {
namespace {

void catalogue(const ErpFixture& erp)
{
    erp.grupoEmpenho(1, QStringLiteral("P"));
    erp.grupoEmpenho(2, QStringLiteral("R"));
    erp.contaContabil(57, QStringLiteral("FORNECEDORES A PAGAR"), 1);
    erp.contaContabil(2101, QStringLiteral("EMPRESTIMOS BANCARIOS"), 1);
    erp.contaContabil(2201, QStringLiteral("OUTRAS CONTAS"), 1);
    erp.contaContabil(2202, QStringLiteral("IMPOSTOS"), 1);
    erp.contaContabil(3101, QStringLiteral("DESPESAS"), 2);
    erp.empenho(2101, 1, 2101);
    erp.empenho(2201, 1, 2201);
    erp.empenho(2202, 1, 2202);
    erp.empenho(3101, 2, 3101);
    erp.empenho(4000, 1, std::nullopt);            // balance-sheet group, no account
    erp.empenho(5000, std::nullopt, std::nullopt); // no group at all
}

// A payable title whose cost records carry the whole value on one commitment.
void titulo(const ErpFixture& erp, ErpFixture::TituloPagar t, int empenho)
{
    erp.tituloPagar(t);
    erp.custo(t.chave, t.chave, empenho, t.valor);
}

void sixtyFortyOfAnOpenAmount(const ErpFixture& erp)
{
    catalogue(erp);
    erp.tituloPagar({.chave = 1, .origem = QStringLiteral("D"), .valor = QStringLiteral("100.00")});
    erp.pagamentoFatura(1, 1, day(3, 10), QStringLiteral("49.99")); // 50.01 open
    erp.custo(1, 1, 2201, QStringLiteral("60.00"));
    erp.custo(2, 1, 2202, QStringLiteral("40.00"));
}

void thirdsOfAnOpenAmount(const ErpFixture& erp)
{
    catalogue(erp);
    erp.tituloPagar({.chave = 1, .origem = QStringLiteral("M"), .valor = QStringLiteral("100.00")});
    erp.pagamentoFatura(1, 1, day(3, 10), QStringLiteral("90.00")); // 10.00 open
    erp.custo(1, 1, 57, QStringLiteral("33.33"));
    erp.custo(2, 1, 57, QStringLiteral("33.33"));
    erp.custo(3, 1, 57, QStringLiteral("33.34"));
}

void supplierTitlesAroundTheBaseDate(const ErpFixture& erp)
{
    catalogue(erp);
    const QString m = QStringLiteral("M");
    titulo(erp, {.chave = 1, .origem = m, .valor = QStringLiteral("100.00"), .baixa = kBase}, 57);       // written off on the day
    titulo(erp, {.chave = 2, .origem = m, .valor = QStringLiteral("100.00"), .emissao = kBase}, 57);     // issued on the day
    titulo(erp, {.chave = 3, .origem = m, .valor = QStringLiteral("50.00"), .baixa = day(4, 1)}, 57);    // written off later
    titulo(erp, {.chave = 4, .origem = m, .valor = QStringLiteral("70.00")}, 3101);                      // not on account 57
    titulo(erp, {.chave = 5, .origem = m, .valor = QStringLiteral("80.00"), .emissao = day(4, 1)}, 57);  // issued later
}

void titlesOfTwoCompanies(const ErpFixture& erp)
{
    catalogue(erp);
    erp.contrato(1, QStringLiteral("FO"));
    titulo(erp, {.chave = 1, .origem = QStringLiteral("M"), .valor = QStringLiteral("100.00"), .empresa = 1}, 57);
    titulo(erp, {.chave = 2, .origem = QStringLiteral("M"), .valor = QStringLiteral("40.00"), .empresa = 2}, 57);
    titulo(erp, {.chave = 3, .origem = QStringLiteral("T"), .valor = QStringLiteral("200.00"), .contrato = 1}, 2101);
    titulo(erp, {.chave = 4, .origem = QStringLiteral("D"), .valor = QStringLiteral("30.00")}, 2201);
}

void loansTaken(const ErpFixture& erp)
{
    catalogue(erp);
    erp.contrato(1, QStringLiteral("FO"));
    erp.contrato(2, QStringLiteral("CL"));
    const QString t = QStringLiteral("T");
    titulo(erp, {.chave = 1, .origem = t, .valor = QStringLiteral("200.00"), .contrato = 1}, 2101);
    titulo(erp, {.chave = 2, .origem = t, .valor = QStringLiteral("99.00"), .contrato = 2}, 2101); // a loan granted
    titulo(erp, {.chave = 3, .origem = t, .valor = QStringLiteral("80.00"), .contrato = 1}, 3101); // income-statement group
    titulo(erp, {.chave = 4, .origem = t, .valor = QStringLiteral("75.00"), .contrato = 1}, 4000); // no account: kept
    erp.tituloPagar({.chave = 5, .origem = t, .valor = QStringLiteral("60.00"), .contrato = 1});  // no cost records
    titulo(erp, {.chave = 6, .origem = t, .valor = QStringLiteral("55.00"), .contrato = 1}, 5000); // no group
    erp.tituloPagar({.chave = 7, .origem = t, .valor = QStringLiteral("45.00"), .contrato = 1});
    erp.custo(7, 7, 2101, QStringLiteral("20.00"));
    erp.custo(8, 7, 3101, QStringLiteral("25.00"));
    // Value 0 but not a loan taken: never spread, so never a division by 0.
    titulo(erp, {.chave = 9, .origem = t, .valor = QStringLiteral("0"), .contrato = 2}, 2101);
}

void sundryPayables(const ErpFixture& erp)
{
    catalogue(erp);
    const QString d = QStringLiteral("D");
    titulo(erp, {.chave = 1, .origem = d, .valor = QStringLiteral("30.00")}, 2201);
    titulo(erp, {.chave = 2, .origem = d, .valor = QStringLiteral("70.00")}, 3101);
    erp.tituloPagar({.chave = 3, .origem = d, .valor = QStringLiteral("90.00")});
}

void renegotiatedPayables(const ErpFixture& erp)
{
    catalogue(erp);
    const QString o = QStringLiteral("O");
    titulo(erp, {.chave = 1, .origem = o, .valor = QStringLiteral("10.00")}, 3101);
    titulo(erp, {.chave = 2, .origem = o, .valor = QStringLiteral("20.00")}, 2201);
    titulo(erp, {.chave = 3, .origem = o, .valor = QStringLiteral("5.00")}, 2201);
    erp.tituloPagar({.chave = 4, .origem = o, .valor = QStringLiteral("90.00")}); // no cost records: an empty share
}

class PayableLines : public LinesTable {};

TEST_P(PayableLines, MatchTheHandComputedShares)
{
    EXPECT_EQ(linesOf({201, 280, 299}), GetParam().expected);
}

const std::string kRenegociacoes = "299|9996|RENEGOCIACOES (TITULOS CONVERTIDOS)|null|";

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, PayableLines,
    ::testing::Values(
        // 50.01 x 0.6 = 30.006 -> 30.01; 50.01 x 0.4 = 20.004 -> 20.00.
        LinesCase{"SixtyFortySharesOfAnOpenAmount", sixtyFortyOfAnOpenAmount, QStringLiteral("1"),
                  {"299|2201|OUTRAS CONTAS|null|30.01|-30.01", "299|2202|IMPOSTOS|null|20.00|-20.00"}},
        // 10.00 x 0.3333 = 3.333 -> 3.33, twice; 10.00 x 0.3334 = 3.334 -> 3.33.
        // 9.99, where rounding the sum would give 10.00.
        LinesCase{"EachShareRoundedBeforeTheSum", thirdsOfAnOpenAmount, QStringLiteral("1"),
                  {"201|57|FORNECEDORES A PAGAR|null|9.99|-9.99"}},
        // 100.00 issued on the day + 50.00 written off after it.
        LinesCase{"OpenAtTheBaseDate", supplierTitlesAroundTheBaseDate, QStringLiteral("1"),
                  {"201|57|FORNECEDORES A PAGAR|null|150.00|-150.00"}},
        // Company 0: suppliers of both companies, 100.00 + 40.00; loans and
        // sundry payables of no one.
        LinesCase{"CompanyZeroForSuppliersOnly", titlesOfTwoCompanies, QStringLiteral("0"),
                  {"201|57|FORNECEDORES A PAGAR|null|140.00|-140.00"}},
        LinesCase{"CompanyTwo", titlesOfTwoCompanies, QStringLiteral("2"), {"201|57|FORNECEDORES A PAGAR|null|40.00|-40.00"}},
        LinesCase{"CompanyOne", titlesOfTwoCompanies, QStringLiteral("1"),
                  {"201|57|FORNECEDORES A PAGAR|null|100.00|-100.00", "280|2101|EMPRESTIMOS BANCARIOS|null|200.00|-200.00",
                   "299|2201|OUTRAS CONTAS|null|30.00|-30.00"}},
        // 200.00 + 45.00 x 20/45 = 220.00 on account 2101; 75.00 on a
        // balance-sheet commitment without account.
        LinesCase{"LoansTakenOnBalanceSheetCommitments", loansTaken, QStringLiteral("1"),
                  {"280|2101|EMPRESTIMOS BANCARIOS|null|220.00|-220.00", "280|null|null|null|75.00|-75.00"}},
        LinesCase{"SundryOnBalanceSheetCommitments", sundryPayables, QStringLiteral("1"),
                  {"299|2201|OUTRAS CONTAS|null|30.00|-30.00"}},
        // One line per account reached, whatever its group: 10.00 on 3101,
        // 20.00 + 5.00 on 2201, and an empty line for the title without
        // cost records.
        LinesCase{"RenegotiatedWhateverTheirCommitments", renegotiatedPayables, QStringLiteral("1"),
                  {kRenegociacoes + "10.00|-10.00", kRenegociacoes + "25.00|-25.00", kRenegociacoes + "null|null"}}),
    caseName);

using PayableFailure = BalanceSheetTest;

TEST_F(PayableFailure, ASpreadTitleOfValueZeroFailsTheStatement)
{
    catalogue(erp());
    titulo(erp(), {.chave = 1, .origem = QStringLiteral("D"), .valor = QStringLiteral("0")}, 2201);
    try {
        run();
        FAIL() << "the statement ran";
    } catch (const zepra::db::DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
    }
}

} // namespace
} // namespace zepra::reports::balance_sheet::test
