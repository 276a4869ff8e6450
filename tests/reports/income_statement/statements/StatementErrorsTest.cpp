// Data the statements cannot compute on fails the statement with the
// server's error instead of giving a figure.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include "platform/db/DbError.h"

#include <functional>

namespace zepra::reports::income_statement::test {
namespace {

// Each case holds the rows its setup inserts, the statement it opens and the SQLSTATE the server
// must raise; 22012 is the standard code for division by zero, 22P02 for text that cannot be cast
// to the target type.
struct CasoErro {
    const char* nome;
    std::function<void(ErpFixture&)> setup;
    std::function<QStringList()> statement;
    const char* sqlState;
};

// Lets gtest print a failing parameter by its case name.
void PrintTo(const CasoErro& c, std::ostream* os)
{
    *os << c.nome;
}

// A payable title of company 2 whose value is 0 but which still carries a cost line of 10 on
// account 57, so a statement that divides by the title's value fails.
int tituloFornecedorSemValor(ErpFixture& fx)
{
    const int t = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "0"});
    fx.custoTitulo(t, 57, "10");
    return t;
}

const CasoErro kCasos[] = {
    {"NotaDeCompraSemValor",
     [](ErpFixture& fx) {
         const int material = fx.material({});
         // The item has 10 of merchandise but the note's total is 0; purchases are apportioned by
         // title over note total, so the ratio has a zero divisor.
         const int nota = fx.notaEntrada({.empresa = 1, .entrada = jan(10), .valorTotal = "0"});
         fx.itemEntrada(nota, material, {.quantidade = "1", .mercadoria = "10"});
         const int t = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "10",
                                       .notaEntrada = nota});
         fx.custoTitulo(t, 57, "10");
     },
     statements::relatorio, "22012"},
    {"NotaDeVendaSemValor",
     [](ErpFixture& fx) {
         // Sales spread a title over the note's items in proportion to the note's total, here 0.
         const int nota = fx.notaSaida({.empresa = 2, .emissao = jan(5), .valorTotal = "0"});
         fx.itemNota(nota, fx.material({}), "1", "1", "10");
         fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "10"}), nota);
     },
     statements::relatorio, "22012"},
    {"PagamentoDeTituloSemValor",
     [](ErpFixture& fx) {
         const int mv = fx.movimento({.contaCorrente = fx.contaCorrente(2), .data = jan(10),
                                      .valor = "10", .empenho = 3999, .origem = "P"});
         // The payment rows exist, so the gross profit statement reaches the zero-valued title.
         fx.pagamentoTitulo(tituloFornecedorSemValor(fx),
                            {.movimento = mv, .data = jan(10), .valorLiquido = "10",
                             .desconto1 = "1", .desconto2 = "0"});
     },
     statements::lucroBrutoAtualizado, "22012"},
    {"AbatimentoComTextoQueNaoENumero",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .emissao = jan(2), .valor = "100"});
         // The instruction's amount is text that is not a number, so the statement's cast to
         // numeric fails.
         fx.instrucao(t, jan(10), QStringLiteral("dez reais"), {.codigo = 7});
     },
     statements::lucroBrutoAtualizado, "22P02"},
};

class StatementErrorsTest : public StatementTest,
                            public ::testing::WithParamInterface<CasoErro> {};

TEST_P(StatementErrorsTest, SurfacesAsDatabaseError)
{
    const CasoErro& caso = GetParam();
    caso.setup(*m_fx);
    db::Query q;
    // Amounts the gross profit statement takes; the others ignore them.
    for (const char* name : {"RECEITAS_VENDAS", "ESTOQUE_INICIAL", "COMPRAS", "ESTOQUE_FINAL"})
        q.setNumeric(QLatin1String(name), QStringLiteral("0"));
    try {
        // Opening must throw; if it returns, FAIL() ends the test before the state check below.
        openWithPeriod(q, caso.statement(), 2, jan(1), jan(31));
        FAIL() << "the statement ran";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.sqlState(), QLatin1String(caso.sqlState)) << e.message().toStdString();
    }
    // A failed open must leave the query closed rather than holding a partial result.
    EXPECT_FALSE(q.isActive());
}

INSTANTIATE_TEST_SUITE_P(Casos, StatementErrorsTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace zepra::reports::income_statement::test
