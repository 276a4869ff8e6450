// The range of months the comparison accepts, and the request it refuses
// before sending anything.
#include "reports/income_statement/comparative/ComparativeStatement.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <gtest/gtest.h>

#include <limits>

namespace zepra::reports::income_statement::comparative {
namespace {

struct RangeCase {
    const char* text;
    bool valid;
    QDate firstDay;
    QDate lastDay;
    int count;
};

const RangeCase kCases[] = {
    {"01/2026-06/2026", true, QDate(2026, 1, 1), QDate(2026, 6, 30), 6},
    {"12/2025-01/2026", true, QDate(2025, 12, 1), QDate(2026, 1, 31), 2},
    {"03/2026-02/2027", true, QDate(2026, 3, 1), QDate(2027, 2, 28), 12},
    {" 01/2024 - 02/2024 ", true, QDate(2024, 1, 1), QDate(2024, 2, 29), 2},
    {"01/2026-01/2026", false, {}, {}, 0},   // one month: nothing to compare
    {"01/2026-01/2027", false, {}, {}, 0},   // thirteen months
    {"06/2026-01/2026", false, {}, {}, 0},   // ends before it starts
    {"13/2026-02/2027", false, {}, {}, 0},   // no month 13
    {"00/2026-02/2026", false, {}, {}, 0},
    {"1/2026-3/2026", false, {}, {}, 0},
    {"01/2026", false, {}, {}, 0},
    {"", false, {}, {}, 0},
    {"01/2026-03/2026; drop table x", false, {}, {}, 0},
};

TEST(MonthRange, ParsesWholeMonthsAndRefusesTheRest)
{
    for (const RangeCase& c : kCases) {
        SCOPED_TRACE(c.text);
        if (!c.valid) {
            EXPECT_THROW(MonthRange::parse(QString::fromLatin1(c.text)), InvalidComparativeRequest);
            continue;
        }
        const MonthRange range = MonthRange::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(range.count, c.count);
        EXPECT_EQ(range.firstDay(), c.firstDay);
        EXPECT_EQ(range.lastDay(), c.lastDay);
    }
}

// The command line's batches take a range of any length from one month; the
// form and the order are checked as for the comparison.
TEST(MonthRange, AnyLengthWhenTheCallerSaysSo)
{
    constexpr int kAny = std::numeric_limits<int>::max();
    const MonthRange one = MonthRange::parse(QStringLiteral("02/2024-02/2024"), 1, kAny);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.firstDay(), QDate(2024, 2, 1));
    EXPECT_EQ(one.lastDay(), QDate(2024, 2, 29));
    const MonthRange years = MonthRange::parse(QStringLiteral("07/2020-06/2026"), 1, kAny);
    EXPECT_EQ(years.count, 72);
    EXPECT_EQ(years.lastDay(), QDate(2026, 6, 30));
    for (const char* text : {"06/2026-01/2026", "13/2026-01/2027", "01/2026"})
        EXPECT_THROW(MonthRange::parse(QString::fromLatin1(text), 1, kAny), InvalidComparativeRequest) << text;
}

TEST(MonthRange, RefusalsSayWhatIsWrong)
{
    try {
        MonthRange::parse(QStringLiteral("01/2026-01/2027"));
        FAIL() << "thirteen months accepted";
    } catch (const InvalidComparativeRequest& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("13"))) << e.message().toStdString();
    }
}

// No company: refused before a connection is even looked for (there is no
// alias registered here).
TEST(ComparativeRunnerInput, MissingCompanyIsRefusedBeforeAnythingIsSent)
{
    EXPECT_THROW(ComparativeRunner(QStringLiteral("NoSuchAlias"))
                     .run({.codigoEmpresa = std::nullopt,
                           .months = MonthRange::parse(QStringLiteral("01/2026-02/2026"))}),
                 InvalidIncomeStatementRequest);
    EXPECT_THROW(ComparativeRunner(QStringLiteral("NoSuchAlias")).run({.codigoEmpresa = 1, .months = {}}),
                 InvalidComparativeRequest);
}

} // namespace
} // namespace zepra::reports::income_statement::comparative
