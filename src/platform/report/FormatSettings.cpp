/*
 * Derives format settings from a locale's decimal and group separators; the date and time formats
 * keep their defaults.
 */
#include "FormatSettings.h"

namespace zepra::report {

FormatSettings FormatSettings::fromLocale(const QLocale& locale)
{
    FormatSettings s;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // Only the first character of each separator is kept; an empty one keeps the default '.' or
    // ','.
    if (!decimal.isEmpty())
        s.decimalSeparator = decimal.front();
    if (!group.isEmpty())
        s.thousandSeparator = group.front();
    s.locale = locale;
    return s;
}

} // namespace zepra::report
