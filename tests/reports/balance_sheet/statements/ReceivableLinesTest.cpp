// Receivable titles at the base date: "CLIENTES" (102), "COMPENSAÇÕES" (105:
// purchase returns and receipts to regularise), "EMPRESTIMOS A RECEBER"
// (180) and "DIVERSOS" (199).
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

const QString kRegularizarVazio = QStringLiteral("105|9998|RECEBIMENTOS A REGULARIZAR|null|null|null");
const QString kDevolucoesVazio = QStringLiteral("105|9999|DEVOLUÇÕES DE COMPRAS|null|null|null");
const QString kRenegociacoesVazio = QStringLiteral("199|9997|RENEGOCIACOES (TITULOS CONVERTIDOS)|null|null|null");

void catalogue(const ErpFixture& erp)
{
    erp.especieCobranca(1, QStringLiteral("CARTEIRA"));
    erp.especieCobranca(2, QStringLiteral("BANCO"));
    erp.contaContabil(1101, QStringLiteral("OUTROS CREDITOS"));
    erp.contaContabil(1102, QStringLiteral("CREDITOS DIVERSOS"));
    erp.contaContabil(1201, QStringLiteral("EMPRESTIMOS CONCEDIDOS"));
    erp.contaContabil(1202, QStringLiteral("MUTUOS"));
}

// A title of a purchase return: related to an outgoing note that returns goods.
void tituloDeDevolucao(const ErpFixture& erp, ErpFixture::TituloReceber t, int nota)
{
    erp.tituloReceber(t);
    erp.notaSaida(nota);
    erp.notaDevolucao(nota);
    erp.relacionar(t.chave, nota);
}

void openAtTheBaseDate(const ErpFixture& erp)
{
    catalogue(erp);
    erp.tituloReceber({.chave = 1, .valor = QStringLiteral("100.00"), .emissao = kBase});               // issued on the day: open
    erp.tituloReceber({.chave = 2, .valor = QStringLiteral("200.00"), .baixa = kBase});                 // written off on the day
    erp.tituloReceber({.chave = 3, .valor = QStringLiteral("300.00"), .baixa = day(4, 1)});             // written off later: open
    erp.tituloReceber({.chave = 4, .valor = QStringLiteral("400.00"), .emissao = day(4, 1)});           // issued later
    erp.tituloReceber({.chave = 5, .valor = QStringLiteral("50.00")});                                  // 30.00 received: 20.00 open
    erp.recebimento({.chave = 1, .titulo = 5, .data = day(3, 10), .valor = QStringLiteral("30.00")});
    erp.tituloReceber({.chave = 6, .valor = QStringLiteral("70.00")});                                  // all received: 0, dropped
    erp.recebimento({.chave = 2, .titulo = 6, .data = day(3, 10), .valor = QStringLiteral("70.00")});
}

void titlesOfInvoices(const ErpFixture& erp)
{
    catalogue(erp);
    const auto relate = [&erp](int titulo, int nota, const char* situacao) {
        erp.notaSaida(nota, QLatin1String(situacao));
        erp.relacionar(titulo, nota);
    };
    erp.tituloReceber({.chave = 1, .valor = QStringLiteral("100.00")}); // two issued invoices: twice
    relate(1, 1, "I");
    relate(1, 2, "I");
    erp.tituloReceber({.chave = 2, .valor = QStringLiteral("50.00")}); // a cancelled invoice: left out
    relate(2, 3, "C");
    erp.tituloReceber({.chave = 3, .valor = QStringLiteral("30.00")}); // one issued, one cancelled: once
    relate(3, 4, "I");
    relate(3, 5, "C");
    erp.tituloReceber({.chave = 4, .origem = QStringLiteral("O"), .valor = QStringLiteral("70.00")});
    relate(4, 6, "I");
    relate(4, 7, "I");
    erp.tituloReceber({.chave = 5, .origem = QStringLiteral("O"), .valor = QStringLiteral("15.00")});
    relate(5, 8, "C");
}

