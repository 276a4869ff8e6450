#include "ComparativeFigures.h"

#include "platform/figures/JsonText.h"

#include <QCoreApplication>

namespace zepra::reports::income_statement::comparative {

namespace {

using figures::FigureCell;
using figures::FigureColumn;
using figures::NumberStyle;
using report::Decimal;

FigureCell numberCell(const std::optional<Decimal>& value, bool bold)
{
    return value ? FigureCell::number(*value, NumberStyle::Amount, bold)
                 : FigureCell::number(QString(), NumberStyle::Amount, bold);
}

QByteArray jsonNumber(const std::optional<Decimal>& value)
{
    return value ? value->toString().toLatin1() : QByteArray("null");
}

QByteArray jsonFigure(const Figures& figures, BlockLine line, bool analiseVertical)
{
    QByteArray out = "{\"valor\":" + jsonNumber(figures[size_t(line)]);
    if (analiseVertical)
        out += ",\"av\":" + jsonNumber(verticalAnalysis(figures, line));
    return out + '}';
}

} // namespace

figures::FigureTable comparativeFigures(const ComparativeStatement& statement, bool analiseVertical)
{
    figures::FigureTable table;
    table.name = QCoreApplication::translate("ComparativeIncomeStatement", "Comparativo");
    table.fileSuffix = QStringLiteral("comparativo");
    table.title = QCoreApplication::translate(
        "ComparativeIncomeStatement", "Demonstrativo do Resultado - Comparativo Mensal");
    table.columns = { FigureColumn::titled(
                          QCoreApplication::translate("ComparativeIncomeStatement", "Linha")),
        FigureColumn::titled(QCoreApplication::translate("ComparativeIncomeStatement", "Sinal")) };
    const int perColumn = analiseVertical ? 2 : 1;
    const auto addColumn = [&](const QString& heading) {
        table.columns.append(FigureColumn::titled(
            QCoreApplication::translate("ComparativeIncomeStatement", "Valor"), heading));
        if (analiseVertical)
            table.columns.append(FigureColumn::titled(
                QCoreApplication::translate("ComparativeIncomeStatement", "AV%"), heading));
    };
    for (const MonthColumn& column : statement.columns)
        addColumn(monthHeading(column.month));
    addColumn(QCoreApplication::translate("ComparativeIncomeStatement", "Total"));
    const int months = int(statement.columns.size());
    const int totalColumn = 2 + months * perColumn;

    for (const BlockLineSpec& line : kStatementBlock) {
        const int row = table.addRow();
        QList<FigureCell>& cells = table.rows[row];
        cells[0] = FigureCell::text(
            QCoreApplication::translate("ComparativeIncomeStatement", line.name), line.bold);
        cells[1] = FigureCell::text(QLatin1String(line.sign.mark()));
        const auto place = [&](int column, const Figures& figures) {
            cells[column] = numberCell(figures[size_t(line.line)], line.bold);
            if (analiseVertical)
                cells[column + 1] = numberCell(verticalAnalysis(figures, line.line), false);
        };
        for (int m = 0; m < months; ++m)
            place(2 + m * perColumn, statement.columns[m].figures);
        place(totalColumn, statement.total);

        const std::optional<Decimal>& total = statement.total[size_t(line.line)];
        if (line.accumulation == Accumulation::Flow && total) {
            QList<FigureCell::Term> terms;
            for (int m = 0; m < months; ++m)
                terms.append({2 + m * perColumn, row, row});
            cells[totalColumn] = FigureCell::sum(terms, *total, NumberStyle::Amount, line.bold);
        }
    }
    return table;
}

QByteArray comparativeJson(const ComparativeStatement& statement, bool analiseVertical)
{
    QByteArray out = "{\"empresa\":" + QByteArray::number(statement.codigoEmpresa, 'g', 15);
    out += ",\"momento\":"
           + figures::JsonText::moment(statement.moment);
    out += ",\"dataInicial\":" + figures::JsonText::string(statement.months.firstDay().toString(Qt::ISODate));
    out += ",\"dataFinal\":" + figures::JsonText::string(statement.months.lastDay().toString(Qt::ISODate));
    out += ",\"meses\":[";
    for (int m = 0; m < statement.columns.size(); ++m) {
        const MonthColumn& column = statement.columns[m];
        if (m > 0)
            out += ',';
        out += "{\"mes\":" + figures::JsonText::string(column.month.toString(QStringLiteral("yyyy-MM")))
               + ",\"comDados\":" + (column.hasData ? "true" : "false") + '}';
    }
    out += "],\"linhas\":[";
    bool first = true;
    for (const BlockLineSpec& line : kStatementBlock) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"campo\":" + figures::JsonText::string(QLatin1String(line.field)) + ",\"linha\":"
            + figures::JsonText::string(QCoreApplication::translate("ComparativeIncomeStatement", line.name))
            + ",\"sinal\":" + figures::JsonText::string(QLatin1String(line.sign.mark())) + ",\"meses\":[";
        for (int m = 0; m < statement.columns.size(); ++m) {
            if (m > 0)
                out += ',';
            out += jsonFigure(statement.columns[m].figures, line.line, analiseVertical);
        }
        out += "],\"total\":" + jsonFigure(statement.total, line.line, analiseVertical) + '}';
    }
    return out + "]}";
}

} // namespace zepra::reports::income_statement::comparative
