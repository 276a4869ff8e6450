// "ANDIANTAMENTO FORNECEDORES" (group 104): what is left at the base date of
// the advances paid to suppliers.
#include "BalanceSheetTest.h"

#include "platform/db/DbError.h"

namespace zepra::reports::balance_sheet::test {
namespace {

std::vector<std::string> advanceLine(const char* amount)
{
    const QString a = QLatin1String(amount);
    return {QStringLiteral("104|1|ANDIANTAMENTO FORNECEDORES|null|%1|%1").arg(a).toStdString()};
}

// An advance title paid out on 2 March, with one advance record (id = the
// title's key) of `registro`, the title's value unless given.
void adiantamento(const ErpFixture& erp, ErpFixture::TituloPagar t, const char* registro = nullptr)
{
    t.origem = QStringLiteral("A");
    if (!t.baixa)
        t.baixa = day(3, 2);
    erp.tituloPagar(t);
    erp.adiantamentoFornecedor(t.chave, t.chave, registro ? QLatin1String(registro) : t.valor);
}

void paidOutOrNot(const ErpFixture& erp)
{
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00")});
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("500.00"), .baixa = day(4, 1)}); // paid out later
    erp.tituloPagar({.chave = 3, .origem = QStringLiteral("A"), .valor = QStringLiteral("300.00")}); // not paid out
    erp.adiantamentoFornecedor(3, 3, QStringLiteral("300.00"));
    // Paid out, but with no advance record nothing measures it.
    erp.tituloPagar({.chave = 4, .origem = QStringLiteral("A"), .valor = QStringLiteral("700.00"), .baixa = day(3, 2)});
}

void invoiceOffsets(const ErpFixture& erp)
{
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00")});
    erp.notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("300.00")});
    erp.vencimentoNota(1, 1, 1, QStringLiteral("300.00"));
    erp.notaEntrada({.chave = 2, .entrada = day(4, 5), .valorTotal = QStringLiteral("200.00")}); // after the base date
    erp.vencimentoNota(2, 2, 1, QStringLiteral("200.00"));
}

void consumedAdvances(const ErpFixture& erp)
{
    erp.notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("1100.00")});
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("500.00")}); // offset to the cent
    erp.vencimentoNota(1, 1, 1, QStringLiteral("500.00"));
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("500.00")}); // offset beyond its value
    erp.vencimentoNota(2, 1, 2, QStringLiteral("600.00"));
    adiantamento(erp, {.chave = 3, .valor = QStringLiteral("400.00")});
}

void rejectedAndTravel(const ErpFixture& erp)
{
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00"), .situacaoAprovacao = QStringLiteral("R")});
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("1000.00")});
    erp.viagem(2);
    adiantamento(erp, {.chave = 3, .valor = QStringLiteral("100.00")});
}

void foreignIndex(const ErpFixture& erp)
{
    erp.cotacao(2, day(3, 2), QStringLiteral("5.10"));
    erp.cotacao(2, day(3, 5), QStringLiteral("5.20"));
    // Closing rate 0: the index value of the issue date (4 March: 5.10).
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("100.00"), .emissao = day(3, 4), .indice = 2,
                       .cambio = QStringLiteral("0")});
    // Its own closing rate; the invoice offsets it in the invoice's amount.
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("200.00"), .indice = 2, .cambio = QStringLiteral("4.95")});
    erp.notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("150.00")});
    erp.vencimentoNota(1, 1, 2, QStringLiteral("150.00"));
    // No closing rate at all: nothing to convert with.
    adiantamento(erp, {.chave = 3, .valor = QStringLiteral("50.00"), .indice = 2});
    // The national currency ignores any rate.
    adiantamento(erp, {.chave = 4, .valor = QStringLiteral("10.00"), .indice = 1, .cambio = QStringLiteral("3.00")});
}

void refundAndInvoiceOffset(const ErpFixture& erp)
{
    // Recorded at 800.00 on a title of 1000.00.
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00")}, "800.00");
    // The supplier refunds through a receivable of 400.00, 250.00 received.
    erp.tituloReceber({.chave = 50, .valor = QStringLiteral("400.00"), .emissao = day(3, 15)});
    erp.recebimento({.chave = 1, .titulo = 50, .data = day(3, 20), .valor = QStringLiteral("250.00")});
    erp.ressarcimento(1, 50);
    erp.notaEntrada({.chave = 1, .entrada = day(3, 10), .valorTotal = QStringLiteral("300.00")});
    erp.vencimentoNota(1, 1, 1, QStringLiteral("300.00"));
}

void titlesPaidWithTheAdvance(const ErpFixture& erp)
{
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00")});
    erp.tituloPagar({.chave = 90, .origem = QStringLiteral("M"), .valor = QStringLiteral("400.00")});
    erp.tituloPagar({.chave = 91, .origem = QStringLiteral("M"), .valor = QStringLiteral("100.00")});
    erp.pagamentoComAdiantamento(1, 1, 90, day(3, 10), QStringLiteral("400.00"));
    erp.pagamentoComAdiantamento(2, 1, 91, day(4, 2), QStringLiteral("100.00")); // after the base date
}

