/*
 * Implements an exact decimal as an arbitrary-precision integer over a power of ten. Every value
 * built by the private constructor or by parse is normalised, so arithmetic results stay canonical
 * and operator== can compare members directly. Addition, subtraction and comparison first bring
 * both operands to the larger scale through unscaledAt. Division and rounding take a truncating
 * integer quotient and round half away from zero from the remainder. Text comes in through parse,
 * which fromDouble reuses, and goes out through the digit helpers that toString joins.
 */
#include "Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace zepra::report {

namespace {

// The server writes numeric without an exponent; one comes only from a
// double's text, whose exponent stays within ±330. The bound keeps a
// hostile "1e999999999" from asking for a number of a billion digits.
constexpr int kMaxExponent = 4000;

// The exponent is cast to unsigned long, so callers pass zero or more; every caller here passes a
// difference of scales or a clamped count that is never negative.
mpz_class powerOfTen(int exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

mpz_class magnitudeOf(const mpz_class& value)
{
    return ::abs(value);
}

// Only '0' to '9', so digits of other scripts end the number instead of reaching set_str.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// Every arithmetic result passes through here, so each one comes out normalised.
Decimal::Decimal(mpz_class unscaled, int scale)
    : m_unscaled(std::move(unscaled))
    , m_scale(scale)
{
    normalise();
}

void Decimal::normalise()
{
    if (m_unscaled == 0) {
        m_scale = 0;
        return;
    }
    // Strips trailing fractional zeros, for example 1500 at scale 2 becomes 15 at scale 0. It
    // stops at scale 0, so a whole 1500 keeps its zeros.
    while (m_scale > 0 && mpz_divisible_ui_p(m_unscaled.get_mpz_t(), 10)) {
        mpz_divexact_ui(m_unscaled.get_mpz_t(), m_unscaled.get_mpz_t(), 10);
        --m_scale;
    }
}

mpz_class Decimal::unscaledAt(int scale) const
{
    if (scale == m_scale)
        return m_unscaled;
    // The operators call this with the larger of the two scales, so scale - m_scale is never
    // negative.
    return m_unscaled * powerOfTen(scale - m_scale);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    std::string digits;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // The digits of the integer part and the fraction are collected into one string;
        // fractionDigits remembers where the point stood.
        if (isAsciiDigit(c)) {
            digits.push_back(char(c.unicode()));
            if (inFraction)
                ++fractionDigits;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    // A lone sign or a lone "." has no digits and is rejected.
    if (digits.empty())
        return std::nullopt;
    int exponent = 0;
    // Anything left after the digits must be an exponent. "1.2.3" stops at the second point, which
    // is not an 'e', and returns nullopt.
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        bool ok = false;
        // toInt accepts its own sign and fails on an empty rest, so "1e" is rejected.
        exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > kMaxExponent)
            return std::nullopt;
    }
    // Moving the point right is fewer decimals; left is more.
    int scale = fractionDigits - exponent;
    // Example "1.5e3": the digits are "15", with 1 fraction digit and exponent 3, so scale is -2.
    // Two zeros are appended, giving 1500 at scale 0.
    if (scale < 0) {
        digits.append(std::size_t(-scale), '0');
        scale = 0;
    }
    Decimal d;
    if (d.m_unscaled.set_str(digits, 10) != 0)
        return std::nullopt;
    if (negative)
        d.m_unscaled = -d.m_unscaled;
    d.m_scale = scale;
    d.normalise();
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 40> buf{};
    // Without a format argument to_chars writes the shortest round-trip text, possibly as
    // "1e+300", which parse reads.
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    return parse(QString::fromLatin1(buf.data(), int(end - buf.data())));
}

Decimal Decimal::fromInteger(long long value)
{
    static_assert(sizeof(long) == sizeof(long long), "mpz_set_si takes a long");
    Decimal d;
    mpz_set_si(d.m_unscaled.get_mpz_t(), static_cast<long>(value));
    return d;
}

Decimal Decimal::abs() const
{
    Decimal r = *this;
    mpz_abs(r.m_unscaled.get_mpz_t(), r.m_unscaled.get_mpz_t());
    return r;
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    mpz_neg(r.m_unscaled.get_mpz_t(), r.m_unscaled.get_mpz_t());
    return r;
}

// Example 1.5 + 0.25: both are taken at scale 2, so 150 + 25 = 175 at scale 2, which is 1.75.
Decimal Decimal::operator+(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    return Decimal(unscaledAt(scale) + other.unscaledAt(scale), scale);
}

Decimal Decimal::operator-(const Decimal& other) const
{
    const int scale = std::max(m_scale, other.m_scale);
    return Decimal(unscaledAt(scale) - other.unscaledAt(scale), scale);
}

Decimal Decimal::operator*(const Decimal& other) const
{
    // The scales add: 0.5 * 0.2 is 5 * 2 = 10 at scale 2, which normalises to 1 at scale 1.
    return Decimal(m_unscaled * other.m_unscaled, m_scale + other.m_scale);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.m_scale, b.m_scale);
    // Comparing at a common scale: 1.5 against 1.25 compares 150 with 125.
    const int c = cmp(a.unscaledAt(scale), b.unscaledAt(scale));
    return c < 0 ? std::strong_ordering::less
                 : (c == 0 ? std::strong_ordering::equal : std::strong_ordering::greater);
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& divisor, int decimals) const
{
    if (divisor.isZero())
        return std::nullopt;
    decimals = std::max(decimals, 0);
    // a / b = (ua / 10^sa) / (ub / 10^sb); scaled to 10^decimals the quotient
    // is ua * 10^(decimals + sb) / (ub * 10^sa), divided exactly with the
    // remainder deciding the last digit.
    const mpz_class numerator = m_unscaled * powerOfTen(decimals + divisor.m_scale);
    const mpz_class denominator = divisor.m_unscaled * powerOfTen(m_scale);
    mpz_class quotient;
    mpz_class remainder;
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    // Example 1/8 to 2 decimals: 100 / 8 gives quotient 12 and remainder 4. Since 2*4 >= 8, the
    // quotient steps away from zero to 13, giving 0.13.
    if (2 * magnitudeOf(remainder) >= magnitudeOf(denominator))
        quotient += sgn(numerator) * sgn(denominator);
    return Decimal(quotient, decimals);
}

