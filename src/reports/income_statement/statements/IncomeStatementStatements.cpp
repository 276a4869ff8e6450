#include "IncomeStatementStatements.h"

#include "platform/db/UnionStatement.h"

#include "platform/db/SqlResource.h"

namespace zepra::reports::income_statement::statements {

namespace {

// Where zepra_embed_sql puts the files of this folder.
QString resource(const char* file)
{
    return QStringLiteral("income_statement/") + QLatin1String(file);
}

QStringList resources(std::initializer_list<const char*> files)
{
    QStringList out;
    for (const char* file : files)
        out << resource(file);
    return out;
}

} // namespace

QStringList relatorio()
{
    return db::UnionStatement{QStringLiteral("movimentos"),
                          resources({"relatorio_estoques.sql", "relatorio_compras.sql",
                                     "relatorio_vendas.sql"}),
                          resource("relatorio.sql")}
        .lines();
}

QStringList despesaContabil()
{
    return db::UnionStatement{QStringLiteral("despesas"),
                          resources({"despesa_contabil_movimento_bancario.sql",
                                     "despesa_contabil_pagamentos.sql",
                                     "despesa_contabil_compensacao_adiantamento.sql"}),
                          resource("despesa_contabil.sql")}
        .lines();
}

QStringList lucroBrutoAtualizado()
{
    // The parameter row first, then the returns, then the adjustments in the
    // order in which the statement has always listed them.
    return db::UnionStatement{QStringLiteral("ramos"),
                          resources({"lucro_bruto_valores_parametrizados.sql",
                                     "lucro_bruto_devolucao_vendas.sql",
                                     "lucro_bruto_devolucao_compras.sql",
                                     "lucro_bruto_baixa_cancelamento.sql",
                                     "lucro_bruto_abatimentos.sql",
                                     "lucro_bruto_abatimentos_acordo.sql",
                                     "lucro_bruto_liquidacoes_receber.sql",
                                     "lucro_bruto_outras_receitas.sql",
                                     "lucro_bruto_liquidacoes_fornecedores.sql",
                                     "lucro_bruto_liquidacoes_adiantamentos.sql",
                                     "lucro_bruto_baixa_cancelamento_fornecedores.sql",
                                     "lucro_bruto_abatimentos_fornecedores.sql",
                                     "lucro_bruto_creditos_indefinidos.sql"}),
                          resource("lucro_bruto_atualizado.sql")}
        .lines();
}

QStringList lucroLiquido()
{
    return db::sqlResourceLines(resource("lucro_liquido.sql"));
}

} // namespace zepra::reports::income_statement::statements
