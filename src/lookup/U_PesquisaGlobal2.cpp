/*
 * Sets up a column-search lookup whose search button sits in Panel1 beside the column list, the
 * operator list and the value box, with the case choices on a second row. Open wraps the caller's
 * SQL with no ordering, leaves any ROWID column visible, and passes the run to openWrapped. A
 * search applies the panel's condition and reopens the query without accepting a single match
 * automatically.
 */
#include "U_PesquisaGlobal2.h"

#include "LookupStatement.h"
#include "platform/app/Application.h"
#include "platform/widgets/WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zepra::lookup {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("DBGrid1"), operatorsStartingWithContendo(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    resize(705, 440);

    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false); // Enter belongs to OK and to the value box
    connect(B_Pesquisa, &QPushButton::clicked, this, app::guarded([this] { B_PesquisaClick(); }));
    setSearchButton(B_Pesquisa);

    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(ComboBox1, 0, 0);
    panel->addWidget(ComboBox2, 0, 1);
    panel->addWidget(Word_Search, 0, 2);
    panel->addWidget(B_Pesquisa, 0, 3);
    auto* cases = new QHBoxLayout();
    cases->addWidget(RadioMaiuscula);
    cases->addWidget(RadioMinuscula);
    cases->addWidget(RadioIdentico);
    cases->addStretch(1);
    panel->addLayout(cases, 1, 0, 1, 4);
    // Only the value box's column stretches when the dialog widens.
    panel->setColumnStretch(2, 1);

    bodyLayout()->addWidget(Panel1);
    bodyLayout()->addWidget(grid(), 1);
    enableTitleClicks();

    retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi()
{
    ColumnSearchDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style)
{
    return openWrapped(wrappedQuery(SQL), ResultField, DefaultField, DefaultOperator, Style,
                       /*hideRowid=*/false);
}

void TF_PesquisaGlobal2::FormShow()
{
    // isVisibleTo judges visibility relative to the dialog, so the test holds while the dialog is
    // still being shown. The box gets focus only when it can take input.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled())
        Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick()
{
    // The wait cursor lasts until the query has reopened with the new condition.
    widgets::OverrideCursor wait;
    applyPanelCondition();
    openQuery();
}

} // namespace zepra::lookup
