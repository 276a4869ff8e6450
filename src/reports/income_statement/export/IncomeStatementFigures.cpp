#include "IncomeStatementFigures.h"

#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <array>

namespace zepra::reports::income_statement {

namespace {

using figures::FigureCell;
using figures::FigureColumn;
using figures::FigureTable;
using figures::NumberStyle;
using report::Decimal;

Decimal decimalOf(const db::Field& field)
{
    return Decimal::parse(field.decimalText()).value_or(Decimal());
}

// ------------------------------------------------------- statement block

enum class Source { GrossProfit, Expenses, NetProfit };

struct StatementLine {
    const char* block; // set on the first line of each printed column
    const char* caption;
    Source source;
    const char* field;
    const char* sign;
    bool bold;
};

const std::array kStatementLines{
    StatementLine{"Receita", "Receitas de Vendas", Source::GrossProfit, "RECEITAS_VENDAS", "(+)", false},
    StatementLine{nullptr, "Devoluções", Source::GrossProfit, "DEVOLUCAO_VENDAS", "(-)", false},
    StatementLine{nullptr, "RECEITA LIQUIDA", Source::GrossProfit, "RECEITA_LIQUIDA", "", true},
    StatementLine{"Custo das Mercadorias Vendidas", "(+) Estoque Inicial", Source::GrossProfit, "ESTOQUE_INICIAL", "(+)", false},
    StatementLine{nullptr, "(+) Compras", Source::GrossProfit, "COMPRAS", "(+)", false},
    StatementLine{nullptr, "(-) Devoluções Compras", Source::GrossProfit, "DEVOLUCAO_COMPRAS", "(-)", false},
    StatementLine{nullptr, "(-) Estoque Final", Source::GrossProfit, "ESTOQUE_FINAL", "(-)", false},
    StatementLine{nullptr, "CMV", Source::GrossProfit, "CMV", "(=)", true},
    StatementLine{nullptr, "LUCRO BRUTO", Source::GrossProfit, "LUCRO_BRUTO", "", true},
    StatementLine{"Ajustes", "Descontos Concedidos a Clientes", Source::GrossProfit, "DESCONTOS_CONCEDIDOS", "(-)", false},
    StatementLine{nullptr, "Juros Cobrados de Clientes", Source::GrossProfit, "JUROS_COBRADOS", "(+)", false},
    StatementLine{nullptr, "Abatimentos Concedidos", Source::GrossProfit, "ABATIMENTO_CONCEDIDO", "(-)", false},
    StatementLine{nullptr, "Abatimentos Acordo Comercial", Source::GrossProfit, "ABATIMENTO_ACORDO", "(-)", false},
    StatementLine{nullptr, "Descontos Obtidos de Fornecedores", Source::GrossProfit, "DESCONTOS_OBTIDOS", "(+)", false},
    StatementLine{nullptr, "Juros Pagos a Fornecedores", Source::GrossProfit, "JUROS_PAGOS", "(-)", false},
    StatementLine{nullptr, "Baixas de Títulos (Receber)", Source::GrossProfit, "BAIXA_CANCELAMENTO", "(-)", false},
    StatementLine{nullptr, "Baixas de Títulos (Pagar)", Source::GrossProfit, "BAIXA_CANCELAMENTO_PAGAR", "(+)", false},
    StatementLine{nullptr, "Receitas Diversas", Source::GrossProfit, "RECEITAS_DIVERSAS", "(+)", false},
    StatementLine{nullptr, "Ajustes C/C", Source::GrossProfit, "AJUSTES_CC", "(+)", false},
    StatementLine{nullptr, "LUCRO BRUTO ATUALIZADO", Source::GrossProfit, "LUCRO_BRUTO_ATUALIZADO", "", true},
    StatementLine{"Resultado", "TOTAL DESPESAS", Source::Expenses, "VALOR_TOTAL", "", true},
    StatementLine{nullptr, "LUCRO LIQUIDO", Source::NetProfit, "LUCRO_LIQUIDO", "", true},
    StatementLine{nullptr, "% sobre Faturamento", Source::NetProfit, "PERC_SOBRE_FATURAMENTO", "", true},
};

// The first row's value of a one-row query as the server wrote it; empty
// (a blank cell, as the report prints it) for a null or a missing row.
QString firstRowValue(db::Query& query, const char* field)
{
    query.first();
    if (query.eof())
        return {};
    return query.field(QLatin1String(field)).decimalText();
}

FigureTable statementBlock(IncomeStatementChain& chain)
{
    FigureTable table;
    table.name = QStringLiteral("Demonstrativo");
    table.fileSuffix = QStringLiteral("demonstrativo");
    table.title = QStringLiteral("Demonstrativo do Resultado do Exercício");
    for (const char* caption : {"Bloco", "Linha", "Sinal", "Valor"})
        table.columns.append(FigureColumn::titled(QLatin1String(caption)));
    for (const StatementLine& line : kStatementLines) {
        db::Query& query = line.source == Source::GrossProfit ? chain.Qr_LucroBrutoAtualizado()
                           : line.source == Source::Expenses  ? chain.Qr_DespesaContabil()
                                                              : chain.Qr_LucroLiquido();
        QList<FigureCell>& cells = table.rows[table.addRow()];
        cells[0] = FigureCell::text(line.block ? QString::fromUtf8(line.block) : QString(), true);
        cells[1] = FigureCell::text(QString::fromUtf8(line.caption), line.bold);
        cells[2] = FigureCell::text(QLatin1String(line.sign));
        cells[3] = FigureCell::number(firstRowValue(query, line.field), NumberStyle::Amount, line.bold);
    }
    return table;
}

// ------------------------------------------------- family and group table

struct Measure {
    const char* band;
    const char* caption;
    const char* field;
    NumberStyle line;
    NumberStyle total;
};

const std::array kMeasures{
    Measure{"Estoque Inicial", "Qtd", "QUANTIDADE_ESTOQUE_INICIAL", NumberStyle::Quantity, NumberStyle::SignedQuantity},
    Measure{"Estoque Inicial", "Peso", "PESO_ESTOQUE_INICIAL", NumberStyle::Weight, NumberStyle::Weight},
    Measure{"Estoque Inicial", "Valor", "VALOR_ESTOQUE_INICIAL", NumberStyle::Amount, NumberStyle::Amount},
    Measure{"Compras", "Qtd", "COMPRA_QUANTIDADE", NumberStyle::Quantity, NumberStyle::SignedQuantity},
    Measure{"Compras", "Peso", "COMPRA_PESO", NumberStyle::Weight, NumberStyle::Weight},
    Measure{"Compras", "Valor", "COMPRA_VALOR", NumberStyle::Amount, NumberStyle::Amount},
    Measure{"Vendas", "Qtd", "VENDA_QUANTIDADE", NumberStyle::Quantity, NumberStyle::SignedQuantity},
    Measure{"Vendas", "Peso", "VENDA_PESO", NumberStyle::Weight, NumberStyle::Weight},
    Measure{"Vendas", "Valor", "VENDA_VALOR", NumberStyle::Amount, NumberStyle::Amount},
    Measure{"Estoque Final", "Qtd", "QUANTIDADE_ESTOQUE_FINAL", NumberStyle::Quantity, NumberStyle::SignedQuantity},
    Measure{"Estoque Final", "Peso", "PESO_ESTOQUE_FINAL", NumberStyle::Weight, NumberStyle::Weight},
    Measure{"Estoque Final", "Valor", "VALOR_ESTOQUE_FINAL", NumberStyle::Amount, NumberStyle::Amount},
};

FigureTable familyTable(db::Query& query)
{
    FigureTable table;
    table.name = QStringLiteral("Famílias e Grupos");
    table.fileSuffix = QStringLiteral("familias");
    table.title = QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO");
    const QString groups = QStringLiteral("Grupos");
    table.columns = {{QStringLiteral("Fam"), groups},
                     {QStringLiteral("Grupo"), groups},
                     {QStringLiteral("Nome do Grupo"), groups}};
    const int firstMeasure = int(table.columns.size());
    for (const Measure& m : kMeasures)
        table.columns.append(FigureColumn::titled(QLatin1String(m.caption), QString::fromUtf8(m.band)));

    std::array<Decimal, kMeasures.size()> totals{};
    for (query.first(); !query.eof(); query.next()) {
        QList<FigureCell>& cells = table.rows[table.addRow()];
        cells[0] = FigureCell::number(query.field(QStringLiteral("CODIGO_FAMILIA")).decimalText(),
                                      NumberStyle::Code);
        cells[1] = FigureCell::number(query.field(QStringLiteral("CODIGO_GRUPO")).decimalText(),
                                      NumberStyle::Code);
        cells[2] = FigureCell::text(query.field(QStringLiteral("NOME_GRUPO")).asString());
        for (size_t m = 0; m < kMeasures.size(); ++m) {
            const db::Field field = query.field(QLatin1String(kMeasures[m].field));
            cells[firstMeasure + int(m)] =
                FigureCell::number(field.decimalText(), kMeasures[m].line).hideZero();
            totals[m] += decimalOf(field);
        }
    }
    const int lastLine = int(table.rows.size()) - 1;
    QList<FigureCell>& total = table.rows[table.addRow()];
    total[0] = FigureCell::text(QStringLiteral("TOTAL"), true);
    for (size_t m = 0; m < kMeasures.size(); ++m) {
        const int column = firstMeasure + int(m);
        total[column] = lastLine < 0 ? FigureCell::number(Decimal(), kMeasures[m].total, true)
                                     : FigureCell::sum({{column, 0, lastLine}}, totals[m],
                                                       kMeasures[m].total);
    }
    return table;
}

// ------------------------------------------------------- expense table

struct ExpenseColumn {
    const char* caption;
    const char* field;
    NumberStyle style;
};

const std::array kExpenseFigures{
    ExpenseColumn{"Créditos", "CREDITO", NumberStyle::Amount},
    ExpenseColumn{"Débitos", "DEBITO", NumberStyle::Amount},
    ExpenseColumn{"Saldo", "SALDO", NumberStyle::Amount},
    ExpenseColumn{"Proporção (%)", "PERCENTUAL", NumberStyle::Weight},
};

FigureTable expenseTable(db::Query& query, bool quebrarObjetoCusto)
{
    FigureTable table;
    table.name = QStringLiteral("Despesas");
    table.fileSuffix = QStringLiteral("despesas");
    table.title = QStringLiteral("DEMONSTRATIVO DE DESPESAS");
    if (quebrarObjetoCusto)
        table.columns = {{QStringLiteral("Código"), QStringLiteral("Objeto de Custo")},
                         {QStringLiteral("Descrição"), QStringLiteral("Objeto de Custo")}};
    const int accountCode = int(table.columns.size());
    table.columns.append(FigureColumn::titled(QStringLiteral("Código"), QStringLiteral("Conta Contábil")));
    table.columns.append(FigureColumn::titled(QStringLiteral("Descrição"), QStringLiteral("Conta Contábil")));
    const int firstFigure = int(table.columns.size());
    for (const ExpenseColumn& c : kExpenseFigures)
        table.columns.append(FigureColumn::titled(QString::fromUtf8(c.caption)));

    using Totals = std::array<Decimal, kExpenseFigures.size()>;
    Totals grand{};
    QList<std::pair<int, int>> lineRanges; // the body rows of lines, subtotals left out

    // The lines of one cost object, then its subtotal when it has several
    // lines, as the printed report shows it.
    int blockStart = -1;
    Totals block{};
    auto closeBlock = [&] {
        if (blockStart < 0)
            return;
        const int last = int(table.rows.size()) - 1;
        lineRanges.append({blockStart, last});
        if (quebrarObjetoCusto && last > blockStart) {
            QList<FigureCell>& subtotal = table.rows[table.addRow()];
            subtotal[accountCode + 1] = FigureCell::text(QStringLiteral("Subtotal"), true);
            for (size_t f = 0; f < kExpenseFigures.size(); ++f) {
                const int column = firstFigure + int(f);
                subtotal[column] = FigureCell::sum({{column, blockStart, last}}, block[f],
                                                   kExpenseFigures[f].style);
            }
        }
        blockStart = -1;
        block = {};
    };

    QString costObject;
    for (query.first(); !query.eof(); query.next()) {
        const QString code = query.field(QStringLiteral("CODIGO_OBJETO_CUSTO")).decimalText();
        if (blockStart >= 0 && quebrarObjetoCusto && code != costObject)
            closeBlock();
        costObject = code;
        const int row = table.addRow();
        if (blockStart < 0)
            blockStart = row;
        QList<FigureCell>& cells = table.rows[row];
        if (quebrarObjetoCusto) {
            cells[0] = FigureCell::number(code, NumberStyle::Code);
            cells[1] = FigureCell::text(query.field(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString());
        }
        cells[accountCode] = FigureCell::number(
            query.field(QStringLiteral("CODIGO_EMPENHO")).decimalText(), NumberStyle::Code);
        cells[accountCode + 1] = FigureCell::text(query.field(QStringLiteral("CONTA_CONTABIL")).asString());
        for (size_t f = 0; f < kExpenseFigures.size(); ++f) {
            const db::Field field = query.field(QLatin1String(kExpenseFigures[f].field));
            cells[firstFigure + int(f)] = FigureCell::number(field.decimalText(), kExpenseFigures[f].style);
            block[f] += decimalOf(field);
            grand[f] += decimalOf(field);
        }
    }
    closeBlock();

    QList<FigureCell>& total = table.rows[table.addRow()];
    total[0] = FigureCell::text(QStringLiteral("TOTAL"), true);
    for (size_t f = 0; f < kExpenseFigures.size(); ++f) {
        const int column = firstFigure + int(f);
        QList<FigureCell::Term> terms;
        for (const auto& [first, last] : lineRanges)
            terms.append({column, first, last});
        total[column] = FigureCell::sum(terms, grand[f], kExpenseFigures[f].style);
    }
    return table;
}

} // namespace

figures::FigureHeading incomeStatementHeading(const QString& empresa, const QString& periodo,
                                             const QString& usuario, const QDateTime& emissao)
{
    return {QStringLiteral("Demonstrativo do Resultado do Exercício"), QStringLiteral("CTB003"), empresa,
            QStringLiteral("Período"), periodo, usuario, emissao};
}

QList<figures::FigureTable> incomeStatementFigures(IncomeStatementChain& chain,
                                                   bool quebrarObjetoCusto)
{
    return {statementBlock(chain), familyTable(chain.Qr_Relatorio()),
            expenseTable(chain.Qr_DespesaContabil(), quebrarObjetoCusto)};
}

} // namespace zepra::reports::income_statement