void speciesNettingToZero(const ErpFixture& erp)
{
    catalogue(erp);
    erp.tituloReceber({.chave = 1, .valor = QStringLiteral("80.00"), .especieCobranca = 2});
    erp.tituloReceber({.chave = 2, .valor = QStringLiteral("-80.00"), .especieCobranca = 2});
    erp.tituloReceber({.chave = 3, .valor = QStringLiteral("10.00")});
}

void sundryAndReturnTitles(const ErpFixture& erp)
{
    catalogue(erp);
    tituloDeDevolucao(erp, {.chave = 1, .origem = QStringLiteral("D"), .valor = QStringLiteral("120.00"), .empenho = 1101}, 11);
    erp.tituloReceber({.chave = 2, .origem = QStringLiteral("D"), .valor = QStringLiteral("45.50"), .empenho = 1101});
    erp.tituloReceber({.chave = 3, .origem = QStringLiteral("D"), .valor = QStringLiteral("10.00"), .empenho = 1102});
    erp.tituloReceber({.chave = 4, .origem = QStringLiteral("D"), .valor = QStringLiteral("-10.00"), .empenho = 1102});
    tituloDeDevolucao(erp, {.chave = 5, .origem = QStringLiteral("D"), .valor = QStringLiteral("30.00"), .empresa = 2, .empenho = 1101}, 12);
    // Without a title species a sundry title counts nowhere.
    erp.tituloReceber({.chave = 6, .origem = QStringLiteral("D"), .valor = QStringLiteral("99.00"), .especieTitulo = std::nullopt,
                       .empenho = 1101});
    tituloDeDevolucao(erp, {.chave = 7, .origem = QStringLiteral("D"), .valor = QStringLiteral("98.00"), .especieTitulo = std::nullopt,
                            .empenho = 1101}, 13);
}

void titlesOfTwoCompanies(const ErpFixture& erp)
{
    catalogue(erp);
    erp.contrato(1, QStringLiteral("CL"));
    erp.tituloReceber({.chave = 1, .valor = QStringLiteral("100.00"), .empresa = 1});
    erp.tituloReceber({.chave = 2, .valor = QStringLiteral("50.00"), .empresa = 2});
    tituloDeDevolucao(erp, {.chave = 3, .origem = QStringLiteral("D"), .valor = QStringLiteral("20.00"), .empresa = 1, .empenho = 1101}, 21);
    tituloDeDevolucao(erp, {.chave = 4, .origem = QStringLiteral("D"), .valor = QStringLiteral("5.00"), .empresa = 2, .empenho = 1101}, 22);
    erp.tituloReceber({.chave = 5, .origem = QStringLiteral("T"), .valor = QStringLiteral("300.00"), .empenho = 1201, .contrato = 1});
    erp.tituloReceber({.chave = 6, .origem = QStringLiteral("O"), .valor = QStringLiteral("70.00")});
    erp.tituloReceber({.chave = 7, .origem = QStringLiteral("D"), .valor = QStringLiteral("40.00"), .empenho = 1101});
}

void loansGranted(const ErpFixture& erp)
{
    catalogue(erp);
    erp.contrato(1, QStringLiteral("CL"));
    erp.contrato(2, QStringLiteral("FO"));
    const auto loan = [&erp](int chave, const char* valor, int empenho, int contrato) {
        erp.tituloReceber({.chave = chave, .origem = QStringLiteral("T"), .valor = QLatin1String(valor), .empenho = empenho,
                           .contrato = contrato});
    };
    loan(1, "300.00", 1201, 1);
    loan(2, "99.00", 1201, 2); // a loan taken, not granted
    loan(3, "50.00", 1202, 1); // nets to 0 with the next one
    loan(4, "-50.00", 1202, 1);
    loan(5, "25.00", 1299, 1); // no such accounting account
    erp.tituloReceber({.chave = 6, .origem = QStringLiteral("T"), .valor = QStringLiteral("11.00"), .especieTitulo = std::nullopt,
                       .empenho = 1201, .contrato = 1});
    erp.tituloReceber({.chave = 7, .origem = QStringLiteral("T"), .valor = QStringLiteral("7.00"), .baixa = kBase, .empenho = 1201,
                       .contrato = 1});
}

