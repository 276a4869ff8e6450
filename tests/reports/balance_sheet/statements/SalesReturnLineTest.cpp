// "DEVOLUCOES DE VENDAS" (group 203): customers' returns still owed at the
// base date.
#include "BalanceSheetTest.h"

#include "platform/db/DbError.h"

namespace zepra::reports::balance_sheet::test {
namespace {

std::vector<std::string> returnsLine(const char* saldo, const char* computado)
{
    return {QStringLiteral("203|1|DEVOLUCOES DE VENDAS|null|%1|%2").arg(QLatin1String(saldo), QLatin1String(computado)).toStdString()};
}

// Manual refund movement `chave` of history 453 unless told otherwise.
ErpFixture::Movimento refund(int chave, int conta, const char* valor)
{
    return {.chave = chave, .conta = conta, .data = day(3, 29), .valor = QLatin1String(valor), .historico = 453,
            .empenho = 2301};
}

// Returns, abatements, offsets and refunds around the base date, each
// counted or left out for one reason.
void returnsAndTheirCounterparts(const ErpFixture& erp, bool keyOneList)
{
    if (keyOneList)
        erp.clausulaIn(1, 1);
    erp.empresa(2);

    // Return notes: 1000.00 (two bulletins of one customer: once), 300.00
    // (bulletins of two customers: twice), one entered after the base date,
    // one of company 2, and a note without bulletin.
    erp.notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("1000.00"), .cliente = 1});
    erp.boletim(1, 1, 1);
    erp.boletim(2, 1, 1);
    erp.notaEntrada({.chave = 2, .entrada = day(3, 12), .valorTotal = QStringLiteral("300.00"), .cliente = 1});
    erp.boletim(3, 2, 1);
    erp.boletim(4, 2, 2);
    erp.notaEntrada({.chave = 3, .entrada = day(4, 2), .valorTotal = QStringLiteral("500.00"), .cliente = 1});
    erp.boletim(5, 3, 1);
    erp.notaEntrada({.chave = 4, .entrada = day(3, 10), .valorTotal = QStringLiteral("700.00"), .empresa = 2, .cliente = 1});
    erp.boletim(6, 4, 1);
    erp.notaEntrada({.chave = 5, .entrada = day(3, 10), .valorTotal = QStringLiteral("50.00"), .cliente = 1});

    // Abatements -100.50 and reversed +30.25; one after the base date and
    // one on a note of company 2 do not count.
    erp.instrucao(1, 1, QStringLiteral("A"), day(3, 15), QStringLiteral("100.50"));
    erp.instrucao(2, 1, QStringLiteral("A"), day(4, 3), QStringLiteral("20"));
    erp.instrucao(3, 1, QStringLiteral("S"), day(3, 20), QStringLiteral("30.25"));
    erp.instrucao(4, 6, QStringLiteral("A"), day(3, 15), QStringLiteral("7.00"));

    // Offset against payables: -200.00, once although two transactions
    // carry it; one after the base date; one on a note without bulletin.
    erp.tituloPagar({.chave = 80, .origem = QStringLiteral("M"), .valor = QStringLiteral("500.00")});
    erp.pagamentoFatura(1, 80, day(3, 25), QStringLiteral("200.00"));
    erp.compensacao(1, 1, 1);
    erp.compensacao(2, 1, 1);
    erp.pagamentoFatura(2, 80, day(4, 2), QStringLiteral("90.00"));
    erp.compensacao(3, 1, 2);
    erp.pagamentoFatura(3, 80, day(3, 25), QStringLiteral("45.00"));
    erp.compensacao(4, 5, 3);

    // Refund through a payable title paying a due date of a return note:
    // -150.00; its later payment and a refund of the note without bulletin
    // do not count.
    erp.tituloPagar({.chave = 81, .origem = QStringLiteral("D"), .valor = QStringLiteral("160.00")});
    erp.vencimentoNota(1, 2, 81, QStringLiteral("160.00"));
    erp.pagamentoTitulo(1, 81, day(3, 28), QStringLiteral("150.00"));
    erp.pagamentoTitulo(2, 81, day(4, 5), QStringLiteral("10.00"));
    erp.tituloPagar({.chave = 82, .origem = QStringLiteral("D"), .valor = QStringLiteral("60.00")});
    erp.vencimentoNota(2, 5, 82, QStringLiteral("60.00"));
    erp.pagamentoTitulo(3, 82, day(3, 28), QStringLiteral("60.00"));

