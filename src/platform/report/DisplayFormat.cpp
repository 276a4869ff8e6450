/*
 * Formats report values for display. A number pattern is split at unquoted semicolons into up to
 * three sections, parsed once into prefix, suffix and digit counts, and chosen at format time by
 * the sign of the rounded value. Date patterns are walked run by run over the pattern text each
 * time they format. DisplayFormat chooses between the two readings of its pattern by the variant's
 * type. toDecimal and comparisonKey give the numeric and equality views that the rest of the
 * report uses.
 */
#include "DisplayFormat.h"

namespace zepra::report {

namespace {

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Splits a pattern at the semicolons that stand outside quotes.
QStringList splitSections(const QString& pattern)
{
    // Starts with one empty section, so the result is never empty and front() is always valid
    // later.
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        // Quote characters are kept in the section text so that parseSection can still tell
        // literals from placeholders.
        sections.back().append(c);
    }
    return sections;
}

QString groupThousands(const QString& digits, QChar separator)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A separator goes wherever a multiple of three digits remains: "1234567" gets one before
        // indexes 1 and 4, giving "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out.append(separator);
        out.append(digits[i]);
    }
    return out;
}

} // namespace

// ---- NumberFormat ----

NumberFormat::NumberFormat(const QString& pattern)
    : m_pattern(pattern)
{
    const QStringList texts = splitSections(pattern);
    // Sections after the third are ignored.
    for (qsizetype i = 0; i < texts.size() && i < 3; ++i)
        m_sections.push_back(parseSection(texts[i]));
    // A first section with nothing in it still formats: as the bare number.
    m_sections.front().present = true;
}

NumberFormat::Section NumberFormat::parseSection(const QString& text)
{
    Section s;
    s.present = !text.isEmpty();
    bool inFraction = false;
    int integerPlaceholders = 0;
    int firstIntegerZero = -1; // index among the integer placeholders
    int fractionPlaceholders = 0;
    // Literal text goes to the prefix until the first placeholder and to the suffix after it, so
    // "#0 kg" has the suffix " kg".
    QString* literal = &s.prefix;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isQuote(c)) {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            literal->append(text.mid(i + 1, stop - i - 1));
            // The loop's ++i then steps past the closing quote; an unclosed quote runs to the end
            // of the section.
            i = stop;
        } else if (c == u'0' || c == u'#') {
            literal = &s.suffix;
            if (inFraction) {
                ++fractionPlaceholders;
                if (c == u'0')
                    s.minDecimals = fractionPlaceholders;
            } else {
                if (c == u'0' && firstIntegerZero < 0)
                    firstIntegerZero = integerPlaceholders;
                ++integerPlaceholders;
            }
        } else if (c == u',') {
            s.thousands = true;
        } else if (c == u'.') {
            // Only the first point is the decimal point; later ones say nothing.
            inFraction = true;
        } else {
            literal->append(c);
        }
    }
    // Counts from the first '0' rightward: "##,#0.00" has 4 integer placeholders with the first
    // zero at index 3, giving 1 forced digit. With no '0', a magnitude below one has no integer
    // digits, so "#.00" prints 0.5 as ".50".
    s.minIntegerDigits = firstIntegerZero < 0 ? 0 : integerPlaceholders - firstIntegerZero;
    s.maxDecimals = fractionPlaceholders;
    return s;
}

QString NumberFormat::apply(const Section& s, const Decimal& magnitude,
                            const FormatSettings& settings)
{
    QString integer = magnitude.integerDigits();
    if (integer.size() < s.minIntegerDigits)
        integer.prepend(QString(s.minIntegerDigits - integer.size(), QLatin1Char('0')));
    if (s.thousands)
        integer = groupThousands(integer, settings.thousandSeparator);
    QString fraction = magnitude.fractionDigits();
    // The magnitude is already rounded to maxDecimals and has no trailing zeros, so only padding
    // up to minDecimals can be needed.
    if (fraction.size() < s.minDecimals)
        fraction.append(QString(s.minDecimals - fraction.size(), QLatin1Char('0')));
    QString out = s.prefix + integer;
    if (!fraction.isEmpty())
        out += settings.decimalSeparator + fraction;
    return out + s.suffix;
}

QString NumberFormat::format(const Decimal& value, const FormatSettings& settings) const
{
    const Section& positive = m_sections.front();
    if (value.isNegative()) {
        // Without a present negative section, the positive section is used with a "-" in front.
        const bool ownSection = m_sections.size() >= 2 && m_sections[1].present;
        const Section& s = ownSection ? m_sections[1] : positive;
        const Decimal magnitude = value.abs().rounded(s.maxDecimals);
        // A negative that rounds to zero, such as -0.04 under "0.0", falls through to the zero
        // path and prints "0.0" with no minus sign.
        if (!magnitude.isZero())
            return (ownSection ? QString() : QStringLiteral("-")) + apply(s, magnitude, settings);
    } else if (!value.isZero()) {
        const Decimal magnitude = value.rounded(positive.maxDecimals);
        if (!magnitude.isZero())
            return apply(positive, magnitude, settings);
    }
    const bool zeroSection = m_sections.size() >= 3 && m_sections[2].present;
    // The zero section is used when it is present, else the positive section is applied to a plain
    // zero.
    return apply(zeroSection ? m_sections[2] : positive, Decimal(), settings);
}

// ---- DateTimeFormat ----

