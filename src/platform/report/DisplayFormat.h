#pragma once

#include "Decimal.h"
#include "FormatSettings.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

namespace zepra::report {

// A numeric display format such as "##,#0.00" or "#,0.00;(#,0.00)":
// sections for positive;negative;zero, "0" a digit always printed, "#" a
// digit printed when significant, "," anywhere in the digits asks for
// thousands groups, the first "." places the decimal point, text in quotes
// and any other character printed as it stands. The value is rounded half
// away from zero to the decimals of its section; a negative section prints
// the magnitude, so its own characters say how a negative value looks. A
// negative value that rounds to zero prints as zero.
class NumberFormat {
public:
    explicit NumberFormat(const QString& pattern);

    QString format(const Decimal& value, const FormatSettings& settings) const;
    const QString& pattern() const { return m_pattern; }

private:
    struct Section {
        bool present = false;
        QString prefix;
        QString suffix;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool thousands = false;
    };
    static Section parseSection(const QString& text);
    static QString apply(const Section& s, const Decimal& magnitude, const FormatSettings& settings);

    QString m_pattern;
    std::vector<Section> m_sections; // one to three
};

// A date-time display format such as "dd/mm/yyyy hh:nn": d dd ddd dddd,
// m mm mmm mmmm (minutes when right after an hour), yy yyyy, h hh, n nn,
// s ss, z zzz, "/" the date separator, ":" the time separator, quoted text.
// Letters are read without regard to case.
class DateTimeFormat {
public:
    explicit DateTimeFormat(QString pattern);
    QString format(const QDateTime& value, const FormatSettings& settings) const;
    const QString& pattern() const { return m_pattern; }

private:
    QString m_pattern;
};

// The display format of a data-bound text: empty for the value's own text;
// numbers take the numeric reading of the pattern, dates the date reading.
class DisplayFormat {
public:
    DisplayFormat() = default;
    explicit DisplayFormat(const QString& pattern);

    const QString& pattern() const { return m_number.pattern(); }
    bool isEmpty() const { return pattern().isEmpty(); }

    // Null prints nothing. Decimal, integer and floating values are numbers;
    // QDate and QDateTime are dates; anything else prints as its text.
    QString format(const QVariant& value, const FormatSettings& settings) const;

private:
    NumberFormat m_number{QString()};
    DateTimeFormat m_dateTime{QString()};
};

// The exact number a variant holds (Decimal, integer, floating point, or a
// text in decimal form); nullopt for null and for anything not a number.
std::optional<Decimal> toDecimal(const QVariant& value);

// Whether the variant holds a number of any kind, null excluded.
bool isNumeric(const QVariant& value);

// A text that compares equal exactly when the values are equal; used to
// detect group breaks and repeated values. Null has a key of its own.
QString comparisonKey(const QVariant& value);

} // namespace zepra::report
