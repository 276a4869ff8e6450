// The balance sheet on a second ERP whose routines are defined otherwise
// than the stand-in's (tests/support/second_erp.sql): every figure that
// comes from a routine moves by what that routine gives, worked out here by
// hand. A statement that wrote a routine out, read the stand-in's tables in
// its place or took one routine for another would print the stand-in's
// figure instead (given beside each case).
#include "BalanceSheetTest.h"

#include "SecondErp.h"

namespace zepra::reports::balance_sheet::test {
namespace {

class SecondErpBalanceSheet : public BalanceSheetTest {
protected:
    void SetUp() override
    {
        BalanceSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zepra::test::loadSecondErp(*m_testDb);
    }

    void segundoErp(const QString& sql) const { m_testDb->exec(sql); }
};

// zepra_fin.saldo_anterior: the second ERP adds the account's opening amount.
TEST_F(SecondErpBalanceSheet, BankBalanceBroughtForwardWithItsOpeningAmount)
{
    erp().contaCorrente({.chave = 10, .banco = 341, .nomeBanco = QStringLiteral("ITAU"),
                         .numero = QStringLiteral("12345"), .nome = QStringLiteral("CONTA MOVIMENTO")});
    segundoErp(QStringLiteral("insert into segundo_erp.saldo_abertura values (10, 500.00)"));
    erp().saldoConta(10, day(3, 10), QStringLiteral("100.00"), QStringLiteral("300.00"));
    erp().saldoConta(10, kBase, QStringLiteral("50.00"), QStringLiteral("0"));

    // 500.00 opening + 300.00 - 100.00 brought forward - 50.00 on the day
    // = 650.00 (the stand-in: 150.00).
    EXPECT_EQ(lines(run(), {101}),
              std::vector<std::string>{"101|341|CONTA MOVIMENTO|12345|650.00|650.00"});
}

// zepra_fin.pkg_titulo_receber_valor_aberto: the second ERP also subtracts
// abatements that its write-off ledger does not hold.
TEST_F(SecondErpBalanceSheet, CustomersAtTheRoutinesOpenAmount)
{
    erp().especieCobranca(1, QStringLiteral("CARTEIRA"));
    erp().tituloReceber({.chave = 1, .valor = QStringLiteral("1500.00")});
    erp().recebimentoFatura({.chave = 1, .titulo = 1, .data = day(3, 10), .valorBruto = QStringLiteral("400.00")});
    segundoErp(QStringLiteral("insert into segundo_erp.abatimento_receber values "
                              "(1, '2026-03-31', 150.00), (1, '2026-04-01', 99.00)"));

    // 1500.00 - 400.00 received - 150.00 abated on the base date; the
    // abatement of the day after does not count: 950.00 (the stand-in,
    // value less write-offs: 1100.00).
    const auto customers = lines(run(), {102});
    ASSERT_FALSE(customers.empty());
    EXPECT_EQ(customers.front(), "102|1|CARTEIRA|null|950.00|950.00");
}

// zepra_fin.pkg_titulo_pagar_valor_aberto, likewise for a supplier's title.
TEST_F(SecondErpBalanceSheet, SuppliersAtTheRoutinesOpenAmount)
{
    erp().grupoEmpenho(1, QStringLiteral("P"));
    erp().contaContabil(57, QStringLiteral("FORNECEDORES A PAGAR"), 1);
    erp().tituloPagar({.chave = 1, .valor = QStringLiteral("2000.00")});
    erp().custoTitulo({.chave = 1, .titulo = 1, .empenho = 57, .valor = QStringLiteral("2000.00")});
    erp().pagamentoFatura({.chave = 1, .titulo = 1, .data = day(3, 15), .valorBruto = QStringLiteral("500.00")});
    segundoErp(QStringLiteral("insert into segundo_erp.abatimento_pagar values "
                              "(1, '2026-03-31', 60.00), (1, '2026-04-01', 7.00)"));

    // 2000.00 - 500.00 paid - 60.00 abated on the base date = 1440.00
    // (the stand-in: 1500.00).
    EXPECT_EQ(lines(run(), {201}),
              std::vector<std::string>{"201|57|FORNECEDORES A PAGAR|null|1440.00|-1440.00"});
}

// zepra_mat.estoque_atual_almoxarifado and zepra_mat.custo_medio: the stock
// weighed in kilograms, at the group's cost plus the company's surcharge.
TEST_F(SecondErpBalanceSheet, StockWeighedAtTheCompanysCost)
{
    erp().almoxarifado(4, 1, QStringLiteral("DEPOSITO CENTRAL"));
    erp().almoxarifado(8, 2, QStringLiteral("FILIAL"));
    erp().material({.chave = 100, .produtos = 1});
    erp().estoque(4, 100, QStringLiteral("15"), QStringLiteral("2.00"));
    erp().entradaEstoque(8, 100, day(3, 1), QStringLiteral("4"));
    erp().entradaEstoque(4, 100, day(4, 1), QStringLiteral("1000")); // after the base date
    segundoErp(QStringLiteral("insert into segundo_erp.peso_material values (100, 10);"
                              "insert into segundo_erp.acrescimo_custo values (1, 0.50), (2, 1.25)"));

    // 15 pieces x 10 kg x (2.00 + 0.50) = 375.00 in warehouse 4, company 1;
    // 4 x 10 kg x (2.00 + 1.25) = 130.00 in warehouse 8, company 2 (the
    // stand-in: 30.00 and 8.00).
    EXPECT_EQ(lines(run(QStringLiteral("0")), {103}),
              (std::vector<std::string>{"103|4|DEPOSITO CENTRAL|null|375.00|375.00",
                                        "103|8|FILIAL|null|130.00|130.00"}));
}

// zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento and
// zepra_fin.valor_indice: an advance in a foreign index, offset by an
// occurrence that covers what the routine does not count as offset, and a
// refunded advance measured against its record by the routine's offset.
TEST_F(SecondErpBalanceSheet, AdvanceOffsetsAndIndexValueFromTheirRoutines)
{
    erp().cotacao(2, day(3, 2), QStringLiteral("5.00"));
    erp().tituloPagar({.chave = 1, .origem = QStringLiteral("A"), .valor = QStringLiteral("100.00"),
                       .emissao = day(3, 12), .baixa = day(3, 12), .indice = 2,
                       .cambio = QStringLiteral("0")});
    erp().adiantamentoFornecedor(1, QStringLiteral("100.00"), 1);
    erp().ocorrenciaAdiantamento(1, 7);
    erp().historicoOcorrencia({.chave = 1, .titulo = 1, .ocorrencia = 7, .data = day(3, 12),
                               .complemento = QStringLiteral("16/03/2026")});

    erp().tituloPagar({.chave = 2, .origem = QStringLiteral("A"), .valor = QStringLiteral("200.00"),
                       .emissao = day(3, 2), .baixa = day(3, 2)});
    const int registro = erp().adiantamentoFornecedor(2, QStringLiteral("200.00"), 2);
    erp().tituloReceber({.chave = 50, .emissao = day(3, 5), .valor = QStringLiteral("80.00")});
    erp().recebimentoFatura({.chave = 50, .titulo = 50, .data = day(3, 15), .valorBruto = QStringLiteral("30.00")});
    erp().ressarcimento(registro, 50);

    segundoErp(QStringLiteral("insert into segundo_erp.compensacao_manual values "
                              "(1, '2026-03-20', 30.00), (1, '2026-04-01', 5.00), (2, '2026-03-10', 50.00)"));

    // Advance 1: rate on 12 March 5.00 quoted on 2 March + 10 days x 0.0001
    // = 5.001, so it is worth 500.10; the occurrence offsets what the
    // routine leaves, 500.10 - 30.00 = 470.10: 30.00 is left.
    // Advance 2: 200.00, offset 50.00 by the routine and refunded 30.00 of
    // the 80.00 refund title: 120.00 is left.
    // 30.00 + 120.00 = 150.00 (the stand-in: advance 1 wholly offset by the
    // occurrence at rate 5.00, advance 2 offset by nothing: 170.00).
    EXPECT_EQ(lines(run(), {104}),
              std::vector<std::string>{"104|1|ANDIANTAMENTO FORNECEDORES|null|150.00|150.00"});
}

} // namespace
} // namespace zepra::reports::balance_sheet::test
