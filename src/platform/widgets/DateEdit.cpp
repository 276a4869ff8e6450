#include "DateEdit.h"

namespace zepra::widgets {

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Blanks where nothing is typed yet, so an empty box reads as empty.
    setInputMask(QStringLiteral("99/99/9999; "));
}

QDate DateEdit::date() const
{
    return QDate::fromString(text(), kFormat);
}

void DateEdit::setDate(const QDate& date)
{
    if (date.isValid())
        setText(date.toString(kFormat));
    else
        clear();
}

bool DateEdit::isEmpty() const
{
    // With a mask, text() keeps the separators but drops the blanks.
    return text().remove(QLatin1Char('/')).trimmed().isEmpty();
}

} // namespace zepra::widgets
