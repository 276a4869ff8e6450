// The movement statement: stock, purchases and sales per family and group.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

namespace zepra::reports::income_statement::test {
namespace {

using db::Query;

// One row of the statement, the measures as plain decimal text ("" = null).
struct Linha {
    QString familia, grupo, nome;
    QString qtdInicial, pesoInicial, valorInicial;
    QString qtdCompra, pesoCompra, valorCompra;
    QString qtdVenda, pesoVenda, valorVenda;
    QString qtdFinal, pesoFinal, valorFinal;
};

class MovementStatementTest : public StatementTest {
protected:
    void open(int empresa, QDate inicio = jan(1), QDate fim = jan(31))
    {
        openWithPeriod(m_q, statements::relatorio(), empresa, inicio, fim);
    }

    void expectRows(const std::vector<Linha>& expected)
    {
        ASSERT_EQ(m_q.recordCount(), int(expected.size()));
        m_q.first();
        for (const Linha& e : expected) {
            SCOPED_TRACE(e.nome.toStdString());
            EXPECT_EQ(value(m_q, "CODIGO_FAMILIA"), e.familia);
            EXPECT_EQ(value(m_q, "CODIGO_GRUPO"), e.grupo);
            EXPECT_EQ(m_q.field(QStringLiteral("NOME_GRUPO")).asString(), e.nome);
            EXPECT_EQ(value(m_q, "QUANTIDADE_ESTOQUE_INICIAL"), e.qtdInicial);
            EXPECT_EQ(value(m_q, "PESO_ESTOQUE_INICIAL"), e.pesoInicial);
            EXPECT_EQ(value(m_q, "VALOR_ESTOQUE_INICIAL"), e.valorInicial);
            EXPECT_EQ(value(m_q, "COMPRA_QUANTIDADE"), e.qtdCompra);
            EXPECT_EQ(value(m_q, "COMPRA_PESO"), e.pesoCompra);
            EXPECT_EQ(value(m_q, "COMPRA_VALOR"), e.valorCompra);
            EXPECT_EQ(value(m_q, "VENDA_QUANTIDADE"), e.qtdVenda);
            EXPECT_EQ(value(m_q, "VENDA_PESO"), e.pesoVenda);
            EXPECT_EQ(value(m_q, "VENDA_VALOR"), e.valorVenda);
            EXPECT_EQ(value(m_q, "QUANTIDADE_ESTOQUE_FINAL"), e.qtdFinal);
            EXPECT_EQ(value(m_q, "PESO_ESTOQUE_FINAL"), e.pesoFinal);
            EXPECT_EQ(value(m_q, "VALOR_ESTOQUE_FINAL"), e.valorFinal);
            m_q.next();
        }
    }

    // The four totals, the same on every row.
    void expectTotals(const char* vendas, const char* compras, const char* inicial,
                      const char* final)
    {
        for (m_q.first(); !m_q.eof(); m_q.next()) {
            SCOPED_TRACE(m_q.recNo());
            EXPECT_EQ(value(m_q, "RECEITAS_VENDAS"), QLatin1String(vendas));
            EXPECT_EQ(value(m_q, "COMPRAS"), QLatin1String(compras));
            EXPECT_EQ(value(m_q, "ESTOQUE_INICIAL"), QLatin1String(inicial));
            EXPECT_EQ(value(m_q, "ESTOQUE_FINAL"), QLatin1String(final));
        }
    }

