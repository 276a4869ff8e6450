// Inputs the fuzz harnesses found or that their invariants are built on,
// kept as ordinary tests so that the fault cannot come back unnoticed.

#include "reports/catalog/ReportArguments.h"

#include "platform/db/ParameterExpander.h"
#include "platform/report/Decimal.h"

#include <gtest/gtest.h>

using zepra::report::Decimal;

namespace {

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// fuzz_decimal, input "4.5600e-2": rounding 0.0456 to whole units gives 0,
// and 0 - 0.0456 came out as 0.9544. Any sum that starts from zero and
// meets a magnitude below one tenth went wrong the same way.
TEST(FuzzFindings, ZeroPlusASmallNumberIsThatNumber)
{
    struct Case {
        const char* a;
        const char* b;
        const char* sum;
    };
    const Case cases[] = {
        {"0", "-0.05", "-0.05"},
        {"0", "0.0456", "0.0456"},
        {"-0.0456", "0", "-0.0456"},
        {"0", "-0.000001", "-0.000001"},
        {"0.0456", "-0.0456", "0"},
        {"-0.05", "0.5", "0.45"}, // magnitudes of different lengths, no zero involved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ((dec(c.a) + dec(c.b)).toString(), QString::fromLatin1(c.sum));
    }
    EXPECT_EQ((dec("0.0456").rounded(0) - dec("0.0456")).toString(), QStringLiteral("-0.0456"));
    Decimal total;
    for (const char* v : {"-0.05", "-0.03", "0.01"})
        total += dec(v);
    EXPECT_EQ(total.toString(), QStringLiteral("-0.07"));
}

// fuzz_parameter_expander: the placeholder never joins what stands before it.
TEST(FuzzFindings, PlaceholdersStandApart)
{
    EXPECT_EQ(zepra::db::expandParameters(QStringLiteral("$:a")).text, QStringLiteral("$ $1"));
    EXPECT_EQ(zepra::db::expandParameters(QStringLiteral("$$:a")).text, QStringLiteral("$$ $1"));
}

// fuzz_command_line: company codes print whole, dates must exist.
TEST(FuzzFindings, CompanyCodesAndDatesFromTheCommandLine)
{
    using zepra::reports::InvalidArguments;
    using zepra::reports::ReportArguments;
    const auto with = [](const char* name, const QString& value) {
        ReportArguments arguments;
        arguments.set(QLatin1String(name), value);
        return arguments;
    };
    EXPECT_EQ(zepra::reports::companyText(with("empresa", QStringLiteral("1000000")).company()),
              QStringLiteral("1000000"));
    EXPECT_EQ(zepra::reports::companyText(2147483647.0), QStringLiteral("2147483647"));
    for (const char* bad : {"-1", "1e6", "1.5", "", "99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(with("empresa", QString::fromLatin1(bad)).company(), InvalidArguments);
    }
    for (const char* bad : {"29/02/2025", "31/04/2026", "00/01/2026", "1/1/2026"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(with("de", QString::fromLatin1(bad)).date(QStringLiteral("de")), InvalidArguments);
    }
    EXPECT_EQ(with("de", QStringLiteral("29/02/2024")).date(QStringLiteral("de")), QDate(2024, 2, 29));
}

} // namespace
