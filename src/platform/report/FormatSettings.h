#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace zepra::report {

// The separators and default formats with which a report prints numbers and
// dates: the user's locale, with the library's short date format.
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    // Used for dates printed without a display format of their own.
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
    QLocale locale = QLocale::c(); // month and day names

    static FormatSettings fromLocale(const QLocale& locale);
    // Brazilian Portuguese: "1.234,56", "31/01/2025".
    static FormatSettings brazilian() { return fromLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
};

} // namespace zepra::report
