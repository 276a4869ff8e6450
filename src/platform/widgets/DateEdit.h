#pragma once

#include <QDate>
#include <QLineEdit>

namespace zepra::widgets {

// A date box that may be left empty: the date typed as DD/MM/AAAA into a
// mask, so only digits go in and the separators stay in place. A box that
// is empty or holds no real day has no date.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // Invalid when the box is empty, incomplete or names no real day.
    QDate date() const;
    // An invalid date empties the box.
    void setDate(const QDate& date);
    // Nothing typed in it.
    bool isEmpty() const;
};

} // namespace zepra::widgets
