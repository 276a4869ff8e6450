// The balance sheets side by side on hand-made statement rows: which lines
// match across dates, where a line missing at a date stands, the totals and
// the variation, the structure chart's figures, the dates refused, and the
// drill key of a date column. Every expected figure is worked out by hand.
#include "reports/balance_sheet/across_dates/BalanceSheetDates.h"
#include "reports/balance_sheet/across_dates/DatesFigures.h"
#include "reports/balance_sheet/across_dates/StructureChart.h"

#include <gtest/gtest.h>

namespace zepra::reports::balance_sheet::across_dates {
namespace {

using report::Decimal;

Decimal d(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

std::optional<Decimal> od(const char* text)
{
    return text ? std::optional<Decimal>(d(text)) : std::nullopt;
}

// A row of group `group` ("1" CAIXA under ATIVO, "2" CLIENTES under ATIVO,
// "5" FORNECEDORES under PASSIVO).
StatementRow row(const char* group, const char* subgroupCode, const char* subgroup,
    const char* details, const char* saldo, const char* origem = "A")
{
    StatementRow r;
    const QString g = QLatin1String(group);
    r.grandGroupCode = g == QLatin1String("5") ? QStringLiteral("2") : QStringLiteral("1");
    r.grandGroupCaption
        = g == QLatin1String("5") ? QStringLiteral("PASSIVO") : QStringLiteral("ATIVO");
    r.groupCode = g;
    r.groupCaption = g == QLatin1String("1") ? QStringLiteral("CAIXA")
        : g == QLatin1String("2")            ? QStringLiteral("CLIENTES")
                                             : QStringLiteral("FORNECEDORES");
    r.subgroupCode = QLatin1String(subgroupCode);
    r.subgroup = QLatin1String(subgroup);
    r.details = QLatin1String(details);
    r.saldo = od(saldo);
    // Liabilities count against the result.
    r.effect = r.saldo && r.grandGroupCode == QLatin1String("2") ? std::optional<Decimal>(-*r.saldo)
                                                                 : r.saldo;
    r.key = { { QStringLiteral("CODIGO_GRUPO"), g },
        { QStringLiteral("ORIGEM"), QLatin1String(origem) },
        { QStringLiteral("SALDO"), QVariant::fromValue(r.saldo.value_or(Decimal())) } };
    return r;
}

const QList<QDate> kDates{ QDate(2026, 1, 31), QDate(2026, 2, 28), QDate(2026, 3, 31) };

// January has no bank line 20 and no supplier; February lost the second
// carteira line (two lines that print alike) and has the bank line 20;
// March has everything but bank line 10.
BalanceSheetDates handView()
{
    const QList<StatementRow> january{
        row("1", "10", "BANCO A", "", "100.00"),
        row("2", "1", "CARTEIRA", "", "50.10", "X"),
        row("2", "1", "CARTEIRA", "", "7.05", "Y"),
    };
    const QList<StatementRow> february{
        row("1", "10", "BANCO A", "", "80.00"),
        row("1", "20", "BANCO B", "", "-30.00"),
        row("2", "1", "CARTEIRA", "", "60.00", "X"),
        row("5", "3", "FORNECEDOR", "NF 1", "40.00"),
    };
    const QList<StatementRow> march{
        row("1", "20", "BANCO B", "", "0"),
        row("2", "1", "CARTEIRA", "", "90.00", "X"),
        row("2", "1", "CARTEIRA", "", "10.00", "Y"),
        row("5", "3", "FORNECEDOR", "NF 1", "55.50"),
    };
    return matchLines(QStringLiteral("1"), kDates, { january, february, march });
}

struct ExpectedLine {
    const char* subgroup;
    std::array<const char*, 3> saldo;
    const char* variation;
    const char* percent;
};

TEST(LineMatching, LinesMatchByWhatTheyPrintAndAMissingLineIsBlank)
{
    const BalanceSheetDates view = handView();
    // Banco B first appears in February after banco A; the second carteira
    // line is missing in February only.
    const ExpectedLine expected[] = {
        { "BANCO A", { "100.00", "80.00", nullptr }, "-80.00", "-100" },
        { "BANCO B", { nullptr, "-30.00", "0" }, "30.00", "100" },
        { "CARTEIRA", { "50.10", "60.00", "90.00" }, "30.00", "50" },
        { "CARTEIRA", { "7.05", nullptr, "10.00" }, "10.00", nullptr },
        { "FORNECEDOR", { nullptr, "40.00", "55.50" }, "15.50", "38.75" },
    };
    ASSERT_EQ(view.lines.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const DatedLine& line = view.lines.at(int(i));
        EXPECT_EQ(line.subgroup, QLatin1String(expected[i].subgroup));
        for (int date = 0; date < 3; ++date)
            EXPECT_EQ(line.saldo.at(date), od(expected[i].saldo[size_t(date)])) << "date " << date;
        const Variation variation = variationOf(line.saldo);
        EXPECT_EQ(variation.value, od(expected[i].variation));
        EXPECT_EQ(variation.percent, od(expected[i].percent));
    }
    // The key of each date is that date's own row's: the second carteira
    // line opens with origin Y in January and March, and nothing in February.
    EXPECT_EQ(view.lines.at(3).keys.at(0).value(QStringLiteral("ORIGEM")).toString(),
        QStringLiteral("Y"));
    EXPECT_TRUE(view.lines.at(3).keys.at(1).isEmpty());
}

TEST(LineMatching, TotalsAndResultPerDate)
{
    const BalanceSheetDates view = handView();
    const QList<DatedGroup> groups = view.groups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups.at(0).total, (Amounts{ od("100"), od("50"), od("0") }));
    EXPECT_EQ(groups.at(1).total, (Amounts{ od("57.15"), od("60"), od("100") }));
    // No supplier in January: the group's subtotal is blank there.
    EXPECT_EQ(groups.at(2).total, (Amounts{ std::nullopt, od("40"), od("55.50") }));
    const QList<DatedGroup> grand = view.grandGroups();
    ASSERT_EQ(grand.size(), 2);
    EXPECT_EQ(grand.at(0).caption, QStringLiteral("ATIVO"));
    EXPECT_EQ(grand.at(0).total, (Amounts{ od("157.15"), od("110"), od("100") }));
    EXPECT_EQ(view.result(), (Amounts{ od("157.15"), od("70"), od("44.50") }));
}

// A line printed without an amount is there at its date: its group's
// subtotal is 0,00, as the single report prints it, not blank.
TEST(LineMatching, ALineWithoutAnAmountCountsAsZeroInItsGroup)
{
    const BalanceSheetDates view = matchLines(QStringLiteral("1"), { kDates.at(0), kDates.at(1) },
        { { row("5", "3", "FORNECEDOR", "", nullptr) }, { row("5", "3", "FORNECEDOR", "", "40") } });
    ASSERT_EQ(view.lines.size(), 1);
    EXPECT_EQ(view.lines.at(0).saldo, (Amounts{ std::nullopt, od("40") }));
    EXPECT_EQ(view.groups().at(0).total, (Amounts{ od("0"), od("40") }));
    EXPECT_EQ(view.result(), (Amounts{ od("0"), od("-40") }));
}

TEST(LineMatching, VariationOfTheLastTwoDates)
{
    struct Case {
        const char* before;
        const char* after;
        const char* value;
        const char* percent;
    } cases[] = {
        { "200", "150", "-50", "-25" },
        { "-200", "-150", "50", "25" }, // towards zero: up, against the magnitude
        { "0", "10", "10", nullptr }, // no base: no percentage
        { nullptr, "10", "10", nullptr },
        { "10", nullptr, "-10", "-100" },
        { nullptr, nullptr, nullptr, nullptr },
        { "3", "4", "1", "33.33" },
        { "3", "5", "2", "66.67" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before ? c.before : "-") + " -> " + (c.after ? c.after : "-"));
        const Variation v = variationOf({ od("999"), od(c.before), od(c.after) });
        EXPECT_EQ(v.value, od(c.value));
        EXPECT_EQ(v.percent, od(c.percent));
    }
}

TEST(LineMatching, DatesAreCheckedAndSorted)
{
    EXPECT_EQ(BaseDates::checked({ kDates.at(2), kDates.at(0) }),
        (QList<QDate>{ kDates.at(0), kDates.at(2) }));
    QList<QDate> six;
    for (int m = 1; m <= 6; ++m)
        six.append(QDate(2026, m, 1));
    EXPECT_EQ(BaseDates::checked(six).size(), 6);
    const QList<QList<QDate>> refused{
        { kDates.at(0) },
        six + QList<QDate>{ QDate(2026, 7, 1) },
        { kDates.at(0), kDates.at(1), kDates.at(0) },
        { kDates.at(0), QDate() },
    };
    for (const QList<QDate>& dates : refused)
        EXPECT_THROW(BaseDates::checked(dates), InvalidDates) << dates.size() << " dates";
}

TEST(StructureChart, StacksAssetsAndLiabilitiesByGroup)
{
    const BalanceSheetDates view = handView();
    const report::ChartData chart = structureChart(view);
    EXPECT_EQ(chart.categories, (QStringList{ "31/01/2026", "28/02/2026", "31/03/2026" }));
    ASSERT_EQ(chart.series.size(), 3);
    EXPECT_EQ(chart.series.at(0).name, QStringLiteral("CAIXA"));
    EXPECT_EQ(chart.series.at(0).stack, 0);
    EXPECT_EQ(chart.series.at(0).values, (Amounts{ od("100"), od("50"), od("0") }));
    EXPECT_EQ(chart.series.at(1).stack, 0);
    EXPECT_EQ(chart.series.at(1).values, (Amounts{ od("57.15"), od("60"), od("100") }));
    EXPECT_EQ(chart.series.at(2).name, QStringLiteral("FORNECEDORES"));
    EXPECT_EQ(chart.series.at(2).stack, 1);
    EXPECT_EQ(chart.series.at(2).values, (Amounts{ std::nullopt, od("40"), od("55.50") }));
    EXPECT_NE(chart.series.at(0).colour, chart.series.at(2).colour);

    const figures::FigureTable table = structureTable(view);
    ASSERT_EQ(table.rows.size(), 3);
    ASSERT_EQ(table.columns.size(), 4);
    EXPECT_EQ(table.columns.at(3).band, QStringLiteral("PASSIVO"));
    EXPECT_EQ(table.rows.at(1).at(0).textValue(), QStringLiteral("28/02/2026"));
    EXPECT_EQ(table.rows.at(1).at(2).value(), d("60"));
    EXPECT_EQ(table.rows.at(0).at(3).kind(), figures::FigureCell::Kind::Empty);
    ASSERT_EQ(table.charts.size(), 2);
    EXPECT_EQ(table.charts.at(0).bars, figures::FigureChart::Bars::Stacked);
    ASSERT_EQ(table.charts.at(0).series.size(), 2);
    EXPECT_EQ(table.charts.at(0).series.at(1).column, 2);
    ASSERT_EQ(table.charts.at(1).series.size(), 1);
    EXPECT_EQ(table.charts.at(1).series.at(0).column, 3);

    // A caption both grand groups have names its grand group in the legend.
    BalanceSheetDates shared = view;
    for (DatedLine& line : shared.lines)
        if (line.groupCode == QLatin1String("5"))
            line.groupCaption = QStringLiteral("CLIENTES");
    QStringList names;
    for (const report::ChartSeries& series : structureChart(shared).series)
        names << series.name;
    EXPECT_EQ(names, (QStringList{ "CAIXA", "CLIENTES (ATIVO)", "CLIENTES (PASSIVO)" }));
    EXPECT_EQ(structureTable(shared).columns.at(3).caption, QStringLiteral("CLIENTES (PASSIVO)"));
}

TEST(DatesFigures, SubtotalsSumTheirGroupAndTotalsTheSubtotals)
{
    const figures::FigureTable table = datesFigures(handView());
    // Grupo, Código, Descrição, Detalhes, three dates, variation and %.
    ASSERT_EQ(table.columns.size(), 9);
    // ATIVO, 2 bank lines, subtotal, 2 carteira lines, subtotal, total,
    // PASSIVO, 1 line, subtotal, total, result.
    ASSERT_EQ(table.rows.size(), 13);
    const figures::FigureCell& cashSubtotal = table.rows.at(3).at(5);
    ASSERT_EQ(cashSubtotal.kind(), figures::FigureCell::Kind::Sum);
    EXPECT_EQ(cashSubtotal.value(), d("50"));
    EXPECT_EQ(cashSubtotal.terms().at(0).firstRow, 1);
    EXPECT_EQ(cashSubtotal.terms().at(0).lastRow, 2);
    const figures::FigureCell& assets = table.rows.at(7).at(6);
    EXPECT_EQ(assets.value(), d("100"));
    ASSERT_EQ(assets.terms().size(), 2);
    EXPECT_EQ(assets.terms().at(1).firstRow, 6);
    // The supplier group has no January: blank, not zero.
    EXPECT_EQ(table.rows.at(10).at(4).kind(), figures::FigureCell::Kind::Empty);
    EXPECT_EQ(table.rows.at(12).at(7).value(), d("-25.50"));
}

TEST(DatesDrill, ADateColumnOpensAsTheSingleReportAtThatDate)
{
    const BalanceSheetDates view = handView();
    const auto march = drillOf(view, datesDrillKey(3, 2, QVariant::fromValue(d("10"))));
    ASSERT_TRUE(march);
    EXPECT_EQ(march->dataBase, kDates.at(2));
    EXPECT_EQ(march->key.figure, QStringLiteral("SALDO"));
    EXPECT_EQ(march->key.line.value(QStringLiteral("ORIGEM")).toString(), QStringLiteral("Y"));
    EXPECT_EQ(march->key.printed.value<Decimal>(), d("10"));
    // Missing at that date, a total row, out of range.
    EXPECT_FALSE(drillOf(view, datesDrillKey(3, 1, {})));
    EXPECT_FALSE(drillOf(view,
        report::DrillKey{
            QStringLiteral("SALDO_1"), { { QStringLiteral("LINHA"), QVariant() } } }));
    EXPECT_FALSE(drillOf(view, datesDrillKey(0, 3, {})));
    EXPECT_FALSE(drillOf(view, datesDrillKey(9, 0, {})));
}

} // namespace
} // namespace zepra::reports::balance_sheet::across_dates