    // Manual refunds through the bank: -80.00 (credit) and -20.00 (debit).
    erp.contaContabil(2301, QStringLiteral("DEVOLUCOES A PAGAR"));
    erp.historico(453);
    erp.conta({.chave = 10, .empresa = 1});
    erp.conta({.chave = 66, .empresa = 1, .numero = QStringLiteral("66")});
    erp.conta({.chave = 12, .empresa = 2, .numero = QStringLiteral("2000")});
    erp.movimento(refund(1, 10, "80.00"));
    auto debit = refund(2, 10, "20.00");
    debit.tipo = QStringLiteral("D");
    erp.movimento(debit);
    erp.movimento(refund(3, 66, "11.00")); // a result account
    auto receipt = refund(4, 10, "12.00");
    receipt.origem = QStringLiteral("R"); // made by a receipt
    erp.movimento(receipt);
    auto unknownAccount = refund(5, 10, "13.00");
    unknownAccount.empenho = 9999; // no such accounting account
    erp.movimento(unknownAccount);
    erp.movimento(refund(6, 12, "14.00")); // company 2, not listed
    auto later = refund(7, 10, "15.00");
    later.data = day(4, 1);
    erp.movimento(later);
    auto transfer = refund(8, 10, "16.00");
    transfer.tipo = QStringLiteral("T"); // neither credit nor debit
    erp.movimento(transfer);
    auto otherHistory = refund(9, 10, "17.00");
    otherHistory.historico = 454;
    erp.movimento(otherHistory);
}

void nothingQualifies(const ErpFixture& erp)
{
    erp.clausulaIn(1, 1);
    erp.notaEntrada({.chave = 3, .entrada = day(4, 2), .valorTotal = QStringLiteral("500.00"), .cliente = 1});
    erp.boletim(5, 3, 1);
    erp.notaEntrada({.chave = 4, .entrada = day(3, 10), .valorTotal = QStringLiteral("700.00"), .empresa = 2, .cliente = 1});
    erp.boletim(6, 4, 1);
    erp.contaContabil(2301, QStringLiteral("DEVOLUCOES A PAGAR"));
    erp.conta({.chave = 66, .empresa = 1, .numero = QStringLiteral("66")});
    erp.movimento(refund(3, 66, "11.00"));
}

class SalesReturnLine : public LinesTable {};

TEST_P(SalesReturnLine, MatchesTheHandComputedAmount)
{
    EXPECT_EQ(linesOf({203}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, SalesReturnLine,
    ::testing::Values(
        // 1000.00 + 2 x 300.00 - 100.50 + 30.25 - 200.00 - 150.00 - 80.00 - 20.00 = 1079.75.
        LinesCase{"ReturnsLessTheirCounterparts", [](const ErpFixture& erp) { returnsAndTheirCounterparts(erp, true); },
                  QStringLiteral("1"), returnsLine("1079.75", "-1079.75")},
        LinesCase{"TheChosenCompanyPlaysNoPart", [](const ErpFixture& erp) { returnsAndTheirCounterparts(erp, true); },
                  QStringLiteral("2"), returnsLine("1079.75", "-1079.75")},
        // No company under key 1: no return values, no manual refunds;
        // -100.50 + 30.25 - 200.00 - 150.00 = -420.25.
        LinesCase{"EmptyKeyOneListGoesNegative", [](const ErpFixture& erp) { returnsAndTheirCounterparts(erp, false); },
                  QStringLiteral("1"), returnsLine("-420.25", "420.25")},
        LinesCase{"NothingQualifyingGivesZero", nothingQualifies, QStringLiteral("1"), returnsLine("0.00", "0.00")}),
    caseName);

using SalesReturnFailure = BalanceSheetTest;

TEST_F(SalesReturnFailure, AnAbatementThatIsNotANumberFailsTheStatement)
{
    erp().notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("1000.00"), .cliente = 1});
    erp().boletim(1, 1, 1);
    erp().instrucao(1, 1, QStringLiteral("A"), day(3, 15), QStringLiteral("cem reais"));
    try {
        run();
        FAIL() << "the statement ran";
    } catch (const zepra::db::DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22P02"));
    }
}

} // namespace
} // namespace zepra::reports::balance_sheet::test
