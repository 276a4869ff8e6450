/*
 * Line edit for a dd/MM/yyyy date behind a digit mask; date() and setDate() convert through one
 * format, so text that is not a date reads back as invalid.
 */
#include "DateEdit.h"

namespace zepra::reports::balance_sheet {

namespace {
const QString kFormat = QStringLiteral("dd/MM/yyyy");
}

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
}

QDate DateEdit::date() const
{
    return QDate::fromString(text(), kFormat);
}

void DateEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? date.toString(kFormat) : QString());
}

} // namespace zepra::reports::balance_sheet
