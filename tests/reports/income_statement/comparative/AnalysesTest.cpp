// The arithmetic of the columns, on hand-made figures (no database): the
// horizontal analysis against values worked out by hand, the companies'
// total (stocks summed, results and the percentage recomputed from the
// summed lines, never summed themselves) and the chart's figures.
#include "reports/income_statement/comparative/ComparativeChart.h"
#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <gtest/gtest.h>

namespace zepra::reports::income_statement::comparative::test {
namespace {

using report::Decimal;

std::optional<Decimal> d(const char* text)
{
    return text ? Decimal::parse(QString::fromLatin1(text)) : std::nullopt;
}

QString text(const std::optional<Decimal>& value)
{
    return value ? value->toString() : QStringLiteral("<empty>");
}

struct Change {
    const char* name;
    const char* previous; // nullptr: empty
    const char* current;
    const char* expected; // nullptr: blank
};

TEST(HorizontalAnalysis, IsTheChangeOverTheAbsolutePreviousValue)
{
    const Change cases[] = {
        {"growth", "200", "250", "25"},
        {"fall", "200", "150", "-25"},
        {"rounded half away from zero", "3", "5", "66.67"},
        {"rounded down", "3", "4", "33.33"},
        {"a loss that shrinks grows", "-100", "-50", "50"},
        {"a loss that deepens falls", "-100", "-150", "-50"},
        {"a profit that turns into a loss", "100", "-50", "-150"},
        {"a loss that turns into a profit", "-40", "10", "125"},
        {"cents", "0.03", "0.01", "-66.67"},
        {"zero base", "0", "10", nullptr},
        {"empty base", nullptr, "10", nullptr},
        {"empty figure", "10", nullptr, nullptr},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.name);
        Figures previous{};
        Figures current{};
        previous[size_t(BlockLine::LucroLiquido)] = d(c.previous);
        current[size_t(BlockLine::LucroLiquido)] = d(c.current);
        EXPECT_EQ(text(horizontalAnalysis(current, previous, BlockLine::LucroLiquido)), text(d(c.expected)));
    }
    // A percentage has no change of its own to print.
    Figures previous{};
    Figures current{};
    previous[size_t(BlockLine::PercSobreFaturamento)] = d("10");
    current[size_t(BlockLine::PercSobreFaturamento)] = d("20");
    EXPECT_FALSE(horizontalAnalysis(current, previous, BlockLine::PercSobreFaturamento));
}

// One company's statement block from its lines, with its own results and
// percentage filled in as the server would (they must not reach the total).
StatementColumn company(double code, std::initializer_list<std::pair<BlockLine, const char*>> lines)
{
    StatementColumn column;
    column.codigoEmpresa = code;
    column.hasData = true;
    for (const auto& [line, value] : lines)
        column.figures[size_t(line)] = d(value);
    return column;
}

TEST(CompaniesTotal, SumsEveryLineAndRecomputesTheResultsAndThePercentage)
{
    using L = BlockLine;
    // Company 1: sales 1000, returns 100, stock 500 -> 400, purchases 300,
    // discounts given 10, interest charged 5, expenses -200.
    //   net revenue 900, CMV 400, gross profit 500, updated 495, net 295,
    //   its percentage 29.5.
    const StatementColumn a = company(1, {{L::ReceitasVendas, "1000"}, {L::DevolucaoVendas, "100"},
                                          {L::ReceitaLiquida, "900"}, {L::EstoqueInicial, "500"},
                                          {L::Compras, "300"}, {L::DevolucaoCompras, "0"},
                                          {L::EstoqueFinal, "400"}, {L::Cmv, "400"}, {L::LucroBruto, "500"},
                                          {L::DescontosConcedidos, "10"}, {L::JurosCobrados, "5"},
                                          {L::LucroBrutoAtualizado, "495"}, {L::TotalDespesas, "-200"},
                                          {L::LucroLiquido, "295"}, {L::PercSobreFaturamento, "29.5"}});
    // Company 2: sales 3000, stock 1000 -> 1200, purchases 2500, purchase
    // returns 100, expenses -900, no adjustments.
    //   net revenue 3000, CMV 2200, gross profit 800, updated 800, net -100,
    //   its percentage -3.3333333333.
    const StatementColumn b = company(2, {{L::ReceitasVendas, "3000"}, {L::ReceitaLiquida, "3000"},
                                          {L::EstoqueInicial, "1000"}, {L::Compras, "2500"},
                                          {L::DevolucaoCompras, "100"}, {L::EstoqueFinal, "1200"},
                                          {L::Cmv, "2200"}, {L::LucroBruto, "800"},
                                          {L::LucroBrutoAtualizado, "800"}, {L::TotalDespesas, "-900"},
                                          {L::LucroLiquido, "-100"}, {L::PercSobreFaturamento, "-3.3333333333"}});
    const Figures total = totalOf({a, b}, ColumnKind::Companies);
    // By hand: sales 4000, returns 100, net revenue 3900; stocks 1500 ->
    // 1600, purchases 2800, purchase returns 100, CMV 2600; gross profit
    // 1300; updated 1300 - 10 + 5 = 1295; expenses -1100; net 195;
    // percentage 195 x 100 / 4000 = 4.875 (the columns' 29.5 and -3.33 sum
    // to 26.17, which is not the group's).
    const std::pair<L, const char*> expected[] = {
        {L::ReceitasVendas, "4000"},  {L::DevolucaoVendas, "100"},    {L::ReceitaLiquida, "3900"},
        {L::EstoqueInicial, "1500"},  {L::Compras, "2800"},           {L::DevolucaoCompras, "100"},
        {L::EstoqueFinal, "1600"},    {L::Cmv, "2600"},               {L::LucroBruto, "1300"},
        {L::DescontosConcedidos, "10"}, {L::JurosCobrados, "5"},      {L::LucroBrutoAtualizado, "1295"},
        {L::TotalDespesas, "-1100"},  {L::LucroLiquido, "195"},       {L::PercSobreFaturamento, "4.875"},
    };
    for (const auto& [line, value] : expected) {
        SCOPED_TRACE(blockLine(line).field);
        EXPECT_EQ(text(total[size_t(line)]), text(d(value)));
    }
    // The months view keeps the first month's opening and the last month's
    // closing stock: the same two columns as months differ there.
    const Figures months = totalOf({a, b}, ColumnKind::Months);
    EXPECT_EQ(text(months[size_t(L::EstoqueInicial)]), QStringLiteral("500"));
    EXPECT_EQ(text(months[size_t(L::EstoqueFinal)]), QStringLiteral("1200"));
    // AV% of the total's net profit on its own net revenue: 195 / 3900.
    EXPECT_EQ(text(verticalAnalysis(total, L::LucroLiquido)), QStringLiteral("5"));
}

TEST(MonthsChart, ShowsNetRevenueAndGrossProfitAsBarsAndNetProfitAsALine)
{
    ComparativeStatement statement;
    statement.kind = ColumnKind::Months;
    const char* const figures[][3] = {{"900", "500", "295"}, {"1200.5", "0", "-80.25"}, {nullptr, nullptr, "-10"}};
    for (int m = 0; m < 3; ++m) {
        StatementColumn column;
        column.month = QDate(2026, 1 + m, 1);
        column.figures[size_t(BlockLine::ReceitaLiquida)] = d(figures[m][0]);
        column.figures[size_t(BlockLine::LucroBruto)] = d(figures[m][1]);
        column.figures[size_t(BlockLine::LucroLiquido)] = d(figures[m][2]);
        // Lines the chart does not show.
        column.figures[size_t(BlockLine::ReceitasVendas)] = d("99999");
        statement.columns.append(column);
    }

    const report::ChartData chart = monthsChart(statement);
    EXPECT_EQ(chart.categories, (QStringList{"jan/2026", "fev/2026", "mar/2026"}));
    ASSERT_EQ(chart.series.size(), 3);
    EXPECT_EQ(chart.series[0].name, QStringLiteral("Receita líquida"));
    EXPECT_EQ(chart.series[1].name, QStringLiteral("Lucro bruto"));
    EXPECT_EQ(chart.series[2].name, QStringLiteral("Lucro líquido"));
    EXPECT_EQ(chart.series[0].kind, report::ChartSeries::Kind::Bars);
    EXPECT_EQ(chart.series[1].kind, report::ChartSeries::Kind::Bars);
    EXPECT_EQ(chart.series[2].kind, report::ChartSeries::Kind::Line);
    for (int s = 0; s < 3; ++s)
        for (int m = 0; m < 3; ++m) {
            SCOPED_TRACE(QStringLiteral("series %1, month %2").arg(s).arg(m).toStdString());
            EXPECT_EQ(text(chart.series[s].values.value(m)), text(d(figures[m][s])));
        }

    const figures::FigureTable table = monthsChartTable(statement);
    ASSERT_EQ(table.columns.size(), 4);
    ASSERT_EQ(table.rows.size(), 3);
    ASSERT_EQ(table.charts.size(), 1);
    const figures::FigureChart& workbookChart = table.charts.first();
    ASSERT_EQ(workbookChart.series.size(), 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(workbookChart.series[s].column, s + 1);
        EXPECT_EQ(workbookChart.series[s].line, s == 2);
    }
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(table.rows[m][0].textValue(), chart.categories[m]);
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(QStringLiteral("table: series %1, month %2").arg(s).arg(m).toStdString());
            const figures::FigureCell& cell = table.rows[m][s + 1];
            EXPECT_EQ(cell.kind() == figures::FigureCell::Kind::Number ? text(cell.value()) : text(std::nullopt),
                      text(d(figures[m][s])));
        }
    }
}

} // namespace
} // namespace zepra::reports::income_statement::comparative::test
