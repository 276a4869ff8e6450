// A display format and a value, separated by the first line break: parsing
// the pattern and formatting numbers and dates with it never crash, and a
// pattern of digits only prints digits, separators and a sign.

#include "FuzzCheck.h"

#include "platform/report/DisplayFormat.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>

using namespace zepra::report;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString pattern = cut < 0 ? input : input.left(cut);
    const QString valueText = cut < 0 ? QStringLiteral("-1234.565") : input.mid(cut + 1);
    static const FormatSettings settings = FormatSettings::brazilian();

    const std::optional<Decimal> value = Decimal::parse(valueText);
    // Huge exponents make numbers of millions of digits; not this harness's
    // subject (the decimal harness has its own limits).
    if (value && value->integerDigits().size() + value->fractionDigits().size() > 4000)
        return 0;
    const NumberFormat number(pattern);
    const QString printed = number.format(value.value_or(Decimal()), settings);
    static const QRegularExpression digitsOnly(QStringLiteral("^[0#,.]*$"));
    if (digitsOnly.match(pattern).hasMatch() && pattern.size() < 40) {
        static const QRegularExpression plain(QStringLiteral("^-?[0-9.,]*$"));
        FUZZ_CHECK(plain.match(printed).hasMatch());
    }

    const DisplayFormat display(pattern);
    display.format(QVariant::fromValue(value.value_or(Decimal())), settings);
    display.format(QDateTime(QDate(2026, 3, 31), QTime(23, 59, 58, 7), QTimeZone::utc()), settings);
    display.format(QDate(1, 1, 1), settings);
    display.format(QVariant(valueText), settings);
    return 0;
}
