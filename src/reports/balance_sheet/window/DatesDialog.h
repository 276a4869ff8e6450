#pragma once

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;

namespace zepra::reports::balance_sheet {

// "Datas lado a lado": asks for the dates to put beside the base date, typed
// as "dd/mm/aaaa" separated by commas. Offers the ends of the two months
// before the base date.
class DatesDialog : public QDialog {
    Q_OBJECT
public:
    DatesDialog(const QDate& dataBase, QWidget* parent = nullptr);

    QLineEdit* Edt_Datas;
    QString typed() const;

    // The ends of the two months before `dataBase`, as the box offers them.
    static QString suggestedDates(const QDate& dataBase);

private:
    QLabel* m_label;
};

} // namespace zepra::reports::balance_sheet
