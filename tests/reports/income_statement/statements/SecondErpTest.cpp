// The movement statement on a second ERP whose stock routines are defined
// otherwise than the stand-in's (tests/support/second_erp.sql): stock
// counted in pieces and weighed in kilograms, an average cost with a
// company's surcharge, unit factors of the ERP's own. Each column follows
// the routine the statement names for it; the stand-in's figure, which a
// statement that merged or wrote out a routine would print, is given beside.
#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include "SecondErp.h"

namespace zepra::reports::income_statement::test {
namespace {

class SecondErpMovements : public StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        zepra::test::loadSecondErp(*m_testDb);
    }

    void segundoErp(const QString& sql) const { m_testDb->exec(sql); }

    // The row of group `grupo` of family 1 or 2; fails when there is none.
    bool seek(int familia, int grupo)
    {
        for (m_q.first(); !m_q.eof(); m_q.next()) {
            if (value(m_q, "CODIGO_FAMILIA") == QString::number(familia)
                && value(m_q, "CODIGO_GRUPO") == QString::number(grupo))
                return true;
        }
        ADD_FAILURE() << "no row for group " << familia << "." << grupo;
        return false;
    }

    db::Query m_q;
};

TEST_F(SecondErpMovements, StockQuantityWeightAndValueEachFromItsRoutine)
{
    ErpFixture& fx = *m_fx;
    fx.almoxarifado(4, 1);
    fx.grupo(1, 1, QStringLiteral("PECAS"));
    const int peca = fx.material({.familia = 1, .grupo = 1, .produtos = 1});
    fx.entradaEstoque(4, peca, QDate(2025, 12, 20), "10");
    fx.entradaEstoque(4, peca, jan(15), "5");
    fx.custoMedio(peca, 1, QDate(2025, 12, 1), "2.00");
    fx.custoMedio(peca, 1, jan(20), "3.00");
    segundoErp(QStringLiteral("insert into segundo_erp.peso_material values (%1, 10);"
                              "insert into segundo_erp.acrescimo_custo values (1, 0.50)")
                   .arg(peca));

    openWithPeriod(m_q, statements::relatorio(), 1, jan(1), jan(31));
    ASSERT_TRUE(seek(1, 1));
    // Opening (31 Dec): 10 pieces, 10 x 10 kg = 100 kg, 100 x (2.00 + 0.50)
    // = 250 (the stand-in: 10, 10, 20). Closing (31 Jan): 15 pieces, 150 kg,
    // 150 x (3.00 + 0.50) = 525 (the stand-in: 15, 15, 45).
    EXPECT_EQ(value(m_q, "QUANTIDADE_ESTOQUE_INICIAL"), "10");
    EXPECT_EQ(value(m_q, "PESO_ESTOQUE_INICIAL"), "100");
    EXPECT_EQ(value(m_q, "VALOR_ESTOQUE_INICIAL"), "250");
    EXPECT_EQ(value(m_q, "QUANTIDADE_ESTOQUE_FINAL"), "15");
    EXPECT_EQ(value(m_q, "PESO_ESTOQUE_FINAL"), "150");
    EXPECT_EQ(value(m_q, "VALOR_ESTOQUE_FINAL"), "525");
    EXPECT_EQ(value(m_q, "ESTOQUE_INICIAL"), "250");
    EXPECT_EQ(value(m_q, "ESTOQUE_FINAL"), "525");
}

TEST_F(SecondErpMovements, PurchaseWeightIsTheRoutinesConvertedQuantity)
{
    ErpFixture& fx = *m_fx;
    fx.grupo(2, 1, QStringLiteral("COMPRADOS"));
    const int caixa = fx.material({.familia = 2, .grupo = 1, .unidadeEstoque = "KG"});
    fx.conversao(caixa, "CX", "12"); // the stand-in's table, which the second ERP does not read
    segundoErp(QStringLiteral("insert into segundo_erp.conversao values (%1, 'CX', 7.5)").arg(caixa));

    const int nota = fx.notaEntrada({.empresa = 1, .entrada = jan(10), .valorTotal = "320"});
    fx.itemEntrada(nota, caixa, {.quantidade = "4", .unidade = "CX", .mercadoria = "300"});
    fx.itemEntrada(nota, caixa, {.quantidade = "2", .unidade = "KG", .mercadoria = "20"});
    // Two titles with a suppliers' cost line each: every item counts twice.
    const int t1 = fx.tituloPagar({.empresa = 1, .valor = "160", .notaEntrada = nota});
    fx.custoTitulo({.titulo = t1, .empenho = 57, .valor = "160"});
    const int t2 = fx.tituloPagar({.empresa = 1, .valor = "160", .notaEntrada = nota});
    fx.custoTitulo({.titulo = t2, .empenho = 57, .valor = "160"});

    openWithPeriod(m_q, statements::relatorio(), 1, jan(1), jan(31));
    ASSERT_TRUE(seek(2, 1));
    // Quantity (4 + 2) x 2 titles = 12; weight (4 boxes x 7.5 kg + 2 kg) x 2
    // = 64 (the stand-in's factor 12: 100); value 320 x 1/2 x 2 = 320.
    EXPECT_EQ(value(m_q, "COMPRA_QUANTIDADE"), "12");
    EXPECT_EQ(value(m_q, "COMPRA_PESO"), "64");
    EXPECT_EQ(value(m_q, "COMPRA_VALOR"), "320");
}

} // namespace
} // namespace zepra::reports::income_statement::test
