// The period at both ends, branch by branch: a document dated on the first
// or the last day of the period counts, one dated the day before or the
// day after does not. Each case arranges one document on a fixed day and
// moves the period around it. The gross profit adjustments run the same
// check over their own table (GrossProfitAdjustmentTest); the stock's
// opening and closing days are MovementStatementTest's.
#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include <functional>

namespace zepra::reports::income_statement::test {
namespace {

enum class Statement { Relatorio, DespesaContabil, LucroBruto };

struct PeriodBranch {
    const char* name; // the branch, as its statement file names it
    Statement statement;
    int empresa;
    const char* column; // summed over the statement's rows
    const char* amount; // what the document adds when it counts
    std::function<void(ErpFixture&, QDate)> arrange;
};

void PrintTo(const PeriodBranch& b, std::ostream* os)
{
    *os << b.name;
}

const QDate kDay = jan(15);

const PeriodBranch kBranches[] = {
    {"relatorio_vendas", Statement::Relatorio, 2, "VENDA_VALOR", "50",
     [](ErpFixture& fx, QDate data) {
         fx.tituloReceber({.empresa = 2, .emissao = data, .valor = "50", .empenho = 1101});
     }},
    {"relatorio_compras", Statement::Relatorio, 1, "COMPRA_VALOR", "100",
     [](ErpFixture& fx, QDate data) {
         const int material = fx.material({.familia = 2, .grupo = 1});
         const int nota = fx.notaEntrada({.empresa = 1, .entrada = data, .valorTotal = "100"});
         fx.itemEntrada(nota, material, {.quantidade = "1", .mercadoria = "100"});
         const int titulo =
             fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "100",
                             .emissao = QDate(2020, 6, 1), .notaEntrada = nota});
         fx.custoTitulo({.titulo = titulo, .empenho = 57, .valor = "100"});
     }},
    {"despesa_contabil_movimento_bancario", Statement::DespesaContabil, 2, "DEBITO", "70",
     [](ErpFixture& fx, QDate data) {
         fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}), .data = data,
                       .valor = "70", .empenho = 3001});
     }},
    {"despesa_contabil_pagamentos", Statement::DespesaContabil, 2, "DEBITO", "100",
     [](ErpFixture& fx, QDate data) {
         // The payment's own movement is made by the payment ('P'), which
         // only this branch reads.
         const int titulo = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "100",
                                            .emissao = QDate(2020, 6, 1)});
         fx.custoTitulo({.titulo = titulo, .empenho = 3001, .valor = "100"});
         const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}),
                                      .data = data, .valor = "100", .empenho = 3999, .origem = "P"});
         fx.pagamentoTitulo({.titulo = titulo, .movimento = mv, .data = data, .valorLiquido = "100"});
     }},
    {"despesa_contabil_compensacao_adiantamento", Statement::DespesaContabil, 2, "DEBITO", "80",
     [](ErpFixture& fx, QDate data) {
         const int adiantamento = fx.tituloPagar({.empresa = 2, .origem = "A", .valor = "200",
                                                  .emissao = QDate(2020, 6, 1)});
         fx.adiantamentoFornecedor(adiantamento);
         fx.custoTitulo({.titulo = adiantamento, .empenho = 3004, .valor = "200"});
         const int nota = fx.notaEntrada({.empresa = 2, .entrada = data, .valorTotal = "80"});
         fx.vencimentoNota(nota, adiantamento, "80");
     }},
    {"lucro_bruto_devolucao_vendas", Statement::LucroBruto, 2, "DEVOLUCAO_VENDAS", "150",
     [](ErpFixture& fx, QDate data) {
         fx.clausulaIn(1, 2);
         fx.boletimDevolucao(fx.notaEntrada({.empresa = 2, .entrada = data, .valorTotal = "150"}), 1);
     }},
    {"lucro_bruto_devolucao_compras", Statement::LucroBruto, 2, "DEVOLUCAO_COMPRAS", "20",
     [](ErpFixture& fx, QDate data) {
         fx.notaDevolucao(fx.notaSaida({.empresa = 2, .emissao = data, .valorTotal = "20"}));
     }},
};

struct Period {
    const char* name;
    QDate inicio;
    QDate fim;
    bool counts;
};

// The document's day as the first and the last day of a period, and as the
// day before and the day after one.
const Period kPeriods[] = {
    {"on the first day", kDay, jan(31), true},
    {"on the last day", jan(1), kDay, true},
    {"the day before the period", kDay.addDays(1), jan(31), false},
    {"the day after the period", jan(1), kDay.addDays(-1), false},
};

class PeriodEdges : public StatementTest, public ::testing::WithParamInterface<PeriodBranch> {
protected:
    // The column's sum over the statement's rows, added up by the server.
    QString total(const PeriodBranch& branch, const Period& period)
    {
        db::Query query;
        QStringList sql;
        switch (branch.statement) {
        case Statement::Relatorio:
            sql = statements::relatorio();
            break;
        case Statement::DespesaContabil:
            sql = statements::despesaContabil();
            query.setInteger(QStringLiteral("LISTAR_OBJETO_CUSTO"), 0);
            break;
        case Statement::LucroBruto:
            sql = statements::lucroBrutoAtualizado();
            for (const char* total : {"RECEITAS_VENDAS", "ESTOQUE_INICIAL", "COMPRAS", "ESTOQUE_FINAL"})
                query.setNumeric(QLatin1String(total), QStringLiteral("0"));
            break;
        }
        openWithPeriod(query, sql, branch.empresa, period.inicio, period.fim);
        QStringList values;
        for (query.first(); !query.eof(); query.next()) {
            const QString v = value(query, branch.column);
            if (!v.isEmpty())
                values << v;
        }
        return plain(m_testDb->scalar(QStringLiteral("select coalesce(sum(v), 0)::text "
                                                     "from unnest('{%1}'::numeric[]) v")
                                          .arg(values.join(QLatin1Char(',')))));
    }
};

TEST_P(PeriodEdges, CountsOnTheFirstAndLastDayOnly)
{
    const PeriodBranch& branch = GetParam();
    branch.arrange(*m_fx, kDay);
    for (const Period& period : kPeriods) {
        SCOPED_TRACE(period.name);
        EXPECT_EQ(total(branch, period).toStdString(), period.counts ? branch.amount : "0")
            << branch.name << ": " << branch.column << ", period "
            << period.inicio.toString(Qt::ISODate).toStdString() << " to "
            << period.fim.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PeriodEdges, ::testing::ValuesIn(kBranches),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zepra::reports::income_statement::test
