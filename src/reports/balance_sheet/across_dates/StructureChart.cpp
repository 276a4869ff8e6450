#include "StructureChart.h"

#include <QColor>
#include <algorithm>

namespace zepra::reports::balance_sheet::across_dates {

namespace {

// A grand group's groups, each with the stack it piles into.
struct StackedGroup {
    DatedGroup group;
    int stack = 0;
    QString grandCaption;
    QString name{}; // in the legend and over the workbook's column
};

// A group's caption names its series; where both grand groups have a group
// of that caption (ADIANTAMENTOS, DIVERSOS), the grand group follows it, so
// that the legend tells the two apart.
QList<StackedGroup> stackedGroups(const BalanceSheetDates& dates)
{
    QList<StackedGroup> out;
    const QList<DatedGroup> grand = dates.grandGroups();
    const QList<DatedGroup> groups = dates.groups();
    for (int g = 0; g < grand.size(); ++g)
        for (const DatedGroup& group : groups)
            if (grand.at(g).lines.contains(group.lines.first()))
                out.append({ group, g, grand.at(g).caption });
    for (StackedGroup& named : out) {
        const bool shared = std::any_of(out.begin(), out.end(), [&](const StackedGroup& other) {
            return other.stack != named.stack && other.group.caption == named.group.caption;
        });
        if (shared)
            named.name = QStringLiteral("%1 (%2)").arg(named.group.caption, named.grandCaption);
        else
            named.name = named.group.caption;
    }
    return out;
}

// Shades of one hue per stack, light to dark along its groups, so that the
// two bars of a date read apart at a glance.
QColor shade(int stack, int index, int count)
{
    const int hue = stack == 0 ? 210 : 20;
    const int lightness = count <= 1 ? 110 : 70 + (120 * index) / (count - 1);
    return QColor::fromHsl(hue, 150, lightness);
}

} // namespace

report::ChartData structureChart(const BalanceSheetDates& dates)
{
    report::ChartData chart;
    chart.title = QStringLiteral("ATIVO e PASSIVO por grupo");
    for (const QDate& date : dates.dates)
        chart.categories.append(dateHeading(date));
    const QList<StackedGroup> groups = stackedGroups(dates);
    QList<int> inStack(2, 0);
    for (const StackedGroup& g : groups)
        ++inStack[qMin(g.stack, 1)];
    QList<int> placed(2, 0);
    for (const StackedGroup& g : groups) {
        const int stack = qMin(g.stack, 1);
        report::ChartSeries series;
        series.name = g.name;
        series.kind = report::ChartSeries::Kind::Bars;
        series.values = g.group.total;
        series.stack = g.stack;
        series.colour = shade(stack, placed[stack]++, inStack[stack]);
        chart.series.append(series);
    }
    return chart;
}

figures::FigureTable structureTable(const BalanceSheetDates& dates)
{
    figures::FigureTable table;
    table.name = QStringLiteral("Estrutura");
    table.fileSuffix = QStringLiteral("estrutura");
    table.chartData = true;
    table.title = QStringLiteral("ATIVO e PASSIVO por grupo");
    table.columns.append(figures::FigureColumn::titled(QStringLiteral("Data Base")));
    const QList<StackedGroup> groups = stackedGroups(dates);
    QList<figures::FigureChart> charts;
    for (const StackedGroup& g : groups) {
        table.columns.append(figures::FigureColumn::titled(g.name, g.grandCaption));
        while (charts.size() <= g.stack)
            charts.append({ g.grandCaption + QStringLiteral(" por grupo"),
                figures::FigureChart::Bars::Stacked, {} });
        charts[g.stack].series.append({ int(table.columns.size()) - 1, false });
    }
    for (int d = 0; d < dates.dates.size(); ++d) {
        QList<figures::FigureCell>& row = table.rows[table.addRow()];
        row[0] = figures::FigureCell::text(dateHeading(dates.dates.at(d)));
        for (int g = 0; g < groups.size(); ++g)
            if (const auto& total = groups.at(g).group.total.at(d))
                row[g + 1] = figures::FigureCell::number(
                    *total, figures::NumberStyle::AmountInParentheses);
    }
    table.charts = charts;
    return table;
}

} // namespace zepra::reports::balance_sheet::across_dates
