#pragma once

#include <QDate>
#include <QLineEdit>

namespace zepra::reports::balance_sheet {

// A date typed as dd/mm/yyyy into a mask, which may also be left empty or
// hold something that is not a date: date() is then invalid, and the
// caller decides what that means.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    QDate date() const;
    // An invalid date empties the box.
    void setDate(const QDate& date);
};

} // namespace zepra::reports::balance_sheet
