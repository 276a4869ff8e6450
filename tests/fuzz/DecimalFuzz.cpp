// The decimal type through its public interface: two numbers separated by a
// line break. A parsed number prints in a form that parses back to it;
// addition and negation agree with each other; rounding keeps at most the
// decimals asked for and moves the value by at most half a unit.

#include "FuzzCheck.h"

#include "platform/report/Decimal.h"

#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

using zepra::report::Decimal;

namespace {

// Exponents beyond this make numbers of more digits than any report holds;
// they are left out so the harness measures logic, not memory.
bool reasonable(const QString& text)
{
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?0*([0-9]{4,})"));
    return !exponent.match(text).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 256)
        return 0;
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!reasonable(input))
        return 0;
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const std::optional<Decimal> a = Decimal::parse(cut < 0 ? input : input.left(cut));
    if (!a)
        return 0;
    const std::optional<Decimal> back = Decimal::parse(a->toString());
    FUZZ_CHECK(back && *back == *a);
    FUZZ_CHECK((*a + -*a).isZero());
    FUZZ_CHECK(a->abs() == (a->isNegative() ? -*a : *a));
    for (int decimals : {0, 1, 2, 6}) {
        const Decimal r = a->rounded(decimals);
        FUZZ_CHECK(r.scale() <= decimals);
        const Decimal gap = (r - *a).abs();
        // |r - a| <= 0.5 * 10^-decimals
        const Decimal half = *Decimal::parse(QStringLiteral("5e%1").arg(-decimals - 1));
        FUZZ_CHECK((half - gap).isZero() || !(half - gap).isNegative());
    }
    if (cut >= 0) {
        const std::optional<Decimal> b = Decimal::parse(input.mid(cut + 1));
        if (b) {
            FUZZ_CHECK(*a + *b == *b + *a);
            FUZZ_CHECK(*a + *b - *b == *a);
        }
    }
    return 0;
}
