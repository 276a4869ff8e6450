// The chain of the four statements: input checks, the stop on no data, the
// values passed from one statement to the next, and failures on the way.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementChain.h"

#include "platform/db/DbError.h"

namespace zepra::reports::income_statement::test {
namespace {

using Outcome = IncomeStatementChain::Outcome;
using Reason = InvalidIncomeStatementRequest::Reason;

bool anyOpen(const IncomeStatementChain& chain)
{
    return chain.Qr_Relatorio().isActive() || chain.Qr_DespesaContabil().isActive()
        || chain.Qr_LucroBrutoAtualizado().isActive() || chain.Qr_LucroLiquido().isActive();
}

TEST(IncomeStatementChainInput, IncompleteRequestIsRefusedBeforeAnythingIsSent)
{
    struct Caso {
        const char* nome;
        IncomeStatementRequest request;
        Reason reason;
    };
    const Caso casos[] = {
        {"no company", {.dataInicial = jan(1), .dataFinal = jan(31)}, Reason::NoCompany},
        {"empty start", {.codigoEmpresa = 1, .dataFinal = jan(31)}, Reason::InvalidStartDate},
        {"unreadable end",
         {.codigoEmpresa = 1, .dataInicial = jan(1), .dataFinal = QDate(2026, 2, 30)},
         Reason::InvalidEndDate},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // No database carries this alias: any statement sent would fail with
        // a database error instead.
        IncomeStatementChain chain(QStringLiteral("Nowhere"));
        try {
            (void)chain.run(caso.request);
            ADD_FAILURE() << "the request ran";
        } catch (const InvalidIncomeStatementRequest& e) {
            EXPECT_EQ(e.reason(), caso.reason);
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_FALSE(anyOpen(chain));
    }
}

class IncomeStatementChainTest : public StatementTest {
protected:
    IncomeStatementRequest janeiro(int empresa, bool quebrar = false) const
    {
        return {.codigoEmpresa = empresa, .dataInicial = jan(1), .dataFinal = jan(31),
                .quebrarObjetoCusto = quebrar};
    }

    // Stock of company 2: 10 at 2.50 before the period, 12 at its end.
    void estoque()
    {
        m_fx->almoxarifado(4, 2);
        const int material = m_fx->material({.familia = 1, .grupo = 1});
        m_fx->entradaEstoque(4, material, QDate(2025, 12, 15), "10");
        m_fx->entradaEstoque(4, material, jan(20), "2");
        m_fx->custoMedio(material, 2, QDate(2025, 12, 1), "2.50");
    }

    int despesa(Amount valor, const char* tipo = "D", int conta = 3001)
    {
        return m_fx->movimento({.contaCorrente = m_fx->contaCorrente({.empresa = 2}), .tipo = tipo,
                                .data = jan(10), .valor = valor, .empenho = conta, .objetoCusto = 10});
    }

    IncomeStatementChain m_chain;
};

TEST_F(IncomeStatementChainTest, NoMovementsStopsAfterTheFirstStatement)
{
    // Expenses and an adjustment in the period do not make a report.
    despesa("200");
    m_fx->tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(5), .valor = "10",
                         .empenho = 1101});

