// The comparison on the demo database (only read here), for both companies
// and ranges of three to six months: every month and the total against the
// single statements the server works out for them.
#include "DatabaseTest.h"
#include "ComparisonChecks.h"
#include "QtPrinters.h"

#include "StatementTest.h"

#include "reports/income_statement/comparative/ComparativeFigures.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/figures/FigureWriters.h"

#include "SpreadsheetReader.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace zepra::reports::income_statement::comparative::test {
namespace {

// One case of the suite: name becomes the test-name suffix, empresa is the company code, and meses
// is the range text given to MonthRange::parse.
struct DemoRange {
    const char* name;
    int empresa;
    const char* meses;
};

// gtest uses this overload to print the parameter, so a failing case shows its name.
void PrintTo(const DemoRange& r, std::ostream* os)
{
    *os << r.name;
}

// Two three-to-six-month ranges of company 1, one of them across the year end (11/2025 to
// 04/2026), and a six-month range of company 2.
const DemoRange kRanges[] = {
    {"company1_first_quarter", 1, "01/2026-03/2026"},
    {"company2_second_half", 2, "07/2025-12/2025"},
    {"company1_across_the_year_end", 1, "11/2025-04/2026"},
};

class ComparativeDemo : public ::testing::TestWithParam<DemoRange> {
protected:
    // The demo database is opened only after ZEPRA_REQUIRE_SERVER. It is kept in m_database for
    // the test's lifetime.
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_database = zepra::test::demoDatabase();
    }

    std::unique_ptr<db::Database> m_database;
};

TEST_P(ComparativeDemo, MonthsAndTotalAreTheSingleStatements)
{
    const DemoRange& range = GetParam();
    // The ASSERT below stops the test before the month checks when the range brings nothing.
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = range.empresa, .months = MonthRange::parse(QLatin1String(range.meses))});
    ASSERT_FALSE(statement.isEmpty());
    // expectMatchesSingleReports skips months without data. Requiring data in every demo month
    // keeps a month from passing unchecked.
    for (const MonthColumn& column : statement.columns)
        EXPECT_TRUE(column.hasData) << column.month.toString(Qt::ISODate).toStdString();
    expectMatchesSingleReports(statement);
}

// The lambda names each instance after DemoRange::name, e.g.
// Cases/ComparativeDemo.MonthsAndTotalAreTheSingleStatements/company1_first_quarter.
INSTANTIATE_TEST_SUITE_P(Cases, ComparativeDemo, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the fixture's SetUp for plain TEST_F tests, which never call GetParam.
class ComparativeDemoOutputs : public ComparativeDemo {};

// The figure table and the JSON carry the same figures as the report, the
// table's flow totals as sums of the month cells.
TEST_F(ComparativeDemoOutputs, TableAndJsonCarryTheSingleStatementsFigures)
{
    // Company 2 over February and March. february is the single statement of February alone, and
    // both is the one over 1 February to 31 March, which the total must equal.
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 2, .months = MonthRange::parse(QStringLiteral("02/2026-03/2026"))});
    const QStringList february = singleReport(2, QDate(2026, 2, 1), QDate(2026, 2, 28));
    const QStringList both = singleReport(2, QDate(2026, 2, 1), QDate(2026, 3, 31));
    const QStringList shares = serverVerticalAnalysis(both);

    // Columns: 0 Linha, 1 Sinal, 2/3 February, 4/5 March, 6/7 Total, each pair being Valor and
    // AV%.
    const figures::FigureTable table = comparativeFigures(statement, {.vertical = true});
    // Linha, Sinal, then Valor and AV% for February, March and the total.
    ASSERT_EQ(table.columns.size(), 8);
    EXPECT_EQ(table.columns[2].band, QStringLiteral("fev/2026"));
    EXPECT_EQ(table.columns[6].band, QStringLiteral("Total"));
    ASSERT_EQ(table.rows.size(), kBlockLineCount);
    for (int i = 0; i < kBlockLineCount; ++i) {
        SCOPED_TRACE(kStatementBlock[size_t(i)].name);
        const auto& row = table.rows[i];
        EXPECT_EQ(row[0].textValue(), QString::fromUtf8(kStatementBlock[size_t(i)].name));
        EXPECT_EQ(row[1].textValue(), QLatin1String(kStatementBlock[size_t(i)].sign.mark()));
        // Compared to the cent. Where the server's value is empty both sides become empty, so
        // those cells are not checked.
        EXPECT_EQ(reports::income_statement::test::rounded(february[i].isEmpty() ? QString() : row[2].value().toString(), 2),
                  reports::income_statement::test::rounded(february[i], 2));
        EXPECT_EQ(reports::income_statement::test::rounded(both[i].isEmpty() ? QString() : row[6].value().toString(), 2),
                  reports::income_statement::test::rounded(both[i], 2));
        // The server's share is already rounded to two places, so it is compared as exact text
        // after plain.
        EXPECT_EQ(shares[i].isEmpty() ? QString() : row[7].value().toString(),
                  shares[i].isEmpty() ? QString() : reports::income_statement::test::plain(shares[i]));
        // A flow line's total must be a Sum formula over the Valor cells of columns 2 and 4
        // (February and March), so a spreadsheet recomputes it. Every other line, and a flow line
        // empty over the range, must not be a Sum.
        const bool flow = kStatementBlock[size_t(i)].accumulation == Accumulation::Flow;
        if (flow && !both[i].isEmpty()) {
            ASSERT_EQ(row[6].kind(), figures::FigureCell::Kind::Sum);
            ASSERT_EQ(row[6].terms().size(), 2);
            EXPECT_EQ(row[6].terms()[0].column, 2);
            EXPECT_EQ(row[6].terms()[1].column, 4);
        } else {
            EXPECT_NE(row[6].kind(), figures::FigureCell::Kind::Sum);
        }
    }

    // The header carries the company and the ISO first and last days of the range.
    const QJsonObject json = QJsonDocument::fromJson(comparativeJson(statement, {.vertical = true})).object();
    EXPECT_EQ(json.value(QStringLiteral("empresa")).toInt(), 2);
    EXPECT_EQ(json.value(QStringLiteral("dataInicial")).toString(), QStringLiteral("2026-02-01"));
    EXPECT_EQ(json.value(QStringLiteral("dataFinal")).toString(), QStringLiteral("2026-03-31"));
    const QJsonArray lines = json.value(QStringLiteral("linhas")).toArray();
    ASSERT_EQ(lines.size(), kBlockLineCount);
    // The exact text of the numbers, not a double's rounding of them.
    const QByteArray raw = comparativeJson(statement, {.vertical = true});
    for (int i = 0; i < kBlockLineCount; ++i) {
        const QJsonObject line = lines[i].toObject();
        EXPECT_EQ(line.value(QStringLiteral("linha")).toString(), QString::fromUtf8(kStatementBlock[size_t(i)].name));
        const QJsonValue total = line.value(QStringLiteral("total")).toObject().value(QStringLiteral("valor"));
        if (both[i].isEmpty()) {
            EXPECT_TRUE(total.isNull());
        } else {
            EXPECT_NEAR(total.toDouble(), both[i].toDouble(), 0.005);
            if (kStatementBlock[size_t(i)].accumulation != Accumulation::Result) {
                // For lines whose accumulation is not Result, the server's exact decimal text must
                // appear verbatim after "valor".
                EXPECT_TRUE(raw.contains("{\"valor\":" + both[i].toLatin1())) << both[i].toStdString();
            }
        }
    }
}

