#include "Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace zepra::report {

namespace {

// Compares two magnitudes given as digit strings of equal scale.
int compareMagnitude(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string addMagnitudes(const std::string& a, const std::string& b)
{
    std::string sum;
    sum.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    auto ia = a.rbegin();
    auto ib = b.rbegin();
    while (ia != a.rend() || ib != b.rend() || carry) {
        int d = carry;
        if (ia != a.rend())
            d += *ia++ - '0';
        if (ib != b.rend())
            d += *ib++ - '0';
        sum.push_back(char('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for magnitudes with a >= b.
std::string subtractMagnitudes(const std::string& a, const std::string& b)
{
    std::string diff;
    diff.reserve(a.size());
    int borrow = 0;
    auto ib = b.rbegin();
    for (auto ia = a.rbegin(); ia != a.rend(); ++ia) {
        int d = (*ia - '0') - borrow - (ib != b.rend() ? *ib++ - '0' : 0);
        borrow = d < 0;
        diff.push_back(char('0' + (d + 10) % 10));
    }
    std::reverse(diff.begin(), diff.end());
    return diff;
}

} // namespace

void Decimal::normalise()
{
    const auto firstNonZero = m_digits.find_first_not_of('0');
    m_digits.erase(0, firstNonZero == std::string::npos ? m_digits.size() : firstNonZero);
    while (m_scale > 0 && !m_digits.empty() && m_digits.back() == '0') {
        m_digits.pop_back();
        --m_scale;
    }
    if (m_digits.empty()) {
        m_scale = 0;
        m_negative = false;
    }
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    qsizetype i = 0;
    Decimal d;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        d.m_negative = text[i++] == u'-';
    bool anyDigit = false;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            d.m_digits.push_back(char(c.unicode()));
            anyDigit = true;
            if (inFraction)
                ++d.m_scale;
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != u'e' && text[i] != u'E')
            return std::nullopt;
        bool ok = false;
        const int exponent = text.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > 4000)
            return std::nullopt;
        // Moving the point right is fewer decimals; left is more.
        if (exponent >= d.m_scale) {
            d.m_digits.append(std::size_t(exponent - d.m_scale), '0');
            d.m_scale = 0;
        } else {
            d.m_scale -= exponent;
        }
    }
    d.normalise();
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 40> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    if (ec != std::errc())
        return std::nullopt;
    return parse(QString::fromLatin1(buf.data(), int(end - buf.data())));
}

Decimal Decimal::fromInteger(long long value)
{
    return *parse(QString::number(value));
}

Decimal Decimal::abs() const
{
    Decimal r = *this;
    r.m_negative = false;
    return r;
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r.m_negative = !m_negative && !isZero();
    return r;
}

Decimal Decimal::operator+(const Decimal& other) const
{
    // Zero has no digits: padded to the other's scale it would be all
    // leading zeros, which the comparison of magnitudes takes for a longer,
    // larger number (0 + -0.05 came out as 0.95).
    if (isZero())
        return other;
    if (other.isZero())
        return *this;
    const int scale = std::max(m_scale, other.m_scale);
    std::string a = m_digits + std::string(std::size_t(scale - m_scale), '0');
    std::string b = other.m_digits + std::string(std::size_t(scale - other.m_scale), '0');
    Decimal r;
    r.m_scale = scale;
    if (m_negative == other.m_negative) {
        r.m_digits = addMagnitudes(a, b);
        r.m_negative = m_negative;
    } else if (compareMagnitude(a, b) >= 0) {
        r.m_digits = subtractMagnitudes(a, b);
        r.m_negative = m_negative;
    } else {
        r.m_digits = subtractMagnitudes(b, a);
        r.m_negative = other.m_negative;
    }
    r.normalise();
    return r;
}

Decimal Decimal::rounded(int decimals) const
{
    decimals = std::max(decimals, 0);
    if (m_scale <= decimals)
        return *this;
    const std::size_t dropped = std::size_t(m_scale - decimals);
    Decimal r = *this;
    // Digits of a magnitude below the unit that is kept are implicitly zero.
    if (dropped > r.m_digits.size())
        r.m_digits.insert(0, dropped - r.m_digits.size(), '0');
    const char firstDropped = r.m_digits[r.m_digits.size() - dropped];
    r.m_digits.resize(r.m_digits.size() - dropped);
    r.m_scale = decimals;
    if (firstDropped >= '5')
        r.m_digits = addMagnitudes(r.m_digits, "1");
    r.normalise();
    return r;
}

QString Decimal::integerDigits() const
{
    if (m_digits.size() <= std::size_t(m_scale))
        return {};
    return QString::fromLatin1(m_digits.data(), qsizetype(m_digits.size() - std::size_t(m_scale)));
}

QString Decimal::fractionDigits() const
{
    if (m_scale == 0)
        return {};
    const std::size_t have = std::min(m_digits.size(), std::size_t(m_scale));
    return QString(qsizetype(std::size_t(m_scale) - have), QLatin1Char('0'))
        + QString::fromLatin1(m_digits.data() + m_digits.size() - have, qsizetype(have));
}

QString Decimal::toString() const
{
    QString integer = integerDigits();
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    const QString fraction = fractionDigits();
    return (m_negative ? QStringLiteral("-") : QString()) + integer
        + (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
}

double Decimal::toDouble() const
{
    return toString().toDouble();
}

} // namespace zepra::report