    EXPECT_EQ(m_chain.run(janeiro(2)), Outcome::NoData);
    EXPECT_TRUE(m_chain.Qr_Relatorio().isActive());
    EXPECT_EQ(m_chain.Qr_Relatorio().recordCount(), 0);
    EXPECT_FALSE(m_chain.Qr_DespesaContabil().isActive());
    EXPECT_FALSE(m_chain.Qr_LucroBrutoAtualizado().isActive());
    EXPECT_FALSE(m_chain.Qr_LucroLiquido().isActive());
    EXPECT_EQ(IncomeStatementChain::noDataMessage(),
              QStringLiteral("Atenção! Não há dados para a Impressão do Relatório para os "
                             "parâmetros informados!."));
}

TEST_F(IncomeStatementChainTest, TotalsAndResultsPassDownTheChainExactly)
{
    estoque();
    // A purchase of company 1 whose value does not end: 100 x 300/900 x 300/300.
    const int material = m_fx->material({.familia = 1, .grupo = 1});
    const int nota = m_fx->notaEntrada({.empresa = 1, .entrada = jan(3), .valorTotal = "900"});
    m_fx->itemEntrada(nota, material, {.quantidade = "1", .mercadoria = "100"});
    const int titulo = m_fx->tituloPagar({.empresa = 1, .origem = "M", .valor = "300",
                                          .emissao = QDate(2020, 6, 1), .notaEntrada = nota});
    m_fx->custoTitulo({.titulo = titulo, .empenho = 57, .valor = "300"});
    m_fx->tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "1000", .empenho = 1101}); // sales
    m_fx->tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(6), .valor = "10",
                         .empenho = 1101});
    m_fx->objetoCusto(10, QStringLiteral("LOJA"));
    despesa("200");

    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);
    const db::Query& relatorio = m_chain.Qr_Relatorio();
    const db::Query& lucroBruto = m_chain.Qr_LucroBrutoAtualizado();
    const db::Query& lucroLiquido = m_chain.Qr_LucroLiquido();

    // The four totals reach the gross profit statement digit for digit.
    for (const char* total : {"RECEITAS_VENDAS", "ESTOQUE_INICIAL", "COMPRAS", "ESTOQUE_FINAL"}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(lucroBruto.field(QLatin1String(total)).decimalText(),
                  relatorio.field(QLatin1String(total)).decimalText());
    }
    EXPECT_EQ(value(lucroBruto, "RECEITAS_VENDAS"), QStringLiteral("1000"));
    EXPECT_EQ(value(lucroBruto, "ESTOQUE_INICIAL"), QStringLiteral("25"));  // 10 x 2.50
    EXPECT_EQ(rounded(value(lucroBruto, "COMPRAS")), QStringLiteral("33.33"));
    EXPECT_EQ(value(lucroBruto, "ESTOQUE_FINAL"), QStringLiteral("30"));    // 12 x 2.50
    // CMV 25 + 33.33... - 30 = 28.33...; gross profit 1000 - 28.33... = 971.66...;
    // updated with the other revenue: 981.66...
    EXPECT_EQ(rounded(value(lucroBruto, "LUCRO_BRUTO_ATUALIZADO")), QStringLiteral("981.67"));

    // Net profit: 981.66... + (-200) = 781.66..., 78.166...% of 1000.
    EXPECT_EQ(value(m_chain.Qr_DespesaContabil(), "VALOR_TOTAL"), QStringLiteral("-200"));
    EXPECT_EQ(rounded(value(lucroLiquido, "LUCRO_LIQUIDO")), QStringLiteral("781.67"));
    EXPECT_EQ(rounded(value(lucroLiquido, "PERC_SOBRE_FATURAMENTO"), 4),
              QStringLiteral("78.1667"));

    // The cost-object switch reaches the expense statement.
    EXPECT_TRUE(m_chain.Qr_DespesaContabil().field(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull());
    ASSERT_EQ(m_chain.run(janeiro(2, true)), Outcome::Ready);
    EXPECT_EQ(value(m_chain.Qr_DespesaContabil(), "CODIGO_OBJETO_CUSTO"), QStringLiteral("10"));
}

TEST_F(IncomeStatementChainTest, ColumnsReachTheReportInUpperCaseAndInOrder)
{
    estoque();
    despesa("100");
    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);

    const auto names = [](const char* list) {
        return QString::fromLatin1(list).split(QLatin1Char(' '));
    };
    EXPECT_EQ(m_chain.Qr_Relatorio().fieldNames(),
              names("CODIGO_FAMILIA CODIGO_GRUPO NOME_GRUPO QUANTIDADE_ESTOQUE_INICIAL "
                    "PESO_ESTOQUE_INICIAL VALOR_ESTOQUE_INICIAL COMPRA_QUANTIDADE COMPRA_PESO "
                    "COMPRA_VALOR VENDA_QUANTIDADE VENDA_PESO VENDA_VALOR "
                    "QUANTIDADE_ESTOQUE_FINAL PESO_ESTOQUE_FINAL VALOR_ESTOQUE_FINAL "
                    "RECEITAS_VENDAS COMPRAS ESTOQUE_INICIAL ESTOQUE_FINAL"));
    EXPECT_EQ(m_chain.Qr_DespesaContabil().fieldNames(),
              names("CODIGO_EMPENHO CONTA_CONTABIL CODIGO_OBJETO_CUSTO DESCRICAO_OBJETO_CUSTO "
                    "CREDITO DEBITO SALDO VALOR_TOTAL PERCENTUAL LINHA_OBJETO_CUSTO"));
    EXPECT_EQ(m_chain.Qr_LucroBrutoAtualizado().fieldNames(),
              names("RECEITAS_VENDAS DEVOLUCAO_VENDAS RECEITA_LIQUIDA ESTOQUE_INICIAL COMPRAS "
                    "DEVOLUCAO_COMPRAS ESTOQUE_FINAL CMV LUCRO_BRUTO DESCONTOS_CONCEDIDOS "
                    "JUROS_COBRADOS ABATIMENTO_CONCEDIDO ABATIMENTO_ACORDO BAIXA_CANCELAMENTO "
                    "BAIXA_CANCELAMENTO_PAGAR DESCONTOS_OBTIDOS JUROS_PAGOS RECEITAS_DIVERSAS "
                    "AJUSTES_CC LUCRO_BRUTO_ATUALIZADO"));
    EXPECT_EQ(m_chain.Qr_LucroLiquido().fieldNames(),
              names("LUCRO_LIQUIDO PERC_SOBRE_FATURAMENTO"));
}