DateTimeFormat::DateTimeFormat(QString pattern)
    : m_pattern(std::move(pattern))
{
}

QString DateTimeFormat::format(const QDateTime& value, const FormatSettings& settings) const
{
    const QDate date = value.date();
    const QTime time = value.time();
    const QLocale& names = settings.locale;
    QString out;
    bool afterHour = false; // "m" right after an hour means minutes
    const auto pad = [](int v, int width) {
        return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
    };
    for (qsizetype i = 0; i < m_pattern.size();) {
        const QChar c = m_pattern[i];
        const QChar lower = c.toLower();
        qsizetype run = 1;
        // A run is the count of the same letter regardless of case, so "Dd" is read as "dd".
        while (i + run < m_pattern.size() && m_pattern[i + run].toLower() == lower)
            ++run;
        if (isQuote(c)) {
            const qsizetype end = m_pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? m_pattern.size() : end;
            out += m_pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Runs longer than two are never minutes: "hmmm" prints a month name.
        const bool minutesHere = lower == u'm' && afterHour && run <= 2;
        if (lower == u'd') {
            out += run == 1   ? QString::number(date.day())
                   : run == 2 ? pad(date.day(), 2)
                   : run == 3 ? names.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                              : names.dayName(date.dayOfWeek(), QLocale::LongFormat);
            // Runs are capped, so letters past the cap start a fresh run: "ddddd" prints the long
            // day name and then the day number.
            run = std::min<qsizetype>(run, 4);
        } else if (lower == u'n' || minutesHere) {
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.minute()) : pad(time.minute(), 2);
        } else if (lower == u'm') {
            run = std::min<qsizetype>(run, 4);
            out += run == 1   ? QString::number(date.month())
                   : run == 2 ? pad(date.month(), 2)
                   : run == 3 ? names.monthName(date.month(), QLocale::ShortFormat)
                              : names.monthName(date.month(), QLocale::LongFormat);
        } else if (lower == u'y') {
            out += run <= 2 ? pad(date.year() % 100, 2) : pad(date.year(), 4);
        } else if (lower == u'h') {
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.hour()) : pad(time.hour(), 2);
        } else if (lower == u's') {
            run = std::min<qsizetype>(run, 2);
            out += run == 1 ? QString::number(time.second()) : pad(time.second(), 2);
        } else if (lower == u'z') {
            // A run of two becomes one, so "zz" prints the unpadded milliseconds twice.
            run = run >= 3 ? 3 : 1;
            out += run == 1 ? QString::number(time.msec()) : pad(time.msec(), 3);
        } else if (c == u'/') {
            out += settings.dateSeparator;
        } else if (c == u':') {
            out += settings.timeSeparator;
        } else {
            out += QString(run, c);
            i += run;
            continue; // literals leave the hour flag as it is: "hh:mm" is minutes
        }
        // Separators leave the flag alone so that "hh:mm" reads as minutes; any other field clears
        // the flag unless it is an hour.
        if (c != u'/' && c != u':')
            afterHour = lower == u'h';
        i += run;
    }
    return out;
}

// ---- DisplayFormat ----

DisplayFormat::DisplayFormat(const QString& pattern)
    : m_number(pattern)
    , m_dateTime(pattern)
{
}

QString DisplayFormat::format(const QVariant& value, const FormatSettings& settings) const
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate: {
        // A date is formatted at midnight. An empty pattern uses the settings' short date format.
        const QDateTime at(value.toDate(), QTime(0, 0));
        return DateTimeFormat(isEmpty() ? settings.shortDateFormat : pattern()).format(at, settings);
    }
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        if (!isEmpty())
            return m_dateTime.format(at, settings);
        // With no pattern, the long time is added only when the time is not midnight.
        QString general = settings.shortDateFormat;
        if (at.time() != QTime(0, 0))
            general += QLatin1Char(' ') + settings.longTimeFormat;
        return DateTimeFormat(general).format(at, settings);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    if (const auto number = toDecimal(value)) {
        if (!isEmpty())
            return m_number.format(*number, settings);
        QString general = number->toString();
        // An empty pattern prints the canonical text with the settings' separator: "-1234.5"
        // becomes "-1234,5" when the separator is a comma.
        general.replace(QLatin1Char('.'), settings.decimalSeparator);
        return general;
    }
    return value.toString();
}

// ---- value helpers ----

std::optional<Decimal> toDecimal(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<Decimal>())
        return value.value<Decimal>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return Decimal::fromInteger(value.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        // Unsigned values go through text because fromInteger takes a signed long long, so values
        // above its range keep every digit.
        return Decimal::parse(QString::number(value.toULongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Decimal::fromDouble(value.toDouble());
    default:
        return std::nullopt;
    }
}

bool isNumeric(const QVariant& value)
{
    return toDecimal(value).has_value();
}

QString comparisonKey(const QVariant& value)
{
    // Every other key starts with a letter prefix, so the null key cannot match any value's key.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("\x01null");
    // Numbers are keyed by their normalised text, so int 2, double 2.0 and a Decimal 2.00 share
    // "n:2", while the text "2" gets "s:2".
    if (const auto number = toDecimal(value))
        return QStringLiteral("n:") + number->toString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QStringLiteral("d:") + value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
        return QStringLiteral("t:") + value.toDateTime().toString(Qt::ISODateWithMs);
    default:
        return QStringLiteral("s:") + value.toString();
    }
}

} // namespace zepra::report
