#pragma once

#include <QStringList>

// The income statement's statements, composed from their embedded .sql files,
// as the lines a Query takes. Named parameters (bind company codes and amounts
// as numeric, dates as date):
namespace zepra::reports::income_statement::statements {

// Movements by family and group: CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL.
QStringList relatorio();

// Expenses by ledger account: CODIGO_EMPRESA (0: every company), DATA_INICIAL,
// DATA_FINAL, LISTAR_OBJETO_CUSTO (1 splits by cost object).
QStringList despesaContabil();

// Gross profit and its adjustments: CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL,
// RECEITAS_VENDAS, ESTOQUE_INICIAL, COMPRAS, ESTOQUE_FINAL.
QStringList lucroBrutoAtualizado();

// Net profit: LUCRO_BRUTO, TOTAL_DESPESAS, VALOR_VENDA.
QStringList lucroLiquido();

// The branches of the three statements that sum documents, as the embedded
// files of their rows (in the order of each union), and the rows of one of
// them as the detail lists read them (see documentStatement), with the
// parameters of the statement it belongs to and the ones of the detail file.
enum class Statement { Relatorio, DespesaContabil, LucroBruto };
QStringList branches(Statement statement);
QStringList documentos(Statement statement, const QString& branch);

} // namespace zepra::reports::income_statement::statements