TEST_F(IncomeStatementChainTest, MissingExpensesAndSalesPassZero)
{
    estoque();

    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);
    EXPECT_EQ(m_chain.Qr_DespesaContabil().recordCount(), 0);
    // CMV 25 - 30 = -5, gross profit 0 - (-5) = 5; no expenses: net profit 5;
    // no sales: no share.
    EXPECT_EQ(value(m_chain.Qr_LucroBrutoAtualizado(), "LUCRO_BRUTO_ATUALIZADO"),
              QStringLiteral("5"));
    EXPECT_EQ(value(m_chain.Qr_LucroLiquido(), "LUCRO_LIQUIDO"), QStringLiteral("5"));
    EXPECT_EQ(value(m_chain.Qr_LucroLiquido(), "PERC_SOBRE_FATURAMENTO"), QStringLiteral("0"));
}

TEST_F(IncomeStatementChainTest, FailureKeepsEarlierStatementsOpenAndLaterOnesAsTheyWere)
{
    estoque();
    despesa("100");
    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);
    // 5 - 100
    ASSERT_EQ(value(m_chain.Qr_LucroLiquido(), "LUCRO_LIQUIDO"), QStringLiteral("-95"));

    // A credit that cancels the debit: the expense shares divide by a total of 0.
    despesa("100", "C", 3002);
    try {
        (void)m_chain.run(janeiro(2));
        FAIL() << "the chain ran";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012")); // division_by_zero
    }
    EXPECT_TRUE(m_chain.Qr_Relatorio().isActive());
    EXPECT_FALSE(m_chain.Qr_DespesaContabil().isActive());
    ASSERT_TRUE(m_chain.Qr_LucroLiquido().isActive());
    EXPECT_EQ(value(m_chain.Qr_LucroLiquido(), "LUCRO_LIQUIDO"), QStringLiteral("-95"));
    EXPECT_TRUE(m_chain.Qr_LucroBrutoAtualizado().isActive());
}

// Regression: each statement of the chain read the database anew, so what
// the ERP committed between two of them reached the later figures only: a
// sale and an expense committed after the movements were read made a net
// profit that no state of the database ever had.
TEST_F(IncomeStatementChainTest, WritesCommittedBetweenTheStatementsReachNoneOrAllOfTheFigures)
{
    estoque();
    m_fx->tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "1000", .empenho = 1101});
    int statementsSent = 0;
    const auto writerBetweenStatements = [&](const QString&) {
        // Before the expense statement, after the movements were read.
        if (statementsSent++ != 1)
            return;
        despesa("200");
        m_fx->tituloReceber({.empresa = 2, .emissao = jan(6), .valor = "100", .empenho = 1101});
    };
    ASSERT_EQ(m_chain.run(janeiro(2), IncomeStatementChain::WithoutMovements::Stop, writerBetweenStatements),
              Outcome::Ready);
    ASSERT_EQ(statementsSent, 4);
    // By hand, the database before the writer: sales 1000, stock 25 at the
    // start and 30 at the end (CMV -5), no expense: 1005, 100.5 % of sales.
    EXPECT_EQ(value(m_chain.Qr_LucroBrutoAtualizado(), "RECEITAS_VENDAS"), QStringLiteral("1000"));
    EXPECT_EQ(value(m_chain.Qr_LucroLiquido(), "LUCRO_LIQUIDO"), QStringLiteral("1005"));
    EXPECT_EQ(rounded(value(m_chain.Qr_LucroLiquido(), "PERC_SOBRE_FATURAMENTO"), 4), QStringLiteral("100.5000"));

    // The next run reads all of it: sales 1100, expenses 200: 1100 + 5 - 200.
    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);
    EXPECT_EQ(value(m_chain.Qr_LucroBrutoAtualizado(), "RECEITAS_VENDAS"), QStringLiteral("1100"));
    EXPECT_EQ(value(m_chain.Qr_LucroLiquido(), "LUCRO_LIQUIDO"), QStringLiteral("905"));
}

TEST_F(IncomeStatementChainTest, TheRunKeepsTheMomentItRead)
{
    estoque();
    m_fx->tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "1000", .empenho = 1101});
    EXPECT_FALSE(m_chain.moment().isValid());
    const QString before = m_testDb->scalar(QStringLiteral("select clock_timestamp()::text"));
    ASSERT_EQ(m_chain.run(janeiro(2)), Outcome::Ready);
    const QString after = m_testDb->scalar(QStringLiteral("select clock_timestamp()::text"));
    ASSERT_TRUE(m_chain.moment().isValid());
    // Compared by the server, in its own arithmetic of time stamps.
    const QString iso = m_chain.moment().toString(Qt::ISODateWithMs);
    EXPECT_EQ(m_testDb->scalar(QStringLiteral("select date_trunc('milliseconds', '%1'::timestamptz) <= '%2'::timestamptz "
                                              "and '%2'::timestamptz <= '%3'::timestamptz")
                                   .arg(before, iso, after)),
              QStringLiteral("t"));
}

} // namespace
} // namespace zepra::reports::income_statement::test