    Query m_q;
};

TEST_F(MovementStatementTest, StockOpensTheDayBeforeTheStartAndClosesOnTheLastDay)
{
    ErpFixture& fx = *m_fx;
    fx.almoxarifado(4, 2);
    fx.almoxarifado(8, 2);
    fx.almoxarifado(5, 2);

    // Group 1.1: one material with two products, so everything counts twice.
    fx.grupo(1, 1, QStringLiteral("ACOS"));
    const int aco = fx.material({.familia = 1, .grupo = 1});
    fx.produto(aco);
    fx.produto(aco);
    fx.entradaEstoque(4, aco, QDate(2025, 12, 20), "10");
    fx.entradaEstoque(4, aco, QDate(2025, 12, 31), "5");
    fx.entradaEstoque(4, aco, jan(1), "3");  // after the opening, within the closing
    fx.entradaEstoque(4, aco, jan(31), "2"); // the last day still counts
    fx.entradaEstoque(4, aco, QDate(2026, 2, 1), "7");
    fx.custoMedio(aco, 2, QDate(2025, 12, 1), "2.50");
    fx.custoMedio(aco, 2, jan(1), "3.00");   // after the opening
    fx.custoMedio(aco, 2, jan(31), "3.50");  // the closing's, on the last day
    fx.custoMedio(aco, 2, QDate(2026, 2, 1), "9.00");

    // Group 1.2: warehouse 8, no product; the value is rounded to 6 places.
    fx.grupo(1, 2, QStringLiteral("FIOS"));
    const int fio = fx.material({.familia = 1, .grupo = 2});
    fx.entradaEstoque(8, fio, QDate(2025, 11, 1), "4");
    fx.custoMedio(fio, 2, QDate(2025, 11, 1), "1.234567891");

    // Group 1.3: nothing of it is stock of goods for resale in 4 or 8.
    fx.grupo(1, 3, QStringLiteral("EXCLUIDOS"));
    const int consumo = fx.material({.familia = 1, .grupo = 3, .tipo = "C"});
    const int aplicado = fx.material({.familia = 1, .grupo = 3, .aplicacaoDireta = 1});
    const int semAplicacao = fx.material({.familia = 1, .grupo = 3, .aplicacaoDireta = std::nullopt});
    const int outroAlmox = fx.material({.familia = 1, .grupo = 3});
    for (const auto& [almox, material] :
         {std::pair{4, consumo}, {4, aplicado}, {8, semAplicacao}, {5, outroAlmox}}) {
        fx.entradaEstoque(almox, material, QDate(2025, 11, 1), "100");
        fx.custoMedio(material, 2, QDate(2025, 11, 1), "1");
    }

    // Group 1.4: kept in stock but never moved: every figure 0, so no row.
    const int parado = fx.material({.familia = 1, .grupo = 4});
    m_testDb->exec(QStringLiteral("insert into zepra_mat.estoque (codigo_almoxarifado, "
                                  "codigo_material) values (4, %1)")
                       .arg(parado));

    open(2);
    // ACOS, opening (balance on 31/12/2025): 10 + 5 = 15 at 2.50 = 37.5, twice.
    // ACOS, closing (31/01/2026): 15 + 3 + 2 = 20 at 3.50 = 70, twice.
    // FIOS: 4 at 1.234567891 = 4.938271564 -> 4.938272 both times.
    expectRows({
        {"1", "1", "ACOS", "30", "30", "75", "0", "0", "0", "0", "0", "0", "40", "40", "140"},
        {"1", "2", "FIOS", "4", "4", "4.938272", "0", "0", "0", "0", "0", "0", "4", "4",
         "4.938272"},
    });
    // 75 + 4.938272 and 140 + 4.938272
    expectTotals("0", "0", "79.938272", "144.938272");

    // The warehouses are company 2's: another company has no stock and,
    // with nothing else in the period, no row at all.
    open(3);
    EXPECT_EQ(m_q.recordCount(), 0);
}

TEST_F(MovementStatementTest, PurchasesAreCompanyOnesApportionedToTitleAndSuppliersCostLine)
{
    ErpFixture& fx = *m_fx;
    fx.grupo(2, 1, QStringLiteral("COMPRADOS"));
    const int material = fx.material({.familia = 2, .grupo = 1, .unidadeEstoque = "KG"});
    fx.conversao(material, "CX", "12");

    const int nota = fx.notaEntrada({.empresa = 1, .entrada = jan(10), .valorTotal = "1000"});
    // 800 + 100 + 50 + 30 + 20 - 100 = 900, 10 boxes of 12 kg
    fx.itemEntrada(nota, material, {.quantidade = "10", .unidade = "CX", .mercadoria = "800", .ipi = "100", .icmsSt = "50", .frete = "30", .despesas = "20", .desconto = "100"});
    // 100, the missing parts counting as 0; 5 kg
    fx.itemEntrada(nota, material, {.quantidade = "5", .unidade = "KG", .mercadoria = "100"});
    const int t1 = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "600",
                                   .emissao = QDate(2020, 6, 1), .notaEntrada = nota});
    fx.custoTitulo({.titulo = t1, .empenho = 57, .valor = "600"});
    const int t2 = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "400",
                                   .emissao = QDate(2020, 6, 1), .notaEntrada = nota});
    fx.custoTitulo({.titulo = t2, .empenho = 57, .valor = "300"});
    fx.custoTitulo({.titulo = t2, .empenho = 3001, .valor = "100"}); // not the suppliers account: not a purchase

    // Group 2.2 only has notes that do not count.
    const int outro = fx.material({.familia = 2, .grupo = 2});
    const ErpFixture::NotaEntradaSpec excluidas[] = {
        {.empresa = 2, .entrada = jan(10), .valorTotal = "10"},
        {.empresa = 1, .situacao = "A", .entrada = jan(10), .valorTotal = "10"},
        {.empresa = 1, .entrada = jan(10), .valorTotal = "10", .comCategoria = false},
        {.empresa = 1, .entrada = QDate(2026, 2, 1), .valorTotal = "10"},
    };
    for (const auto& spec : excluidas) {
        const int n = fx.notaEntrada(spec);
        fx.itemEntrada(n, outro, {.quantidade = "1", .mercadoria = "10"});
        const int t = fx.tituloPagar({.empresa = spec.empresa, .origem = "M", .valor = "10",
                                      .emissao = QDate(2020, 6, 1), .notaEntrada = n});
        fx.custoTitulo({.titulo = t, .empenho = 57, .valor = "10"});
    }

    // Quantity 10 + 5 per title, twice = 30; weight 120 + 5 per title = 250.
    // Value per item and title: 900 x 600/1000 x 600/600 = 540,
    // 900 x 400/1000 x 300/400 = 270, 100 x 0.6 x 1 = 60, 100 x 0.4 x 0.75 = 30.
    for (int empresa : {1, 2}) {
        SCOPED_TRACE(empresa);
        open(empresa);
        expectRows({{"2", "1", "COMPRADOS", "0", "0", "0", "30", "250", "900", "0", "0", "0",
                     "0", "0", "0"}});
        expectTotals("0", "900", "0", "0");
    }
}