void occurrenceOffsets(const ErpFixture& erp)
{
    erp.ocorrenciaAdiantamento(1, 7);
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00")});
    erp.historicoOcorrencia(1, 1, 7, QStringLiteral("16.03.2026")); // offset on 16 March
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("1000.00")});
    erp.historicoOcorrencia(2, 2, 7, QStringLiteral("05/04/2026")); // offset after the base date
    adiantamento(erp, {.chave = 3, .valor = QStringLiteral("600.00")});
    erp.historicoOcorrencia(3, 3, 8, QStringLiteral("01.03.2026")); // another occurrence
    adiantamento(erp, {.chave = 4, .valor = QStringLiteral("500.00")});
    erp.historicoOcorrencia(4, 4, 7, QStringLiteral("31/03/2026")); // offset on the base date
}

void ownInvoice(const ErpFixture& erp)
{
    erp.notaEntrada({.chave = 5, .entrada = day(3, 20), .valorTotal = QStringLiteral("400.00"), .emissao = day(3, 12)});
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("1000.00"), .notaEntrada = 5});
    erp.notaEntrada({.chave = 6, .entrada = day(3, 20), .valorTotal = QStringLiteral("500.00")});
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("300.00"), .notaEntrada = 6}); // the invoice exceeds it
}

void advancesOfTwoCompanies(const ErpFixture& erp)
{
    adiantamento(erp, {.chave = 1, .valor = QStringLiteral("100.00"), .empresa = 1});
    adiantamento(erp, {.chave = 2, .valor = QStringLiteral("200.00"), .empresa = 2});
}

class SupplierAdvanceLine : public LinesTable {};

TEST_P(SupplierAdvanceLine, MatchesTheHandComputedRemainder)
{
    EXPECT_EQ(linesOf({104}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, SupplierAdvanceLine,
    ::testing::Values(
        // Only the advance paid out by the base date and recorded: 1000.00.
        LinesCase{"UnconsumedAdvanceCountsWhole", paidOutOrNot, QStringLiteral("1"), advanceLine("1000.00")},
        // 1000.00 - 300.00; the invoice entered after the base date does not count.
        LinesCase{"InvoiceOffsetsUpToTheBaseDate", invoiceOffsets, QStringLiteral("1"), advanceLine("700.00")},
        // Offset exactly and offset beyond: nothing; the third counts 400.00.
        LinesCase{"ConsumedAdvancesCountNothing", consumedAdvances, QStringLiteral("1"), advanceLine("400.00")},
        LinesCase{"RejectedOrTravelAdvancesNeverCount", rejectedAndTravel, QStringLiteral("1"), advanceLine("100.00")},
        // 100.00 x 5.10 = 510.00; 200.00 x 4.95 - 150.00 = 840.00; no rate:
        // left out; national currency 10.00. 510 + 840 + 10 = 1360.00.
        LinesCase{"ForeignIndexAtItsOwnRate", foreignIndex, QStringLiteral("1"), advanceLine("1360.00")},
        // Measured by the record: 800.00 - (400.00 - 150.00 open) = 550.00;
        // by the title: 1000.00 - 300.00 = 700.00; 1250.00 in all.
        LinesCase{"RefundAndInvoiceOffsetMeasuredApart", refundAndInvoiceOffset, QStringLiteral("1"), advanceLine("1250.00")},
        // 1000.00 - 400.00 paid by the base date; the later payment adds nothing.
        LinesCase{"TitlesPaidWithTheAdvance", titlesPaidWithTheAdvance, QStringLiteral("1"), advanceLine("600.00")},
        // Offset on 16 March and on the base date: consumed; offset in
        // April: 1000.00; another occurrence: 600.00.
        LinesCase{"OccurrenceOffsetsDatedByTheirComplement", occurrenceOffsets, QStringLiteral("1"), advanceLine("1600.00")},
        // 1000.00 - 400.00 of its invoice; the other consumed by its invoice.
        LinesCase{"OffsetByItsOwnInvoice", ownInvoice, QStringLiteral("1"), advanceLine("600.00")},
        LinesCase{"CompanyZeroCoversEveryCompany", advancesOfTwoCompanies, QStringLiteral("0"), advanceLine("300.00")},
        LinesCase{"OneCompanyOnly", advancesOfTwoCompanies, QStringLiteral("2"), advanceLine("200.00")}),
    caseName);

using SupplierAdvanceFailure = BalanceSheetTest;

// An offset whose date cannot be read would silently change the figure:
// the statement fails instead, naming the text.
TEST_F(SupplierAdvanceFailure, AnOccurrenceComplementThatIsNotADateFailsTheStatement)
{
    erp().ocorrenciaAdiantamento(1, 7);
    adiantamento(erp(), {.chave = 1, .valor = QStringLiteral("1000.00")});
    erp().historicoOcorrencia(1, 1, 7, QStringLiteral("ver contrato"));
    try {
        run();
        FAIL() << "the statement ran";
    } catch (const zepra::db::DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22007"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("ver contrato"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("TP1"))) << e.message().toStdString();
    }
}

TEST_F(SupplierAdvanceFailure, AnOccurrenceDateOutsideTheCalendarFailsTheStatement)
{
    erp().ocorrenciaAdiantamento(1, 7);
    adiantamento(erp(), {.chave = 1, .valor = QStringLiteral("1000.00")});
    erp().historicoOcorrencia(1, 1, 7, QStringLiteral("31.02.2026"));
    EXPECT_THROW(run(), zepra::db::DbError);
}

} // namespace
} // namespace zepra::reports::balance_sheet::test
