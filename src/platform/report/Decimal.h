#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <optional>
#include <string>

namespace zepra::report {

// An exact decimal number, as the database's numeric type delivers it. The
// report sums and formats money with it so that 2.675 rounds to 2.68 at the
// cent, which a binary double (2.67499999...) would not.
//
// Only what the report needs: parsing, addition, negation, rounding half
// away from zero, comparison. The magnitude is kept as decimal digits, so
// there is no overflow and no precision limit.
class Decimal {
public:
    Decimal() = default; // zero

    // "[+-]digits[.digits][e[+-]digits]", the form the server writes and the
    // form std::to_chars writes; nullopt for anything else (NaN included).
    static std::optional<Decimal> parse(QStringView text);
    // The shortest decimal text that reads back as the same double, so a
    // double holding 2.675 counts as the 2.675 its writer meant.
    static std::optional<Decimal> fromDouble(double value);
    static Decimal fromInteger(long long value);

    bool isZero() const { return m_digits.empty(); }
    bool isNegative() const { return m_negative; }
    // Digits after the decimal point, trailing zeros not counted.
    int scale() const { return m_scale; }

    Decimal abs() const;
    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }

    // Rounded to the given number of decimals, half away from zero.
    Decimal rounded(int decimals) const;

    // Digits of the integer part ("" for a magnitude below one) and of the
    // fraction ("" when whole); the sign is not included.
    QString integerDigits() const;
    QString fractionDigits() const;

    // Canonical text: "-1234.5", "0", "0.05".
    QString toString() const;
    double toDouble() const;

    friend bool operator==(const Decimal& a, const Decimal& b) = default;

private:
    // The magnitude is m_digits (most significant first, no leading zeros,
    // empty for zero) divided by 10^m_scale, with no trailing zeros once
    // m_scale > 0.
    bool m_negative = false;
    std::string m_digits;
    int m_scale = 0;

    void normalise();
};

} // namespace zepra::report

Q_DECLARE_METATYPE(zepra::report::Decimal)
