// The exact decimal type of the report engine on named cases whose answers
// were worked out by hand; the random comparison with the server's numeric
// is DecimalServerTest.
#include "platform/report/Decimal.h"

#include <gtest/gtest.h>

using namespace zepra::report;

namespace {

// Parses text for a table row. On text that is not a decimal it records a non-fatal failure and
// returns a default Decimal, which the zero test below shows is zero, so the case goes on and
// fails on its result rather than stopping the run.
Decimal dec(const char* text)
{
    const auto d = Decimal::parse(QString::fromLatin1(text));
    if (!d)
        ADD_FAILURE() << "not a decimal: " << text;
    return d.value_or(Decimal());
}

// One row of the arithmetic table. Operands and answer are text, and the answer is in the form
// toString writes: no trailing fraction zeros.
struct ArithmeticCase {
    const char* name;
    const char* a;
    char op; // '+', '-' or '*'
    const char* b;
    const char* expected;
};

// Lets the test runner name a case by its name in messages instead of dumping its raw bytes.
void PrintTo(const ArithmeticCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecimalArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(DecimalArithmetic, GivesTheExactResult)
{
    const ArithmeticCase& c = GetParam();
    const Decimal a = dec(c.a);
    const Decimal b = dec(c.b);
    // Any op other than '+' or '-' is taken as a product.
    const Decimal result = c.op == '+' ? a + b : (c.op == '-' ? a - b : a * b);
    EXPECT_EQ(result.toString().toStdString(), c.expected) << c.a << ' ' << c.op << ' ' << c.b;
    // Only sums are also run through +=, and the text expected there is the same as for the binary
    // operator.
    if (c.op == '+') {
        // The running sum of a total goes through +=, from a zero start.
        Decimal sum;
        sum += a;
        sum += b;
        EXPECT_EQ(sum.toString().toStdString(), c.expected) << "accumulated";
    }
}

// Each answer is exact and written without trailing zeros. In thirty_digit_difference,
// -123456789012345678901234567890.12 - 0.88 gives -...891.00, printed as
// -123456789012345678901234567891. In different_scales, 1.5 is aligned to 22 fraction places
// before adding.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalArithmetic,
    ::testing::Values(
        // a total starts at zero, and its first line may be a small negative
        ArithmeticCase{"zero_plus_small_negative", "0", '+', "-0.05", "-0.05"},
        ArithmeticCase{"small_negative_plus_zero", "-0.05", '+', "0", "-0.05"},
        ArithmeticCase{"zero_minus_small_positive", "0", '-', "0.05", "-0.05"},
        ArithmeticCase{"zero_plus_negative_thousandth", "0", '+', "-0.001", "-0.001"},
        ArithmeticCase{"negative_below_a_tenth_plus_zero", "-0.0999", '+', "0", "-0.0999"},
        ArithmeticCase{"zero_plus_negative_below_a_tenth", "0", '+', "-0.0999", "-0.0999"},
        ArithmeticCase{"small_negative_then_larger_positive", "-0.05", '+', "866007.26", "866007.21"},
        ArithmeticCase{"positive_then_small_negative", "866007.26", '+', "-0.05", "866007.21"},
        // carries and borrows across the decimal point
        ArithmeticCase{"carry_into_the_units", "0.99", '+', "0.01", "1"},
        ArithmeticCase{"carry_through_nines", "999.999", '+', "0.001", "1000"},
        ArithmeticCase{"borrow_from_the_units", "1", '-', "0.01", "0.99"},
        ArithmeticCase{"borrow_through_zeros", "1000", '-', "0.001", "999.999"},
        ArithmeticCase{"sign_change_across_zero", "0.3", '-', "0.7", "-0.4"},
        ArithmeticCase{"cancelling_gives_unsigned_zero", "-12.5", '+', "12.50", "0"},
        ArithmeticCase{"negative_zero_plus_negative_zero", "-0", '+', "-0.00", "0"},
        ArithmeticCase{"negatives_add_in_magnitude", "-0.05", '+', "-0.95", "-1"},
        ArithmeticCase{"different_scales", "1.5", '+', "0.0000000000000000000001",
                       "1.5000000000000000000001"},
        // beyond any machine integer
        ArithmeticCase{"thirty_digit_sum", "999999999999999999999999999999", '+', "1",
                       "1000000000000000000000000000000"},
        ArithmeticCase{"thirty_digit_difference", "-123456789012345678901234567890.12", '-',
                       "0.88", "-123456789012345678901234567891"},
        // products
        ArithmeticCase{"product_of_cents", "0.05", '*', "0.05", "0.0025"},
        ArithmeticCase{"product_signs", "-1.5", '*', "2", "-3"},
        ArithmeticCase{"product_with_zero", "-0.05", '*', "0", "0"},
        ArithmeticCase{"product_large", "12345678901234567890", '*', "98765432109876543210",
                       "1219326311370217952237463801111263526900"}));

// decimals counts the places after the point. A negative count rounds to the left of it, so -2
// rounds to hundreds.
struct RoundingCase {
    const char* name;
    const char* value;
    int decimals;
    const char* expected;
};

void PrintTo(const RoundingCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecimalRounding : public ::testing::TestWithParam<RoundingCase> {};

// Half away from zero: 2.675 to 2 places keeps 2.67 and sees a 5 next, so it moves away from zero
// to 2.68, and -2.675 likewise becomes -2.68. -9.9999 to 3 places carries to -10.000, printed -10.
TEST_P(DecimalRounding, RoundsHalfAwayFromZero)
{
    const RoundingCase& c = GetParam();
    EXPECT_EQ(dec(c.value).rounded(c.decimals).toString().toStdString(), c.expected);
}

// to_hundreds rounds 1250 on its tens digit 5 up to 1300. to_hundreds_below_half sees a 4 in
// -1249.99 and keeps -1200. A value far below the last place rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalRounding,
    ::testing::Values(RoundingCase{"half_cent_up", "2.675", 2, "2.68"},
                      RoundingCase{"negative_half_cent_away", "-2.675", 2, "-2.68"},
                      RoundingCase{"just_below_half", "0.00499", 2, "0"},
                      RoundingCase{"negative_to_zero_has_no_sign", "-0.004", 2, "0"},
                      RoundingCase{"carry_into_a_new_digit", "999.995", 2, "1000"},
                      RoundingCase{"negative_carry_into_a_new_digit", "-9.9999", 3, "-10"},
                      RoundingCase{"already_short_enough", "1.5", 4, "1.5"},
                      RoundingCase{"to_units", "-0.5", 0, "-1"},
                      RoundingCase{"to_hundreds", "1250", -2, "1300"},
                      RoundingCase{"to_hundreds_below_half", "-1249.99", -2, "-1200"},
                      RoundingCase{"tiny_value_to_cents", "0.00000000000000000001", 2, "0"}));

// One percent-change case. expected nullptr means percentChangeTo must return no value.
struct PercentChangeCase {
    const char* name;
    const char* before;
    const char* later;
    const char* expected; // nullptr: none
};

void PrintTo(const PercentChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecimalPercentChange : public ::testing::TestWithParam<PercentChangeCase> {};

// The expected figures fit the move taken over the earlier value's magnitude, times a hundred,
// rounded to 2 places. For crossing_zero, (115614.54 + 118390.89) / 118390.89 is 1.976549...,
// giving 197.65. For rounded_half_away_up, 0.0009 / 8 * 100 is 0.01125, giving 0.01.
TEST_P(DecimalPercentChange, IsTheMoveOverTheEarlierMagnitude)
{
    const PercentChangeCase& c = GetParam();
    const std::optional<Decimal> change = dec(c.before).percentChangeTo(dec(c.later), 2);
    // An empty result prints as "none", so both sides compare as text and a failure shows which
    // side had a value.
    EXPECT_EQ(change ? change->toString().toStdString() : "none", c.expected ? c.expected : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalPercentChange,
    ::testing::Values(PercentChangeCase{"rise", "100", "150", "50"},
                      PercentChangeCase{"fall", "200", "50", "-75"},
                      // over the magnitude: a negative that grows toward zero rose
                      PercentChangeCase{"negative_rising", "-100", "-50", "50"},
                      PercentChangeCase{"negative_falling", "-100", "-150", "-50"},
                      PercentChangeCase{"crossing_zero", "-118390.89", "115614.54", "197.65"},
                      PercentChangeCase{"to_zero", "3.5", "0", "-100"},
                      PercentChangeCase{"rounded_half_away", "3", "4", "33.33"},
                      PercentChangeCase{"rounded_half_away_up", "8", "8.0009", "0.01"},
                      PercentChangeCase{"unchanged", "-7.25", "-7.25", "0"},
                      PercentChangeCase{"from_zero", "0", "10", nullptr}));

// expected nullptr means the text must not parse.
struct ParseCase {
    const char* name;
    const char* text;
    const char* expected; // nullptr: not a number
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class DecimalParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParsing, ReadsTheServersText)
{
    const ParseCase& c = GetParam();
    const auto d = Decimal::parse(QString::fromUtf8(c.text));
    if (!c.expected) {
        // The message after the expectation is built only when it fails, so d is dereferenced only
        // when it holds a value.
        EXPECT_FALSE(d.has_value()) << "read as " << d->toString().toStdString();
        return;
    }
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->toString().toStdString(), c.expected);
}

// Accepted texts come back in toString's form. long_fraction has 30 fraction digits whose last is
// 0, so 29 remain. 1.5e-7 moves the point seven places to give 0.00000015. Rejected are the
// non-finite words, a lone sign or point, a second point, a comma as the point, trailing text, an
// oversized exponent and the other listed texts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalParsing,
    ::testing::Values(ParseCase{"numeric_with_scale", "1234.5600", "1234.56"},
                      ParseCase{"whole_numeric_with_scale", "10.000", "10"},
                      ParseCase{"negative_zero", "-0", "0"},
                      ParseCase{"negative_zero_with_scale", "-0.00", "0"},
                      ParseCase{"leading_zeros", "000.0500", "0.05"},
                      ParseCase{"explicit_plus", "+7", "7"},
                      ParseCase{"exponent_of_a_double", "1.5e-7", "0.00000015"},
                      ParseCase{"positive_exponent", "2.5E+3", "2500"},
                      ParseCase{"surrounding_blanks", " 3.25 ", "3.25"},
                      ParseCase{"long_fraction", "0.123456789012345678901234567890",
                                "0.12345678901234567890123456789"},
                      ParseCase{"not_a_number", "NaN", nullptr},
                      ParseCase{"infinity", "Infinity", nullptr},
                      ParseCase{"negative_infinity", "-Infinity", nullptr},
                      ParseCase{"empty", "", nullptr},
                      ParseCase{"sign_only", "-", nullptr},
                      ParseCase{"point_only", ".", nullptr},
                      ParseCase{"two_points", "1.2.3", nullptr},
                      ParseCase{"comma_decimal", "1,5", nullptr},
                      ParseCase{"trailing_text", "12abc", nullptr},
                      ParseCase{"non_ascii_digit", "\xd9\xa3", nullptr},
                      ParseCase{"huge_exponent", "1e999999999", nullptr}));

// Every way listed of reaching zero must give the one unsigned zero, with "0" as its text and both
// digit strings empty. The ways are parsing -0, cancelling, negating the default, rounding a small
// negative and multiplying by zero.
TEST(Decimal, ZeroHasNoSign)
{
    for (const Decimal& zero : {Decimal(), dec("-0"), dec("-0.05") + dec("0.05"), -Decimal(),
                                dec("-0.004").rounded(2), dec("-0.05") * dec("0")}) {
        EXPECT_TRUE(zero.isZero());
        EXPECT_FALSE(zero.isNegative());
        EXPECT_EQ(zero, Decimal());
        EXPECT_EQ(zero.toString(), QStringLiteral("0"));
        EXPECT_EQ(zero.integerDigits(), QString());
        EXPECT_EQ(zero.fractionDigits(), QString());
    }
}

// integerDigits is empty below one, and fractionDigits keeps leading zeros but not trailing ones.
// -0.0500 splits into "" and "05" with scale 2. 866007.210 splits into "866007" and "21", also
// scale 2. The trailing zeros of 1200 stay, since they belong to the integer part.
TEST(Decimal, SplitsIntoIntegerAndFractionDigits)
{
    const Decimal small = dec("-0.0500");
    EXPECT_TRUE(small.isNegative());
    EXPECT_EQ(small.integerDigits(), QString());
    EXPECT_EQ(small.fractionDigits(), QStringLiteral("05"));
    EXPECT_EQ(small.scale(), 2);
    const Decimal big = dec("866007.210");
    EXPECT_EQ(big.integerDigits(), QStringLiteral("866007"));
    EXPECT_EQ(big.fractionDigits(), QStringLiteral("21"));
    EXPECT_EQ(big.scale(), 2);
    EXPECT_EQ(dec("1200").integerDigits(), QStringLiteral("1200"));
    EXPECT_EQ(dec("1200").fractionDigits(), QString());
}

// Comparison goes by value, not by text or scale: 2.50 equals 2.5, and the three-way operator
// gives strong_ordering::equal for -3 and -3.000.
TEST(Decimal, OrdersByValueWhateverTheScale)
{
    EXPECT_LT(dec("-0.05"), Decimal());
    EXPECT_LT(dec("-0.1"), dec("-0.05"));
    EXPECT_LT(dec("0.0999"), dec("0.1"));
    EXPECT_GT(dec("1"), dec("0.999999999999999999999999999999"));
    EXPECT_EQ(dec("2.50"), dec("2.5"));
    EXPECT_EQ(dec("-3") <=> dec("-3.000"), std::strong_ordering::equal);
}

TEST(Decimal, ConvertsFromMachineNumbers)
{
    EXPECT_EQ(Decimal::fromInteger(-1500).toString(), QStringLiteral("-1500"));
    // The smallest long long has no positive counterpart in long long, yet its full magnitude must
    // appear in the text.
    EXPECT_EQ(Decimal::fromInteger(std::numeric_limits<long long>::min()).toString(),
              QStringLiteral("-9223372036854775808"));
    // The double nearest 2.675 lies slightly below it, yet the expected text is 2.675. -0.0 gives
    // an unsigned 0, and NaN and infinity give no value.
    EXPECT_EQ(Decimal::fromDouble(2.675)->toString(), QStringLiteral("2.675"));
    EXPECT_EQ(Decimal::fromDouble(-0.0)->toString(), QStringLiteral("0"));
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).has_value());
    EXPECT_FALSE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).has_value());
    EXPECT_DOUBLE_EQ(dec("-866007.21").toDouble(), -866007.21);
}

} // namespace
