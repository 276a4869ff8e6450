#pragma once

#include <QString>

namespace zepra::report {
class Pipeline;
class Report;
} // namespace zepra::report

namespace zepra::reports::income_statement {

// The rows the printed income statement reads, by the names the layout
// knows them by.
struct IncomeStatementPipelines {
    report::Pipeline& relatorio;            // "BDEPipeline": families and groups
    report::Pipeline& despesaContabil;      // "BDEPipeline_DespesaContabil": expenses
    report::Pipeline& lucroBrutoAtualizado; // "BDEPipeline_LucroBrutoAtualizado": one row
    report::Pipeline& lucroLiquido;         // "BDEPipeline_LucroLiquido": one row
};

// Lays out the income statement's body on a landscape letter page (the page
// frame adds its header and footer bands): the statement block in four
// columns, printed once for the one gross-profit row, then the family and
// group table (sub-report ppSubReport2) and below it the expense table
// (ppSubReport1), both inside the footer of the outer group ppGroup2, which
// spans the whole report and is kept on one page where it fits.
//
// The run-time switches are left in their design state: the cost-object
// columns and subtotal band visible, the account columns where the
// cost-object breakdown puts them, the outer group's rule hidden.
// Millimetres throughout.
void layOutIncomeStatement(report::Report& ppReport, const IncomeStatementPipelines& pipelines);

// The caption the statement block prints beside a field ("Baixas de Títulos
// (Receber)" for BAIXA_CANCELAMENTO); empty for a field it does not print.
QString statementLineCaption(const QString& field);

// The headings the family table or the expense table prints over a field's
// column ("Vendas - Valor" for VENDA_VALOR, "Créditos" for CREDITO); empty
// for a field neither prints.
QString tableFigureCaption(const QString& field);

} // namespace zepra::reports::income_statement
