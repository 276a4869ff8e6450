/*
 * Turns database fields into display text under the default locale and, the other way round,
 * decides from a text alone whether a spreadsheet cell holds a number, a date or text. Both use
 * numberLocale, so a number that fieldDisplayText writes without group separators reads back as a
 * number in cellByText.
 */
#include "FieldText.h"

#include "platform/db/Query.h"

#include <QLocale>

#include <cmath>

namespace zepra::forms {

namespace {

// Numbers as the regional settings write and read them, without the group
// separator either way, as a number typed into the ERP is read.
QLocale numberLocale()
{
    QLocale locale;
    // OmitGroupSeparator governs writing and RejectGroupSeparator governs reading, so "1.234,5" in
    // that locale fails to parse.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

const QString kShortDate = QStringLiteral("dd/MM/yyyy");
const QString kDateTime = QStringLiteral("dd/MM/yyyy hh:mm:ss");

} // namespace

QString fieldDisplayText(const db::Field& field)
{
    if (field.isNull())
        return {};
    switch (field.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Float:
        // Numeric and floating fields both pass through a double with 15 significant digits, so
        // longer values are rounded.
        return numberLocale().toString(field.asFloat(), 'g', 15);
    case db::FieldType::Integer:
        return numberLocale().toString(qlonglong(field.asInt64()));
    case db::FieldType::Date:
        return field.asDate().toString(kShortDate);
    case db::FieldType::DateTime: {
        const QDateTime value = field.asDateTime();
        // A date-time at exactly midnight shows as a bare date.
        return value.time() == QTime(0, 0) ? value.date().toString(kShortDate) : value.toString(kDateTime);
    }
    case db::FieldType::Boolean:
        // Only the text "t" shows True; any other non-null text shows False.
        return field.asString() == QLatin1String("t") ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return field.asString();
    }
}

CellByText cellByText(const QString& text)
{
    if (text.isEmpty())
        return std::monostate{};
    bool ok = false;
    const double number = numberLocale().toDouble(text, &ok);
    // Text that parses to infinity or NaN falls through to the date and text tests.
    if (ok && std::isfinite(number))
        return number;
    // Only the date test trims the text; d/M/yyyy also accepts a single-digit day or month.
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("d/M/yyyy"));
    if (date.isValid())
        return date;
    return text;
}

} // namespace zepra::forms
