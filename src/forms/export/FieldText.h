#pragma once

#include <QDate>
#include <QString>

#include <variant>

namespace zepra::db {
class Field;
}

namespace zepra::forms {

// The text a field's value shows under the process's regional settings
// (the default QLocale; the library sets Brazilian Portuguese at load):
// numbers without group separators ("1234,5"), dates as dd/mm/yyyy,
// date-times with their time of day unless it is midnight, logical values
// as True/False. Null is the empty text.
QString fieldDisplayText(const db::Field& field);

// What a spreadsheet cell holds when its type is decided by its text alone.
using CellByText = std::variant<std::monostate, double, QDate, QString>;

// A number when the whole text reads as one under the regional settings
// (so "007" is 7 and "1.234,5" with its group separator is not a number),
// else a date when the whole text reads as dd/mm/yyyy (a date followed by a
// time is not), else the text itself; nothing for an empty text.
CellByText cellByText(const QString& text);

} // namespace zepra::forms
