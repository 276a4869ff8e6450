/*
 * Dialog that builds its prompt from the base date, fills the box with two suggested dates and
 * hands the text back unparsed through typed(); the caller parses and checks it after exec()
 * returns.
 */
#include "DatesDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zepra::reports::balance_sheet {

DatesDialog::DatesDialog(const QDate& dataBase, QWidget* parent)
    : QDialog(parent)
    , Edt_Datas(new QLineEdit(this))
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("DatesDialog"));
    setWindowTitle(tr("Datas lado a lado"));
    m_label->setText(
        tr("Compare com a data base %1 até 5 outras datas (DD/MM/AAAA, separadas por vírgulas):")
            .arg(dataBase.toString(QStringLiteral("dd/MM/yyyy"))));
    m_label->setWordWrap(true);
    m_label->setBuddy(Edt_Datas);
    Edt_Datas->setObjectName(QStringLiteral("Edt_Datas"));
    // The suggestion is only a starting text; the user may replace it, and nothing here checks it.
    Edt_Datas->setText(suggestedDates(dataBase));
    Edt_Datas->setMinimumWidth(360);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(Edt_Datas);
    layout->addWidget(buttons);
}

QString DatesDialog::typed() const
{
    return Edt_Datas->text();
}

QString DatesDialog::suggestedDates(const QDate& dataBase)
{
    // An invalid base date leaves the box empty rather than suggesting dates.
    if (!dataBase.isValid())
        return {};
    const QDate firstOfMonth(dataBase.year(), dataBase.month(), 1);
    const QString format = QStringLiteral("dd/MM/yyyy");
    // For a base date of 15/03/2024: firstOfMonth is 01/03/2024, one month back and a day back
    // gives 31/01/2024, one day back gives 29/02/2024, so the box offers "31/01/2024, 29/02/2024".
    return firstOfMonth.addMonths(-1).addDays(-1).toString(format) + QStringLiteral(", ")
        + firstOfMonth.addDays(-1).toString(format);
}

} // namespace zepra::reports::balance_sheet
