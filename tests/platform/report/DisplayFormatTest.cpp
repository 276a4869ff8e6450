// Display formats of the report engine, checked against hand-written texts.
#include "platform/report/Decimal.h"
#include "platform/report/DisplayFormat.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace zepra::report;

namespace {

// Wraps a Decimal in a QVariant for the tables. It dereferences the parse result without a check,
// so every text passed to it here parses.
QVariant dec(const char* text)
{
    return QVariant::fromValue(*Decimal::parse(QString::fromLatin1(text)));
}

// value is a QVariant, so one table covers Decimal, double, integer, string and null inputs.
struct NumberCase {
    const char* name;
    const char* pattern;
    QVariant value;
    const char* expected;
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberFormatTable : public ::testing::TestWithParam<NumberCase> {};

// Every case formats with the Brazilian settings, whose expected texts put '.' between thousands
// groups and ',' before the decimals.
TEST_P(NumberFormatTable, PrintsWithBrazilianSeparators)
{
    const NumberCase& c = GetParam();
    const DisplayFormat format(QString::fromLatin1(c.pattern));
    EXPECT_EQ(format.format(c.value, FormatSettings::brazilian()).toStdString(), std::string(c.expected))
        << "pattern " << c.pattern;
}

// In a pattern, '0' is a required digit, '#' an optional one, ',' turns on grouping, quoted text
// is copied and ';' splits the positive, negative and zero sections. Doubles round half away too:
// 2.675 and 1.005 lie just below the half as doubles, yet print 2,68 and 1,01. A value that rounds
// to zero prints unsigned, in the positive section. The last argument names each test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberFormatTable,
    ::testing::Values(
        // amounts of the income statement
        NumberCase{"amount_thousands_groups", "##,#0.00", dec("1234567.891"), "1.234.567,89"},
        NumberCase{"amount_zero", "##,#0.00", dec("0"), "0,00"},
        NumberCase{"amount_below_one_keeps_a_zero", "##,#0.00", dec("0.5"), "0,50"},
        NumberCase{"amount_half_cent_rounds_up", "##,#0.00", dec("0.005"), "0,01"},
        NumberCase{"amount_2_675_exact_decimal", "##,#0.00", dec("2.675"), "2,68"},
        NumberCase{"amount_2_675_from_a_double", "##,#0.00", QVariant(2.675), "2,68"},
        NumberCase{"amount_1_005_from_a_double", "##,#0.00", QVariant(1.005), "1,01"},
        NumberCase{"amount_just_below_half_cent", "##,#0.00", dec("0.00499"), "0,00"},
        NumberCase{"amount_negative_single_section", "##,#0.00", dec("-1234.5"), "-1.234,50"},
        NumberCase{"amount_negative_half_away_from_zero", "##,#0.00", dec("-2.675"), "-2,68"},
        NumberCase{"amount_negative_rounding_to_zero", "##,#0.00", dec("-0.004"), "0,00"},
        NumberCase{"amount_beyond_double_precision", "##,#0.00", dec("1000000000000000.005"),
                   "1.000.000.000.000.000,01"},
        NumberCase{"amount_integer_value", "##,#0.00", QVariant(qlonglong(1500)), "1.500,00"},
        // weights and percentages
        NumberCase{"weight_three_decimals", "##,#0.000", dec("12.3456"), "12,346"},
        NumberCase{"weight_half_rounds_up", "##,#0.000", dec("0.0005"), "0,001"},
        NumberCase{"percentage_negative", "##,#0.000", dec("-45.12345"), "-45,123"},
        // quantities
        NumberCase{"quantity_rounds_to_unit", "##,#0", dec("1234.5"), "1.235"},
        NumberCase{"quantity_carry_into_new_group", "##,#0", dec("999.5"), "1.000"},
        NumberCase{"quantity_zero", "##,#0", dec("0"), "0"},
        NumberCase{"quantity_total_negative", "#,0;-#,0", dec("-1234"), "-1.234"},
        NumberCase{"quantity_total_millions", "#,0;-#,0", dec("1234567"), "1.234.567"},
        NumberCase{"quantity_total_negative_rounding_to_zero", "#,0;-#,0", dec("-0.4"), "0"},
        // balance sheet amounts
        NumberCase{"balance_negative_in_parentheses", "#,0.00;(#,0.00)", dec("-1234.56"), "(1.234,56)"},
        NumberCase{"balance_zero", "#,0.00;(#,0.00)", dec("0"), "0,00"},
        NumberCase{"balance_positive_rounded", "#,0.00;(#,0.00)", dec("1234.565"), "1.234,57"},
        NumberCase{"balance_negative_half_cent", "#,0.00;(#,0.00)", dec("-0.005"), "(0,01)"},
        NumberCase{"balance_negative_rounding_to_zero", "#,0.00;(#,0.00)", dec("-0.001"), "0,00"},
        NumberCase{"balance_null_prints_nothing", "#,0.00;(#,0.00)", QVariant(), ""},
        // the general rules
        NumberCase{"zero_section", "0.00;(0.00);'zero'", dec("0"), "zero"},
        NumberCase{"empty_negative_section_uses_first", "0.00;;'nada'", dec("-3"), "-3,00"},
        NumberCase{"optional_digits_only", "#.##", dec("0.5"), ",5"},
        NumberCase{"optional_decimals_trimmed", "0.##", dec("3.10"), "3,1"},
        NumberCase{"optional_decimals_all_zero", "0.##", dec("3.001"), "3"},
        NumberCase{"leading_zeros", "000", QVariant(7), "007"},
        NumberCase{"literal_prefix", "'R$ '#,0.00", dec("1000"), "R$ 1.000,00"},
        NumberCase{"no_pattern_decimal", "", dec("12.50"), "12,5"},
        NumberCase{"no_pattern_integer", "", QVariant(qlonglong(42)), "42"},
        NumberCase{"no_pattern_null", "", QVariant(), ""},
        NumberCase{"text_ignores_pattern", "##,#0.00", QVariant(QStringLiteral("abc")), "abc"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// Separators come from the settings, not the pattern: the same "##,#0.00" prints 1,234.50 with US
// English settings.
TEST(NumberFormat, UsesTheSeparatorsItIsGiven)
{
    FormatSettings english = FormatSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DisplayFormat(QStringLiteral("##,#0.00")).format(dec("1234.5"), english), QStringLiteral("1,234.50"));
}

// One date case. value may hold a QDateTime, a QDate or nothing.
struct DateCase {
    const char* name;
    const char* pattern;
    QVariant value;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.name;
}

class DateTimeFormatTable : public ::testing::TestWithParam<DateCase> {};

// With no pattern, these settings print a date day first, as 04/03/2025 for 4 March.
TEST_P(DateTimeFormatTable, Prints)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(DisplayFormat(QString::fromLatin1(c.pattern)).format(c.value, FormatSettings::brazilian()).toStdString(),
              std::string(c.expected));
}

// The hour, minute and second each have one digit, so short and padded forms differ: h gives 8 and
// hh gives 08.
const QDateTime kMoment(QDate(2025, 1, 31), QTime(8, 5, 9));

// 'n' is minutes, and so is 'm' when it follows an hour. Letters work in either case. With no
// pattern, a date-time at midnight prints as a date alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateTimeFormatTable,
    ::testing::Values(DateCase{"issue_date_time", "dd/mm/yyyy hh:nn", QVariant(kMoment), "31/01/2025 08:05"},
                      DateCase{"short_forms", "d/m/yy h:n:s", QVariant(kMoment), "31/1/25 8:5:9"},
                      DateCase{"m_after_hour_is_minutes", "hh:mm", QVariant(kMoment), "08:05"},
                      DateCase{"upper_case_letters", "DD/MM/YYYY", QVariant(kMoment), "31/01/2025"},
                      DateCase{"quoted_text", "'dia' dd", QVariant(kMoment), "dia 31"},
                      DateCase{"date_without_pattern", "", QVariant(QDate(2025, 3, 4)), "04/03/2025"},
                      DateCase{"date_time_without_pattern", "", QVariant(kMoment), "31/01/2025 08:05:09"},
                      DateCase{"midnight_without_pattern", "", QVariant(QDateTime(QDate(2025, 3, 4), QTime(0, 0))),
                               "04/03/2025"},
                      DateCase{"null_date", "dd/mm/yyyy", QVariant(), ""}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// Sums are exact in decimal: 0.1 + 0.2 gives 0.3, which binary doubles do not. Adding 0.01 to
// 99999999999999999999.99 carries through every digit.
TEST(Decimal, AddsExactly)
{
    const auto d = [](const char* t) { return *Decimal::parse(QString::fromLatin1(t)); };
    EXPECT_EQ((d("0.1") + d("0.2")).toString(), QStringLiteral("0.3"));
    EXPECT_EQ((d("-5.5") + d("2.25")).toString(), QStringLiteral("-3.25"));
    EXPECT_EQ((d("2.25") + d("-5.5")).toString(), QStringLiteral("-3.25"));
    EXPECT_EQ((d("1.005") - d("1.005")).toString(), QStringLiteral("0"));
    EXPECT_TRUE((d("-1.5") + d("1.5")).isZero());
    EXPECT_FALSE((d("-1.5") + d("1.5")).isNegative());
    EXPECT_EQ((d("99999999999999999999.99") + d("0.01")).toString(), QStringLiteral("100000000000000000000"));
}

// Exponents are read with or without a sign and with a leading zero, as printf's %e writes them.
// fromDouble(0.1) gives "0.1", not the double's longer exact expansion.
TEST(Decimal, ParsesTheFormsServersAndDoublesWrite)
{
    EXPECT_EQ(Decimal::parse(u"1234.5600")->toString(), QStringLiteral("1234.56"));
    EXPECT_EQ(Decimal::parse(u"-0.000")->toString(), QStringLiteral("0"));
    EXPECT_EQ(Decimal::parse(u"1.5e-07")->toString(), QStringLiteral("0.00000015"));
    EXPECT_EQ(Decimal::parse(u"1e+20")->toString(), QStringLiteral("100000000000000000000"));
    EXPECT_EQ(Decimal::fromDouble(0.1)->toString(), QStringLiteral("0.1"));
    EXPECT_FALSE(Decimal::parse(u"NaN"));
    EXPECT_FALSE(Decimal::parse(u"12abc"));
    EXPECT_FALSE(Decimal::parse(u""));
}

// 9.995 to two places carries to 10.00, printed 10. 0.0049 to two places is below half and drops
// to 0.
TEST(Decimal, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(Decimal::parse(u"0.125")->rounded(2).toString(), QStringLiteral("0.13"));
    EXPECT_EQ(Decimal::parse(u"-0.125")->rounded(2).toString(), QStringLiteral("-0.13"));
    EXPECT_EQ(Decimal::parse(u"0.0049")->rounded(2).toString(), QStringLiteral("0"));
    EXPECT_EQ(Decimal::parse(u"9.995")->rounded(2).toString(), QStringLiteral("10"));
    EXPECT_EQ(Decimal::parse(u"0.0005")->rounded(3).toString(), QStringLiteral("0.001"));
}

} // namespace
