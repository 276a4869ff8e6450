/*
 * Builds the balance sheet as one export table from the open statement's rows, in the statement's
 * order, together with the heading that goes with that table. Each grand group gets a caption row,
 * then its lines, then a total row. Each group's last line carries that group's subtotal. A final
 * row holds the result. Every total cell is a sum formula over a range of Balance or Effect cells,
 * and it also holds the decimal value summed here. Row indices come from table.addRow, so the
 * ranges depend on the order in which rows are added.
 */
#include "BalanceSheetFigures.h"

#include "platform/db/Query.h"

namespace zepra::reports::balance_sheet {

namespace {

using figures::FigureCell;
using figures::NumberStyle;
using report::Decimal;

// Column indices into each row's cells. They follow the order in which the captions are appended
// below, which the assert checks against ColumnCount.
enum Column { Group, Code, Description, Details, Balance, Subtotal, Effect, ColumnCount };

Decimal decimalOf(const db::Field& field)
{
    // Empty or unparseable text counts as zero, so such a cell adds nothing to the running totals.
    return Decimal::parse(field.decimalText()).value_or(Decimal());
}

} // namespace

figures::FigureHeading balanceSheetHeading(const QString& empresa, const QString& dataBase,
                                          const QString& usuario, const QDateTime& emissao,
                                          const QDateTime& momento)
{
    // The fields are positional: title, code, company, the label for the base date, the base date,
    // user, issue time and the database moment.
    return {QStringLiteral("Balanço Patrimonial (Financeiro)"), QStringLiteral("CTB004"), empresa,
            QStringLiteral("Data Base"), dataBase, usuario, emissao, momento};
}

figures::FigureTable balanceSheetFigures(db::Query& statement)
{
    figures::FigureTable table;
    table.name = QStringLiteral("Balanço");
    table.fileSuffix = QStringLiteral("balanco");
    table.title = QStringLiteral("Balanço Patrimonial (Financeiro)");
    for (const char* caption : {"Grupo", "Código", "Descrição", "Detalhes", "Saldo", "Subtotal",
                                "Efeito no Resultado"})
        table.columns.append(figures::FigureColumn::titled(QString::fromUtf8(caption)));
    Q_ASSERT(table.columns.size() == ColumnCount);

    const NumberStyle amount = NumberStyle::AmountInParentheses;
    // resultTerms collects one Effect range per grand group; result is the exact sum of every
    // line's effect, stored beside the formula.
    QList<FigureCell::Term> resultTerms;
    Decimal result;

    QString grandGroup;
    int grandStart = -1;
    Decimal grandTotal;
    // For a grand group whose caption sits at row 0 and whose lines take rows 1 to 4: last is 4,
    // the total row becomes 5, and its formula sums Balance over rows 1 to 4. An early return
    // covers the first call, when no grand group is open yet.
    auto closeGrandGroup = [&](const QString& caption) {
        if (grandStart < 0)
            return;
        const int last = int(table.rows.size()) - 1;
        QList<FigureCell>& total = table.rows[table.addRow()];
        total[Group] = FigureCell::text(QStringLiteral("Total ") + caption, true);
        total[Subtotal] = FigureCell::sum({{Balance, grandStart, last}}, grandTotal, amount);
        resultTerms.append({Effect, grandStart, last});
        grandStart = -1;
        grandTotal = {};
    };

    QString group;
    QString grandCaption;
    int groupStart = -1;
    Decimal groupTotal;
    for (statement.first(); !statement.eof(); statement.next()) {
        const QString grandCode = statement.field(QStringLiteral("CODIGO_GRANDE_GRUPO")).asString();
        // On the first row grandStart is still -1, so a grand group always opens there.
        if (grandStart < 0 || grandCode != grandGroup) {
            closeGrandGroup(grandCaption);
            grandGroup = grandCode;
            grandCaption = statement.field(QStringLiteral("DESCRICAO_GRANDE_GRUPO")).asString();
            table.rows[table.addRow()][Group] = FigureCell::text(grandCaption, true);
            // grandStart is the index that the next row, this grand group's first line, will take.
            grandStart = int(table.rows.size());
            group.clear();
            groupStart = -1;
        }
        const QString groupCode = statement.field(QStringLiteral("CODIGO_GRUPO")).asString();
        const int row = table.addRow();
        // A new group starts on a change of group code, and also right after a new grand group,
        // because groupStart was reset there.
        if (groupStart < 0 || groupCode != group) {
            group = groupCode;
            groupStart = row;
            groupTotal = {};
        }
        const db::Field balance = statement.field(QStringLiteral("SALDO"));
        const db::Field effect = statement.field(QStringLiteral("SALDO_COMPUTADO"));
        // Each balance is added to both running totals, and each effect to the overall result,
        // before the cells are written.
        groupTotal += decimalOf(balance);
        grandTotal += decimalOf(balance);
        result += decimalOf(effect);

        QList<FigureCell>& cells = table.rows[row];
        cells[Group] = FigureCell::text(statement.field(QStringLiteral("DESCRICAO_GRUPO")).asString(),
                                        row == groupStart);
        cells[Code] = FigureCell::number(statement.field(QStringLiteral("CODIGO_SUBGRUPO")).decimalText(),
                                         NumberStyle::Code);
        cells[Description] = FigureCell::text(statement.field(QStringLiteral("DESCRICAO_SUBGRUPO")).asString());
        cells[Details] = FigureCell::text(statement.field(QStringLiteral("DETALHES_1")).asString());
        cells[Balance] = FigureCell::number(balance.decimalText(), amount);
        cells[Effect] = FigureCell::number(effect.decimalText(), amount);
        // The statement numbers the lines of each group; the last one carries
        // the group's subtotal, as on the printed page.
        if (statement.field(QStringLiteral("ROWCONTROL_NUM")).asString() ==
            statement.field(QStringLiteral("ROWCONTROL_COUNT")).asString())
            cells[Subtotal] = FigureCell::sum({{Balance, groupStart, row}}, groupTotal, amount);
    }
    // Closes the last grand group. An empty statement leaves no terms, so the result row sums
    // nothing and holds zero.
    closeGrandGroup(grandCaption);

    QList<FigureCell>& last = table.rows[table.addRow()];
    last[Group] = FigureCell::text(QStringLiteral("RESULTADO DO BALANÇO"), true);
    // The result's formula adds the Effect ranges of every grand group, which are the lines'
    // SALDO_COMPUTADO and not their printed balances.
    last[Subtotal] = FigureCell::sum(resultTerms, result, amount);
    return table;
}

} // namespace zepra::reports::balance_sheet