std::optional<Decimal> Decimal::percentChangeTo(const Decimal& later, int decimals) const
{
    // Dividing by the magnitude keeps the direction: from -50 to -25 the difference is 25, times
    // 100 is 2500, over 50 gives +50.
    return ((later - *this) * fromInteger(100)).dividedBy(abs(), decimals);
}

Decimal Decimal::rounded(int decimals) const
{
    // Values already within the requested decimals are returned unchanged.
    if (m_scale <= decimals)
        return *this;
    const mpz_class unit = powerOfTen(m_scale - decimals);
    mpz_class quotient;
    mpz_class remainder;
    // Truncating division: the remainder carries the value's sign.
    mpz_tdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), m_unscaled.get_mpz_t(),
                unit.get_mpz_t());
    // Example 2.675 to 2 decimals: 2675 / 10 gives quotient 267 and remainder 5. Since 2*5 >= 10,
    // the result is 268, which is 2.68.
    if (2 * magnitudeOf(remainder) >= unit)
        quotient += sgn(m_unscaled);
    if (decimals >= 0)
        return Decimal(std::move(quotient), decimals);
    // Negative counts: 1250 rounded to -2 is 1250 / 100 = 12 remainder 50, which becomes 13,
    // scaled back to 1300.
    return Decimal(quotient * powerOfTen(-decimals), 0);
}

QString Decimal::integerDigits() const
{
    mpz_class integer = magnitudeOf(m_unscaled);
    if (m_scale > 0)
        integer /= powerOfTen(m_scale);
    if (integer == 0)
        return {};
    return QString::fromStdString(integer.get_str());
}

QString Decimal::fractionDigits() const
{
    if (m_scale == 0)
        return {};
    // Normalisation makes this remainder nonzero whenever scale > 0. The left padding then
    // restores the leading zeros: 0.05 is 5 at scale 2, which gives "05".
    const mpz_class fraction = magnitudeOf(m_unscaled) % powerOfTen(m_scale);
    const QString digits = QString::fromStdString(fraction.get_str());
    return QString(m_scale - digits.size(), QLatin1Char('0')) + digits;
}

QString Decimal::toString() const
{
    QString integer = integerDigits();
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    const QString fraction = fractionDigits();
    return (isNegative() ? QStringLiteral("-") : QString()) + integer
        + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

double Decimal::toDouble() const
{
    // Goes through the canonical text, so the double is the one nearest the decimal's text.
    return toString().toDouble();
}

} // namespace zepra::report
