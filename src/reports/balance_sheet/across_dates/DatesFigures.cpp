/*
 * Turns a BalanceSheetDates view into the figures' page heading, one FigureTable for workbooks and
 * CSV, and a JSON document. The table and the JSON both walk the grand groups, then each group
 * whose first line belongs to that grand group, then that group's lines. The rows therefore follow
 * the printed report's order. Each row's variation comes from variationOf on the same Amounts its
 * date columns show, and goes in the two columns after the dates. Subtotal and total cells are sum
 * formulas over earlier rows of the table, given the view's own totals as their values.
 */
#include "DatesFigures.h"

#include "platform/figures/JsonText.h"

namespace zepra::reports::balance_sheet::across_dates {

using figures::FigureCell;
using figures::JsonText;
using figures::NumberStyle;
using report::Decimal;

namespace {

constexpr NumberStyle kAmount = NumberStyle::AmountInParentheses;
// Column indices: four text columns, then one per date from FirstDate (4). With three dates, the
// variation value sits at 7 and its percentage at 8.
enum Column { Group, Code, Description, Details, FirstDate };

FigureCell amountCell(const std::optional<Decimal>& value, bool bold = false)
{
    // A missing amount, such as a line absent at that date, stays an empty cell rather than a
    // zero.
    return value ? FigureCell::number(*value, kAmount, bold) : FigureCell();
}

// The variation's two cells after the dates' columns.
void putVariation(QList<FigureCell>& row, int dateCount, const Amounts& amounts, bool bold)
{
    const Variation variation = variationOf(amounts);
    row[FirstDate + dateCount] = amountCell(variation.value, bold);
    // The percentage cell is written only when variationOf yields one; otherwise it keeps the cell
    // addRow gave it.
    if (variation.percent)
        row[FirstDate + dateCount + 1]
            = FigureCell::number(*variation.percent, NumberStyle::Weight, bold);
}

QByteArray amountsJson(const Amounts& amounts)
{
    QByteArrayList items;
    for (const auto& amount : amounts)
        items.append(JsonText::number(amount));
    // Amounts are kept in the dates' order, so element d matches dates.dates[d].
    return '[' + items.join(',') + ']';
}

// Codes are numbers in the statement; written as the single report writes
// them, verbatim, and as text only where one is not a number.
QByteArray codeJson(const QString& code)
{
    // An empty code is written as JSON null.
    if (code.isEmpty())
        return "null";
    // A code that parses as a decimal becomes a bare JSON number in Decimal's own text. Any other
    // code is quoted.
    if (const auto number = Decimal::parse(code))
        return number->toString().toLatin1();
    return JsonText::string(code);
}

QByteArray figuresJson(const Amounts& amounts)
{
    const Variation variation = variationOf(amounts);
    // The fields come without braces, so callers splice them into their own object: lines, groups
    // and the result all reuse it.
    return "\"SALDOS\":" + amountsJson(amounts) + ",\"VARIACAO\":" + JsonText::number(variation.value)
        + ",\"VARIACAO_PERCENTUAL\":" + JsonText::number(variation.percent);
}

} // namespace

// Joins every heading but the last with commas and puts " e " before the last. takeLast needs at
// least one date.
QString datesText(const QList<QDate>& dates)
{
    QStringList texts;
    for (const QDate& date : dates)
        texts.append(dateHeading(date));
    const QString last = texts.takeLast();
    return texts.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

figures::FigureHeading datesHeading(const BalanceSheetDates& dates, const QString& empresa,
    const QString& usuario, const QDateTime& emissao)
{
    // Heading fields in order: title, report code, company, date-line label, the dates, user,
    // issue time and the view's moment.
    return { QStringLiteral("Balanço Patrimonial (Financeiro) - Datas Lado a Lado"),
        QStringLiteral("CTB004"), empresa, QStringLiteral("Datas Base"), datesText(dates.dates),
        usuario, emissao, dates.moment };
}

figures::FigureTable datesFigures(const BalanceSheetDates& dates)
{
    const int dateCount = int(dates.dates.size());
    figures::FigureTable table;
    table.name = QStringLiteral("Balanço por Data");
    table.fileSuffix = QStringLiteral("balanco_datas");
    table.title = QStringLiteral("Balanço Patrimonial (Financeiro) - Datas Lado a Lado");
    for (const char* caption : { "Grupo", "Código", "Descrição", "Detalhes" })
        table.columns.append(figures::FigureColumn::titled(QString::fromUtf8(caption)));
    for (const QDate& date : dates.dates)
        table.columns.append(
            figures::FigureColumn::titled(dateHeading(date), QStringLiteral("Saldo")));
    table.columns.append(
        figures::FigureColumn::titled(QStringLiteral("Valor"), QStringLiteral("Variação")));
    table.columns.append(
        figures::FigureColumn::titled(QStringLiteral("%"), QStringLiteral("Variação")));

    // The groups are computed once and scanned again for each grand group.
    const QList<DatedGroup> groups = dates.groups();
    for (const DatedGroup& grand : dates.grandGroups()) {
        table.rows[table.addRow()][Group] = FigureCell::text(grand.caption, true);
        QList<int> subtotalRows;
        for (const DatedGroup& group : groups) {
            // A group belongs to the grand group that holds its first line. This requires every
            // group to have at least one line.
            if (!grand.lines.contains(group.lines.first()))
                continue;
            // addRow appends at the end, so the current row count is the index of the group's
            // first line row.
            const int first = int(table.rows.size());
            for (const int index : group.lines) {
                const DatedLine& line = dates.lines.at(index);
                QList<FigureCell>& row = table.rows[table.addRow()];
                // Only the group's first line shows the group caption, and it shows it in bold.
                // The other lines leave the Group cell blank.
                row[Group]
                    = FigureCell::text(index == group.lines.first() ? line.groupCaption : QString(),
                        index == group.lines.first());
                row[Code] = FigureCell::number(line.subgroupCode, NumberStyle::Code);
                row[Description] = FigureCell::text(line.subgroup);
                row[Details] = FigureCell::text(line.details);
                for (int d = 0; d < dateCount; ++d)
                    row[FirstDate + d] = amountCell(line.saldo.at(d));
                putVariation(row, dateCount, line.saldo, false);
            }
            // Example: a group of three lines starting at row 5 gives first 5 and last 7. The
            // subtotal lands in row 8 and sums rows 5–7 of each date column.
            const int last = int(table.rows.size()) - 1;
            const int subtotal = table.addRow();
            QList<FigureCell>& row = table.rows[subtotal];
            row[Group] = FigureCell::text(QStringLiteral("Subtotal ") + group.caption, true);
            for (int d = 0; d < dateCount; ++d)
                if (group.total.at(d))
                    row[FirstDate + d] = FigureCell::sum(
                        { { FirstDate + d, first, last } }, *group.total.at(d), kAmount);
            putVariation(row, dateCount, group.total, true);
            subtotalRows.append(subtotal);
        }
        QList<FigureCell>& row = table.rows[table.addRow()];
        row[Group] = FigureCell::text(QStringLiteral("Total ") + grand.caption, true);
        for (int d = 0; d < dateCount; ++d) {
            if (!grand.total.at(d))
                continue;
            QList<FigureCell::Term> terms;
            // The grand total adds the subtotal rows one by one, each as a one-row term. A single
            // range would also take in caption and line rows.
            for (const int subtotal : subtotalRows)
                terms.append({ FirstDate + d, subtotal, subtotal });
            row[FirstDate + d] = FigureCell::sum(terms, *grand.total.at(d), kAmount);
        }
        putVariation(row, dateCount, grand.total, true);
    }
    QList<FigureCell>& result = table.rows[table.addRow()];
    result[Group] = FigureCell::text(QStringLiteral("RESULTADO DO BALANÇO"), true);
    // The result row holds plain numbers, not formulas, because no rows of the table add up to it.
    const Amounts resultado = dates.result();
    for (int d = 0; d < dateCount; ++d)
        result[FirstDate + d] = amountCell(resultado.at(d), true);
    putVariation(result, dateCount, resultado, true);
    return table;
}

QByteArray datesJson(const BalanceSheetDates& dates)
{
    QByteArrayList dateTexts;
    for (const QDate& date : dates.dates)
        dateTexts.append('"' + date.toString(Qt::ISODate).toLatin1() + '"');

    QByteArrayList lines;
    for (const DatedLine& line : dates.lines)
        lines.append("{\"CODIGO_GRANDE_GRUPO\":" + codeJson(line.grandGroupCode)
            + ",\"DESCRICAO_GRANDE_GRUPO\":" + JsonText::string(line.grandGroupCaption)
            + ",\"CODIGO_GRUPO\":" + codeJson(line.groupCode)
            + ",\"DESCRICAO_GRUPO\":" + JsonText::string(line.groupCaption)
            + ",\"CODIGO_SUBGRUPO\":" + codeJson(line.subgroupCode) + ",\"DESCRICAO_SUBGRUPO\":"
            + JsonText::string(line.subgroup) + ",\"DETALHES_1\":" + JsonText::string(line.details)
            + ',' + figuresJson(line.saldo) + '}');

    // The same serialiser serves groups and grand groups; each entry gets code, caption, amounts
    // and variation.
    const auto groupsJson = [](const QList<DatedGroup>& groups) {
        QByteArrayList items;
        for (const DatedGroup& group : groups)
            items.append("{\"CODIGO\":" + codeJson(group.code) + ",\"DESCRICAO\":"
                + JsonText::string(group.caption) + ',' + figuresJson(group.total) + '}');
        return '[' + items.join(',') + ']';
    };
    // The top-level object ends with a newline after its closing brace.
    return "{\"relatorio\":\"CTB004\",\"visao\":\"datas\",\"momento\":"
        + JsonText::moment(dates.moment) + ",\"datas\":[" + dateTexts.join(',') + "],\"linhas\":["
        + lines.join(',') + "],\"grupos\":" + groupsJson(dates.groups())
        + ",\"grandes_grupos\":" + groupsJson(dates.grandGroups()) + ",\"resultado\":{"
        + figuresJson(dates.result()) + "}}\n";
}

} // namespace zepra::reports::balance_sheet::across_dates