void receiptsAroundTheBaseDate(const ErpFixture& erp)
{
    catalogue(erp);
    erp.conta({.chave = 10});
    const auto movimento = [&erp](int chave, const QDate& data) {
        erp.movimento({.chave = chave, .conta = 10, .data = data, .valor = QStringLiteral("1.00")});
    };
    movimento(1, day(4, 2));
    movimento(2, day(4, 1));
    movimento(3, kBase);
    movimento(4, day(4, 5));
    const auto titulo = [&erp](int chave, const char* origem, int empresa, int empenho) {
        erp.tituloReceber({.chave = chave, .origem = QLatin1String(origem), .valor = QStringLiteral("1000.00"), .empresa = empresa,
                           .emissao = day(2, 1), .empenho = empenho});
    };
    titulo(1, "F", 1, 1101);
    titulo(2, "O", 1, 1101);
    titulo(3, "F", 2, 1101);
    titulo(4, "F", 1, 1101); // raised for a cancelled invoice
    erp.notaSaida(31, QStringLiteral("C"));
    erp.relacionar(4, 31);
    titulo(5, "F", 1, 1199); // no accounting account for its commitment
    titulo(6, "D", 1, 1101); // a sundry title

    const auto receipt = [&erp](int chave, int tituloReceber, const QDate& data, const char* valor, int movimentoBancario) {
        erp.recebimento({.chave = chave, .titulo = tituloReceber, .data = data, .valor = QLatin1String(valor),
                         .movimento = movimentoBancario});
    };
    receipt(1, 1, day(3, 15), "100.00", 1); // counted
    receipt(2, 1, kBase, "40.00", 2);       // counted: on the base date, in the bank the day after
    receipt(3, 1, day(2, 27), "500.00", 1); // the month before
    receipt(4, 1, day(3, 20), "60.00", 3);  // in the bank on the base date
    receipt(5, 1, day(3, 20), "70.00", 4);  // settled an unidentified credit
    erp.credito({.chave = 1, .tipo = QStringLiteral("I"), .valor = QStringLiteral("70.00"), .movimento = 4});
    erp.creditoIdentificado(1, 1, 5);
    receipt(6, 3, day(3, 15), "80.00", 1);  // company 2
    receipt(7, 2, day(3, 16), "25.00", 1);  // counted: renegotiated title
    receipt(8, 4, day(3, 16), "33.00", 1);  // cancelled invoice
    receipt(9, 5, day(3, 16), "11.00", 1);  // no accounting account
    receipt(10, 1, day(4, 1), "12.00", 4);  // after the base date
    receipt(11, 6, day(3, 16), "9.00", 1);  // sundry title
}

class ReceivableLines : public LinesTable {};

