/*
 * Builds the three export tables of the income statement (statement block, family and group table,
 * expense table) as FigureTables, plus the report heading. The statement block takes its values
 * from the chain's blockFigure. The other two walk the chain's Qr_Relatorio and Qr_DespesaContabil
 * queries from first() to eof(), adding one row per record and keeping running Decimal totals.
 * Each total cell thus carries both row ranges to sum over and the computed value, and each
 * query's cursor is left at its end.
 */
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
    // A field whose decimal text fails to parse adds a default Decimal to the totals instead of
    // throwing, while its cell keeps the field's text.
    return Decimal::parse(field.decimalText()).value_or(Decimal());
}

// ------------------------------------------------------- statement block

FigureTable statementBlock(IncomeStatementChain& chain)
{
    // One row per kStatementBlock line, in that order. A block's name appears only on the line for
    // which opensColumn holds, so each block is named once. Bold lines get a bold caption and a
    // bold value.
    FigureTable table;
    table.name = QStringLiteral("Demonstrativo");
    table.fileSuffix = QStringLiteral("demonstrativo");
    table.title = QStringLiteral("Demonstrativo do Resultado do Exercício");
    for (const char* caption : {"Bloco", "Linha", "Sinal", "Valor"})
        table.columns.append(FigureColumn::titled(QLatin1String(caption)));
    for (const BlockLineSpec& line : kStatementBlock) {
        QList<FigureCell>& cells = table.rows[table.addRow()];
        cells[0] = FigureCell::text(
            opensColumn(line) ? QString::fromUtf8(kBlockColumns[size_t(line.column)]) : QString(), true);
        cells[1] = FigureCell::text(QString::fromUtf8(line.caption).trimmed(), line.bold);
        cells[2] = FigureCell::text(QLatin1String(line.sign.mark()));
        cells[3] = FigureCell::number(chain.blockFigure(line.line), NumberStyle::Amount, line.bold);
    }
    return table;
}

// ------------------------------------------------- family and group table

struct Measure {
    const char* band;
    const char* caption;
    const char* field;
    // Style of a group row's cell.
    NumberStyle line;
    // Style of the TOTAL row's cell: quantity switches to SignedQuantity there, while weight and
    // amount keep their own styles.
    NumberStyle total;
};

// The array order is the column order, starting at firstMeasure. The field names are the same keys
// the drill catalogue uses for its family table.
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
    // The measure columns start after the three group columns, at index 3.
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
            // hideZero blanks a zero measure in a group row. The TOTAL row below does not hide
            // zero.
            cells[firstMeasure + int(m)] =
                FigureCell::number(field.decimalText(), kMeasures[m].line).hideZero();
            totals[m] += decimalOf(field);
        }
    }
    // lastLine is -1 when the query had no rows, and the TOTAL then gets a plain bold zero instead
    // of a sum over an empty range. With five group rows it is 4, and each total sums rows 0 to 4
    // of its column.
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
        // Without the breakdown a block is never closed inside the loop, so all lines form one
        // range, closed after the loop.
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
    // Closes the last block. With no rows blockStart is still -1, and nothing is added.
    closeBlock();

    QList<FigureCell>& total = table.rows[table.addRow()];
    total[0] = FigureCell::text(QStringLiteral("TOTAL"), true);
    for (size_t f = 0; f < kExpenseFigures.size(); ++f) {
        const int column = firstFigure + int(f);
        // The TOTAL sums every recorded line range and skips the subtotal rows between them. With
        // no rows the term list is empty, and the cell carries grand's initial values.
        QList<FigureCell::Term> terms;
        for (const auto& [first, last] : lineRanges)
            terms.append({column, first, last});
        total[column] = FigureCell::sum(terms, grand[f], kExpenseFigures[f].style);
    }
    return table;
}

} // namespace

// Fixed title and report code, with the caller's company, period text, user and two timestamps in
// FigureHeading's field order.
figures::FigureHeading incomeStatementHeading(const QString& empresa, const QString& periodo,
                                             const QString& usuario, const QDateTime& emissao,
                                             const QDateTime& momento)
{
    return {QStringLiteral("Demonstrativo do Resultado do Exercício"), QStringLiteral("CTB003"), empresa,
            QStringLiteral("Período"), periodo, usuario, emissao, momento};
}

QList<figures::FigureTable> incomeStatementFigures(IncomeStatementChain& chain,
                                                   bool quebrarObjetoCusto)
{
    // The three tables in sheet order. familyTable and expenseTable move the chain's own query
    // cursors to their ends.
    return {statementBlock(chain), familyTable(chain.Qr_Relatorio()),
            expenseTable(chain.Qr_DespesaContabil(), quebrarObjetoCusto)};
}

} // namespace zepra::reports::income_statement