// The workbook read back through a spreadsheet that recalculates every
// formula: each total shows the single statement over the range, each
// share the server's quotient, as an English spreadsheet formats them.
TEST_F(ComparativeDemoOutputs, WorkbookTotalsRecalculateToTheRangesStatement)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    const ComparativeStatement statement = ComparativeRunner().run(
        {.codigoEmpresa = 1, .months = MonthRange::parse(QStringLiteral("12/2025-02/2026"))});
    // December 2025 to February 2026, across the year end.
    const QStringList range = singleReport(1, QDate(2025, 12, 1), QDate(2026, 2, 28));
    const QStringList shares = serverVerticalAnalysis(range);

    // The inner block closes the QFile so the workbook is complete on disk before it is read back.
    // The QTemporaryDir deletes it at the end of the test.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("comparativo.xlsx"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(figures::figureWorkbook({QStringLiteral("Comparativo"), QStringLiteral("CTB005"),
                                           QStringLiteral("1"), QStringLiteral("Período"),
                                           rangeText(statement.months), QStringLiteral("u"), {}},
                                          {comparativeFigures(statement, {.vertical = true})}));
    }
    const std::vector<zepra::test::SheetRows> sheets = zepra::test::SpreadsheetReader::allSheets(file);
    ASSERT_EQ(sheets.size(), 1u);

    // Linha, Sinal, then Valor and AV% for three months and the total.
    constexpr size_t kTotal = 8;
    for (int i = 0; i < kBlockLineCount; ++i) {
        const QString caption = QString::fromUtf8(kStatementBlock[size_t(i)].name);
        SCOPED_TRACE(caption.toStdString());
        // The row is found by the caption in its first cell, not by position. If several rows
        // match, the last one wins.
        const std::vector<zepra::test::SheetCell>* row = nullptr;
        for (const auto& r : sheets[0])
            if (!r.empty() && r[0].shown == caption)
                row = &r;
        ASSERT_NE(row, nullptr);
        db::Query server;
        // The server formats the expected text: rounded to two places, comma thousands and a
        // point, with FM dropping padding. For example, 1234.5 gives "1,234.50" and 0.5 gives
        // "0.50". A null gives an empty string.
        server.setSql(QStringLiteral(
            "select coalesce(to_char(round(:v::numeric, 2), 'FM999,999,999,990.00'), ''), "
            "coalesce(to_char(:s::numeric, 'FM999,999,999,990.00'), '')"));
        // An empty text binds SQL null, so the expected text is empty, as is an empty cell.
        const auto bind = [&](const char* name, const QString& decimal) {
            server.setParam(QLatin1String(name),
                            decimal.isEmpty() ? db::Value::null() : db::Value::fromNumeric(decimal));
        };
        bind("v", range[i]);
        bind("s", shares[i]);
        server.open();
        // A cell past the end of a short row reads as empty.
        const auto shown = [&](size_t column) {
            return row->size() > column ? row->at(column).shown : QString();
        };
        EXPECT_EQ(shown(kTotal), server.field(0).asString());
        EXPECT_EQ(shown(kTotal + 1), server.field(1).asString());
    }
}

} // namespace
} // namespace zepra::reports::income_statement::comparative::test
