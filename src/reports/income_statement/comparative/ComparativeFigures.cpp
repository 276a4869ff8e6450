/*
 * Produces the comparative statement's two exports, a figure table for workbooks and CSV files and
 * a JSON text assembled by hand. Both first pass the requested analyses through analysesOf, then
 * walk kStatementBlock for the lines and statement.columns in order, taking each share from
 * verticalAnalysis and each change from horizontalAnalysis against the column before. The total
 * never gets a change. In the table, every line is one row; in the JSON, every line is one object
 * holding one entry per column and its total.
 */
#include "ComparativeFigures.h"

#include "ComparativeReport.h"

#include "platform/figures/JsonText.h"
#include "reports/catalog/ReportArguments.h"

#include <QCoreApplication>

namespace zepra::reports::income_statement::comparative {

namespace {

using figures::FigureCell;
using figures::FigureColumn;
using figures::JsonText;
using figures::NumberStyle;
using report::Decimal;

FigureCell numberCell(const std::optional<Decimal>& value, bool bold)
{
    // An empty figure still yields a number-styled cell with empty text, keeping the column's
    // style and the line's weight.
    return value ? FigureCell::number(*value, NumberStyle::Amount, bold)
                 : FigureCell::number(QString(), NumberStyle::Amount, bold);
}

// `previous`: the figures of the column before, for the change; none for
// the first column and the total.
QByteArray jsonFigure(const Figures& figures, BlockLine line, Analyses analyses, const Figures* previous)
{
    // The optional figure goes to JsonText::number as it is; per the header, an empty one is
    // written as null.
    QByteArray out = "{\"valor\":" + JsonText::number(figures[size_t(line)]);
    if (analyses.vertical)
        out += ",\"av\":" + JsonText::number(verticalAnalysis(figures, line));
    if (analyses.horizontal)
        out += ",\"ah\":" + JsonText::number(previous ? horizontalAnalysis(figures, *previous, line) : std::nullopt);
    return out + '}';
}

// A change from one company to the next means nothing.
Analyses analysesOf(const ComparativeStatement& statement, Analyses analyses)
{
    // Only the months view keeps the horizontal analysis; the vertical one passes through
    // unchanged.
    if (statement.kind != ColumnKind::Months)
        analyses.horizontal = false;
    return analyses;
}

// Whether a line's total is the sum of its columns, and a workbook can show
// it as one.
bool summedInTotal(const ComparativeStatement& statement, const BlockLineSpec& line)
{
    // Flow lines always sum across columns; in the companies view every line except results sums
    // too, while results are not marked as sums. In the months view only Flow lines qualify.
    return line.accumulation == Accumulation::Flow
           || (statement.kind == ColumnKind::Companies && line.accumulation != Accumulation::Result);
}

} // namespace

figures::FigureTable comparativeFigures(const ComparativeStatement& statement, Analyses asked)
{
    const Analyses analyses = analysesOf(statement, asked);
    figures::FigureTable table;
    table.name = QCoreApplication::translate("ComparativeIncomeStatement", "Comparativo");
    table.fileSuffix = QStringLiteral("comparativo");
    table.title = ComparativeReport::title(statement.kind);
    table.columns = { FigureColumn::titled(
                          QCoreApplication::translate("ComparativeIncomeStatement", "Linha")),
        FigureColumn::titled(QCoreApplication::translate("ComparativeIncomeStatement", "Sinal")) };
    // A column's value, its share, its change; the total has no change.
    const int perColumn = 1 + (analyses.vertical ? 1 : 0) + (analyses.horizontal ? 1 : 0);
    const auto addColumn = [&](const QString& heading, bool withChange) {
        table.columns.append(FigureColumn::titled(
            QCoreApplication::translate("ComparativeIncomeStatement", "Valor"), heading));
        if (analyses.vertical)
            table.columns.append(FigureColumn::titled(
                QCoreApplication::translate("ComparativeIncomeStatement", "AV%"), heading));
        if (withChange)
            table.columns.append(FigureColumn::titled(
                QCoreApplication::translate("ComparativeIncomeStatement", "AH%"), heading));
    };
    const int months = int(statement.columns.size());
    for (int c = 0; c < months; ++c)
        addColumn(columnHeading(statement, c), analyses.horizontal);
    addColumn(QCoreApplication::translate("ComparativeIncomeStatement", "Total"), false);
    // The total's value column comes after all month blocks; 12 months with both analyses: 2 + 12
    // × 3 = 38. Its block holds the value and at most an AV%.
    const int totalColumn = 2 + months * perColumn;

    for (const BlockLineSpec& line : kStatementBlock) {
        const int row = table.addRow();
        QList<FigureCell>& cells = table.rows[row];
        cells[0] = FigureCell::text(
            QCoreApplication::translate("ComparativeIncomeStatement", line.name), line.bold);
        cells[1] = FigureCell::text(QLatin1String(line.sign.mark()));
        // Writes the value and, with the vertical analysis on, its share in the next column, and
        // returns the column after them; e.g. column 5 with a share writes 5 and 6 and returns 7,
        // the AH% slot.
        const auto place = [&](int column, const Figures& figures) {
            cells[column] = numberCell(figures[size_t(line.line)], line.bold);
            if (analyses.vertical)
                cells[++column] = numberCell(verticalAnalysis(figures, line.line), false);
            return column + 1;
        };
        for (int m = 0; m < months; ++m) {
            // For a month the returned column is where its change goes.
            const int change = place(2 + m * perColumn, statement.columns[m].figures);
            if (analyses.horizontal)
                cells[change] = numberCell(
                    m > 0 ? horizontalAnalysis(statement.columns[m].figures, statement.columns[m - 1].figures, line.line)
                          : std::nullopt,
                    false);
        }
        // The returned column is unused: the total has no change column.
        place(totalColumn, statement.total);

        const std::optional<Decimal>& total = statement.total[size_t(line.line)];
        // When the total is a sum of the months, the plain value just placed is replaced by a sum
        // cell that carries the computed total and names its terms; the share next to it stays as
        // place wrote it.
        if (summedInTotal(statement, line) && total) {
            QList<FigureCell::Term> terms;
            for (int m = 0; m < months; ++m)
                terms.append({2 + m * perColumn, row, row});
            cells[totalColumn] = FigureCell::sum(terms, *total, NumberStyle::Amount, line.bold);
        }
    }
    return table;
}

QByteArray comparativeJson(const ComparativeStatement& statement, Analyses asked)
{
    // Same reduction as the table, so the JSON has "ah" only where the table has AH%.
    const Analyses analyses = analysesOf(statement, asked);
    const bool months = statement.kind == ColumnKind::Months;
    // The months view names its company; the companies view each column's.
    const QByteArray moment = "\"momento\":" + figures::JsonText::moment(statement.moment);
    const QByteArray period = "\"dataInicial\":" + figures::JsonText::string(statement.dataInicial.toString(Qt::ISODate))
                              + ",\"dataFinal\":" + figures::JsonText::string(statement.dataFinal.toString(Qt::ISODate));
    // The moment never first, so that ",\"momento\":..." names it whole.
    QByteArray out = months ? "{\"empresa\":" + companyText(statement.codigoEmpresa).toLatin1() + ',' + moment + ','
                                  + period
                            : '{' + period + ',' + moment;
    // The same key names the column list at the top and each line's per-column array, so entries
    // are matched by position.
    const QByteArray columnsKey = months ? "meses" : "empresas";
    out += ",\"" + columnsKey + "\":[";
    for (int m = 0; m < statement.columns.size(); ++m) {
        const StatementColumn& column = statement.columns[m];
        if (m > 0)
            out += ',';
        // A month is written as year and month only; a company as its companyText.
        out += months ? "{\"mes\":" + figures::JsonText::string(column.month.toString(QStringLiteral("yyyy-MM")))
                      : "{\"empresa\":" + companyText(column.codigoEmpresa).toLatin1();
        out += ",\"comDados\":" + QByteArray(column.hasData ? "true" : "false") + '}';
    }
    out += "],\"linhas\":[";
    // Commas go between line objects only, not before the first.
    bool first = true;
    for (const BlockLineSpec& line : kStatementBlock) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"campo\":" + figures::JsonText::string(QLatin1String(line.field)) + ",\"linha\":"
            + figures::JsonText::string(QCoreApplication::translate("ComparativeIncomeStatement", line.name))
            + ",\"sinal\":" + figures::JsonText::string(QLatin1String(line.sign.mark())) + ",\"" + columnsKey
            + "\":[";
        for (int m = 0; m < statement.columns.size(); ++m) {
            if (m > 0)
                out += ',';
            // The column before supplies the base for the change; the first column has none.
            out += jsonFigure(statement.columns[m].figures, line.line, analyses,
                              m > 0 ? &statement.columns[m - 1].figures : nullptr);
        }
        // The total reuses the asked analyses but never takes a change.
        Analyses ofTotal = analyses;
        ofTotal.horizontal = false;
        out += "],\"total\":" + jsonFigure(statement.total, line.line, ofTotal, nullptr) + '}';
    }
    // Closes the "linhas" array and the outer object opened with the company or period.
    return out + "]}";
}

} // namespace zepra::reports::income_statement::comparative
