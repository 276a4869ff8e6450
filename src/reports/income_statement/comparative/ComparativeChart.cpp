/*
 * Turns a comparative statement's columns into trend data twice: once as the chart page the
 * printed report appends, and once as a figure table that a workbook chart is drawn from. Both
 * walk kChartLines in the same order, so series order, legend text and the bar-or-line choice
 * agree between print and workbook. Categories in the chart and rows in the table both come from
 * columnHeading, one per statement column, in column order.
 */
#include "ComparativeChart.h"

#include <QCoreApplication>

namespace zepra::reports::income_statement::comparative {

namespace {

// The lines the chart shows, in its order, and how each is drawn.
struct ChartLine {
    // Index into each column's figures array; it is cast to size_t wherever it is read.
    BlockLine line;
    // An untranslated source text, only marked for collection by QT_TRANSLATE_NOOP; seriesName
    // translates it when a chart is built.
    const char* legend;
    report::ChartSeries::Kind kind;
    QColor colour;
};

// The order here is the series order in both outputs; an added entry adds one series and one
// workbook column.
const ChartLine kChartLines[] = {
    {BlockLine::ReceitaLiquida, QT_TRANSLATE_NOOP("ComparativeIncomeStatement", "Receita líquida"),
     report::ChartSeries::Kind::Bars, QColor(0x1f, 0x4e, 0x8c)},
    {BlockLine::LucroBruto, QT_TRANSLATE_NOOP("ComparativeIncomeStatement", "Lucro bruto"),
     report::ChartSeries::Kind::Bars, QColor(0xe6, 0x8a, 0x2e)},
    {BlockLine::LucroLiquido, QT_TRANSLATE_NOOP("ComparativeIncomeStatement", "Lucro líquido"),
     report::ChartSeries::Kind::Line, QColor(0xc0, 0x39, 0x2b)},
};

QString seriesName(const ChartLine& shown)
{
    // Must use the same context as the QT_TRANSLATE_NOOP marks above, or the lookup misses and the
    // source text is shown.
    return QCoreApplication::translate("ComparativeIncomeStatement", shown.legend);
}

QString chartTitle()
{
    return QCoreApplication::translate("ComparativeIncomeStatement",
                                       "Receita líquida, lucro bruto e lucro líquido por mês");
}

} // namespace

report::ChartData monthsChart(const ComparativeStatement& statement)
{
    report::ChartData chart;
    chart.title = chartTitle();
    // Categories come one per column, and every series below appends its values in the same column
    // order, so index i of a series belongs to category i.
    for (int c = 0; c < statement.columns.size(); ++c)
        chart.categories << columnHeading(statement, c);
    for (const ChartLine& shown : kChartLines) {
        report::ChartSeries series;
        series.name = seriesName(shown);
        series.kind = shown.kind;
        series.colour = shown.colour;
        for (const StatementColumn& column : statement.columns)
            series.values.append(column.figures[size_t(shown.line)]);
        chart.series.append(series);
    }
    return chart;
}

figures::FigureTable monthsChartTable(const ComparativeStatement& statement)
{
    figures::FigureTable table;
    table.name = QCoreApplication::translate("ComparativeIncomeStatement", "Gráfico");
    table.fileSuffix = QStringLiteral("grafico");
    table.chartData = true;
    table.title = chartTitle();
    table.columns.append(figures::FigureColumn::titled(QCoreApplication::translate("ComparativeIncomeStatement", "Mês")));
    figures::FigureChart chart{chartTitle(), figures::FigureChart::Bars::Clustered, {}};
    for (const ChartLine& shown : kChartLines) {
        // The series points at the column its name is about to take: 1, 2 and 3 for the three
        // lines, since column 0 holds the month; the flag marks the series drawn as a line.
        chart.series.append({int(table.columns.size()), shown.kind == report::ChartSeries::Kind::Line});
        table.columns.append(figures::FigureColumn::titled(seriesName(shown)));
    }
    for (int c = 0; c < statement.columns.size(); ++c) {
        const int row = table.addRow();
        table.rows[row][0] = figures::FigureCell::text(columnHeading(statement, c));
        for (int s = 0; s < int(std::size(kChartLines)); ++s) {
            const std::optional<report::Decimal>& value = statement.columns[c].figures[size_t(kChartLines[s].line)];
            // An empty figure still gets an Amount-style cell with empty text, so every row has a
            // cell in every series column.
            table.rows[row][s + 1] = value ? figures::FigureCell::number(*value, figures::NumberStyle::Amount)
                                           : figures::FigureCell::number(QString(), figures::NumberStyle::Amount);
        }
    }
    table.charts.append(chart);
    return table;
}

} // namespace zepra::reports::income_statement::comparative