TEST_P(ReceivableLines, MatchTheHandComputedOpenAmounts)
{
    EXPECT_EQ(linesOf({102, 105, 180, 199}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, ReceivableLines,
    ::testing::Values(
        // 100.00 (issued on the day) + 300.00 (written off after it)
        // + 50.00 - 30.00 received = 420.00.
        LinesCase{"OpenAtTheBaseDate", openAtTheBaseDate, QStringLiteral("1"),
                  {"102|1|CARTEIRA|null|420.00|420.00", kRegularizarVazio.toStdString(), kDevolucoesVazio.toStdString(),
                   kRenegociacoesVazio.toStdString()}},
        // Customers: 100.00 x 2 invoices + 30.00 = 230.00; renegotiated:
        // 70.00 x 2 invoices = 140.00.
        LinesCase{"IssuedInvoicesCountOncePerInvoice", titlesOfInvoices, QStringLiteral("1"),
                  {"102|1|CARTEIRA|null|230.00|230.00", kRegularizarVazio.toStdString(), kDevolucoesVazio.toStdString(),
                   "199|9997|RENEGOCIACOES (TITULOS CONVERTIDOS)|null|140.00|140.00"}},
        // 80.00 - 80.00 = 0 still gives its species line.
        LinesCase{"SpeciesSumsKeptWhenTheyNetToZero", speciesNettingToZero, QStringLiteral("1"),
                  {"102|1|CARTEIRA|null|10.00|10.00", "102|2|BANCO|null|0.00|0.00", kRegularizarVazio.toStdString(),
                   kDevolucoesVazio.toStdString(), kRenegociacoesVazio.toStdString()}},
        // The return title 120.00 only under purchase returns; 45.50 on
        // account 1101; account 1102 nets to 0 and is left out; company 2
        // and titles without a title species are not counted.
        LinesCase{"ReturnTitlesOnlyUnderPurchaseReturns", sundryAndReturnTitles, QStringLiteral("1"),
                  {kRegularizarVazio.toStdString(), "105|9999|DEVOLUÇÕES DE COMPRAS|null|120.00|120.00",
                   "199|1101|OUTROS CREDITOS|null|45.50|45.50", kRenegociacoesVazio.toStdString()}},
        // Company 0: customers 100.00 + 50.00 and returns 20.00 + 5.00 of
        // both companies; loans, sundry and renegotiated titles of no one.
        LinesCase{"CompanyZeroForCustomersAndReturnsOnly", titlesOfTwoCompanies, QStringLiteral("0"),
                  {"102|1|CARTEIRA|null|150.00|150.00", kRegularizarVazio.toStdString(),
                   "105|9999|DEVOLUÇÕES DE COMPRAS|null|25.00|25.00", kRenegociacoesVazio.toStdString()}},
        LinesCase{"CompanyTwo", titlesOfTwoCompanies, QStringLiteral("2"),
                  {"102|1|CARTEIRA|null|50.00|50.00", kRegularizarVazio.toStdString(),
                   "105|9999|DEVOLUÇÕES DE COMPRAS|null|5.00|5.00", kRenegociacoesVazio.toStdString()}},
        LinesCase{"CompanyOne", titlesOfTwoCompanies, QStringLiteral("1"),
                  {"102|1|CARTEIRA|null|100.00|100.00", kRegularizarVazio.toStdString(),
                   "105|9999|DEVOLUÇÕES DE COMPRAS|null|20.00|20.00", "180|1201|EMPRESTIMOS CONCEDIDOS|null|300.00|300.00",
                   "199|1101|OUTROS CREDITOS|null|40.00|40.00",
                   "199|9997|RENEGOCIACOES (TITULOS CONVERTIDOS)|null|70.00|70.00"}},
        // Only the granted loan of 300.00: a loan taken, an account netting
        // to 0, an unknown account, a title without species and one written
        // off on the base date give nothing.
        LinesCase{"LoansGrantedPerAccount", loansGranted, QStringLiteral("1"),
                  {kRegularizarVazio.toStdString(), kDevolucoesVazio.toStdString(),
                   "180|1201|EMPRESTIMOS CONCEDIDOS|null|300.00|300.00", kRenegociacoesVazio.toStdString()}}),
    caseName);

// Receipts of company 1 in the base date's month still on their way to the
// bank: 100.00 + 40.00 + 25.00 = 165.00, whichever company is chosen.
class ReceiptsToRegularise : public BalanceSheetTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReceiptsToRegularise, CountOnlyCompanyOneReceiptsOfTheMonthNotYetInTheBank)
{
    receiptsAroundTheBaseDate(erp());
    const auto group105 = lines(run(QLatin1String(GetParam())), {105});
    const std::vector<std::string> expected{"105|9998|RECEBIMENTOS A REGULARIZAR|null|165.00|165.00",
                                            kDevolucoesVazio.toStdString()};
    EXPECT_EQ(group105, expected);
}

INSTANTIATE_TEST_SUITE_P(BalanceSheet, ReceiptsToRegularise, ::testing::Values("1", "2", "0"));

} // namespace
} // namespace zepra::reports::balance_sheet::test
