/*
 * Builds the SQL text of the income statement's statements from files embedded under
 * "income_statement/". Three statements are unions: each names its branch files, which
 * db::UnionStatement combines under a name with one or two further files into lines. The
 * net-profit statement is a single file. The branch lists are built once in function-local statics
 * and shared by the statement builders, branches() and documentos(), so each union and its detail
 * lists see the same files in the same order.
 */
#include "IncomeStatementStatements.h"

#include "platform/db/UnionStatement.h"

#include "platform/db/SqlResource.h"

namespace zepra::reports::income_statement::statements {

namespace {

// Where zepra_embed_sql puts the files of this folder.
QString resource(const char* file)
{
    // For example, resource("relatorio.sql") gives "income_statement/relatorio.sql".
    return QStringLiteral("income_statement/") + QLatin1String(file);
}

QStringList resources(std::initializer_list<const char*> files)
{
    QStringList out;
    for (const char* file : files)
        out << resource(file);
    return out;
}

const QStringList& relatorioBranches()
{
    // The static list is built on the first call and lives for the rest of the program, so the
    // returned reference stays valid.
    static const QStringList files = resources(
        {"relatorio_estoques.sql", "relatorio_compras.sql", "relatorio_vendas.sql"});
    return files;
}

const QStringList& despesaBranches()
{
    static const QStringList files =
        resources({"despesa_contabil_movimento_bancario.sql", "despesa_contabil_pagamentos.sql",
                   "despesa_contabil_compensacao_adiantamento.sql"});
    return files;
}

// The returns, then the adjustments in the order in which the statement has
// always listed them.
const QStringList& lucroBrutoDocumentBranches()
{
    static const QStringList files = resources({"lucro_bruto_devolucao_vendas.sql",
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
                                                "lucro_bruto_creditos_indefinidos.sql"});
    return files;
}

} // namespace

QStringList relatorio()
{
    // This is the union named "movimentos" over the stock, purchase and sales branch files.
    return db::UnionStatement{QStringLiteral("movimentos"), relatorioBranches(),
                              resource("relatorio.sql"), resource("relatorio_ramo.sql")}
        .lines();
}

QStringList despesaContabil()
{
    return db::UnionStatement{QStringLiteral("despesas"), despesaBranches(),
                              resource("despesa_contabil.sql")}
        .lines();
}

QStringList lucroBrutoAtualizado()
{
    // The parameter row first (its one row sums to itself), then the
    // branches of documents.
    return db::UnionStatement{QStringLiteral("ramos"),
                              QStringList{resource("lucro_bruto_valores_parametrizados.sql")}
                                  + lucroBrutoDocumentBranches(),
                              resource("lucro_bruto_atualizado.sql"),
                              resource("lucro_bruto_ramo.sql")}
        .lines();
}

QStringList branches(Statement statement)
{
    // The trailing empty return is reached only for a value outside the enum.
    switch (statement) {
    case Statement::Relatorio:
        return relatorioBranches();
    case Statement::DespesaContabil:
        return despesaBranches();
    case Statement::LucroBruto:
        return lucroBrutoDocumentBranches();
    }
    return {};
}

QStringList documentos(Statement statement, const QString& branch)
{
    // Each statement pairs the branch with its own detail file. The branch text is passed through
    // unchecked.
    switch (statement) {
    case Statement::Relatorio:
        return db::documentStatement(branch, resource("relatorio_documentos.sql"));
    case Statement::DespesaContabil:
        return db::documentStatement(branch, resource("despesa_contabil_documentos.sql"));
    case Statement::LucroBruto:
        return db::documentStatement(branch, resource("lucro_bruto_documentos.sql"));
    }
    return {};
}

QStringList lucroLiquido()
{
    // This is one file with no union, so it has no branches and no Statement value.
    return db::sqlResourceLines(resource("lucro_liquido.sql"));
}

} // namespace zepra::reports::income_statement::statements
