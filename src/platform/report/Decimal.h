#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <gmpxx.h>

#include <compare>
#include <optional>

namespace zepra::report {

// An exact decimal number, as the database's numeric type delivers it. The
// report sums and formats money with it so that 2.675 rounds to 2.68 at the
// cent, which a binary double (2.67499999...) would not.
//
// The value is an arbitrary-precision integer scaled by a power of ten, so
// sums, differences, products and comparisons are exact for any number of
// digits. Zero has no sign: "-0" and a difference that cancels are the same
// zero, which the display formats print through their zero section.
class Decimal {
public:
    Decimal() = default; // zero

    // "[+-]digits[.digits][e[+-]digits]", the form the server writes and the
    // form std::to_chars writes; nullopt for anything else (NaN and the
    // infinities included).
    static std::optional<Decimal> parse(QStringView text);
    // The shortest decimal text that reads back as the same double, so a
    // double holding 2.675 counts as the 2.675 its writer meant.
    static std::optional<Decimal> fromDouble(double value);
    static Decimal fromInteger(long long value);

    bool isZero() const { return sgn(m_unscaled) == 0; }
    bool isNegative() const { return sgn(m_unscaled) < 0; }
    // Digits after the decimal point, trailing zeros not counted.
    int scale() const { return m_scale; }

    Decimal abs() const;
    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // Rounded to the given number of decimals, half away from zero; a
    // negative count rounds to tens, hundreds and so on.
    Decimal rounded(int decimals) const;

    // This divided by the divisor, rounded half away from zero to the given
    // number of decimals (at least 0); nullopt when the divisor is zero.
    std::optional<Decimal> dividedBy(const Decimal& divisor, int decimals) const;
    // How far `later` moved from this, in per cent of this one's magnitude,
    // so that a rise is positive whatever this one's sign; rounded as
    // dividedBy rounds, nullopt when this is zero.
    std::optional<Decimal> percentChangeTo(const Decimal& later, int decimals) const;

    // Digits of the integer part ("" for a magnitude below one) and of the
    // fraction ("" when whole); the sign is not included.
    QString integerDigits() const;
    QString fractionDigits() const;

    // Canonical text: "-1234.5", "0", "0.05".
    QString toString() const;
    double toDouble() const;

    // Both sides are kept normalised, so equal values have equal members.
    friend bool operator==(const Decimal& a, const Decimal& b)
    {
        return a.m_scale == b.m_scale && a.m_unscaled == b.m_unscaled;
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    Decimal(mpz_class unscaled, int scale);

    // The value is m_unscaled / 10^m_scale with m_scale >= 0 and, once
    // m_scale > 0, m_unscaled not a multiple of ten; zero has scale 0.
    mpz_class m_unscaled;
    int m_scale = 0;

    void normalise();
    // m_unscaled brought to the given scale, which is at least m_scale.
    mpz_class unscaledAt(int scale) const;
};

} // namespace zepra::report

Q_DECLARE_METATYPE(zepra::report::Decimal)