TEST_F(MovementStatementTest, SalesSpreadOverInvoiceItemsAndLooseTitlesOrderLast)
{
    ErpFixture& fx = *m_fx;
    fx.grupo(3, 1, QStringLiteral("VENDIDOS"));
    fx.grupo(3, 2, QStringLiteral("OUTROS"));
    const int m1 = fx.material({.familia = 3, .grupo = 1});
    const int m2 = fx.material({.familia = 3, .grupo = 2});

    const int nota = fx.notaSaida({.empresa = 2, .emissao = jan(5), .valorTotal = "1000"});
    fx.itemNota(nota, m1, "6", "2", "600");
    fx.itemNota(nota, m2, "4", "1", "400");
    const int vendido = fx.tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "300",
                                          .empenho = 1101});
    fx.vincular(vendido, nota);

    // No note: whole, under "TITULOS AVULSOS".
    fx.tituloReceber({.empresa = 2, .emissao = jan(6), .valor = "50", .empenho = 1101});
    // An issued note without an invoice: a row with no value, adding nothing.
    const int semNfe = fx.notaSaida({.empresa = 2, .emissao = jan(8), .valorTotal = "40",
                                     .comNotaFiscal = false});
    fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(8), .valor = "40", .empenho = 1101}), semNfe);

    // Left out: a cancelled note, another company, another origin, another month.
    const int cancelada = fx.notaSaida({.empresa = 2, .situacao = "C", .emissao = jan(7),
                                        .valorTotal = "70"});
    fx.itemNota(cancelada, m1, "1", "1", "70");
    fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(7), .valor = "70", .empenho = 1101}), cancelada);
    fx.tituloReceber({.empresa = 3, .emissao = jan(9), .valor = "80", .empenho = 1101});
    fx.tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(9), .valor = "90", .empenho = 1101});
    fx.tituloReceber({.empresa = 2, .emissao = QDate(2026, 2, 1), .valor = "100", .empenho = 1101});

    // A purchase in family 9, to show that the loose titles still come last.
    fx.grupo(9, 9, QStringLiteral("NOVE"));
    const int m9 = fx.material({.familia = 9, .grupo = 9});
    const int compra = fx.notaEntrada({.empresa = 1, .entrada = jan(3), .valorTotal = "5"});
    fx.itemEntrada(compra, m9, {.quantidade = "1", .mercadoria = "5"});
    const int tp = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "5",
                                   .emissao = QDate(2020, 6, 1), .notaEntrada = compra});
    fx.custoTitulo({.titulo = tp, .empenho = 57, .valor = "5"});

    open(2);
    // 300 x 600/1000 = 180 and 300 x 400/1000 = 120; the loose titles have no
    // quantity or weight.
    expectRows({
        {"3", "1", "VENDIDOS", "0", "0", "0", "0", "0", "0", "2", "6", "180", "0", "0", "0"},
        {"3", "2", "OUTROS", "0", "0", "0", "0", "0", "0", "1", "4", "120", "0", "0", "0"},
        {"9", "9", "NOVE", "0", "0", "0", "1", "1", "5", "0", "0", "0", "0", "0", "0"},
        {"", "", "TITULOS AVULSOS", "0", "0", "0", "0", "0", "0", "", "", "50", "0", "0", "0"},
    });
    expectTotals("350", "5", "0", "0"); // 180 + 120 + 50
}

} // namespace
} // namespace zepra::reports::income_statement::test
