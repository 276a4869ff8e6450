/*
 * Sets up the column-search lookup with a toolbar search button and the base dialog's standard
 * search panel layout. Open wraps the caller's SQL, adding an ordering line when OrderField is not
 * blank, and runs it through openWrapped. After every open, QueryAfterOpen hides any column named
 * ROWID. A search that leaves a single row hands it to acceptSingleMatch.
 */
#include "U_PesquisaGlobal5.h"

#include "LookupStatement.h"
#include "platform/app/Application.h"
#include "platform/widgets/QueryTableModel.h"
#include "platform/widgets/WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zepra::lookup {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("DBGrid1"), operatorsStartingWithIniciado(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    resize(540, 438);

    B_Localiza = addToolbarButton(QStringLiteral("B_Localiza"));
    connect(B_Localiza, &QToolButton::clicked, this, app::guarded([this] { B_LocalizaClick(); }));
    setSearchButton(B_Localiza);
    enableSearchOnlyWithText();

    Panel1->setFixedHeight(54);
    layOutSearchPanel();

    bodyLayout()->addWidget(Panel1);
    bodyLayout()->addWidget(grid(), 1);
    enableTitleClicks();

    retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi()
{
    ColumnSearchDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField)
{
    return openWrapped(wrappedQuery(SQL, OrderField), ResultField, DefaultField, DefaultOperator,
                       Style, /*hideRowid=*/true);
}

void TF_PesquisaGlobal5::QueryAfterOpen()
{
    const QStringList names = rows()->fieldNames();
    for (int column = 0; column < names.size(); ++column)
        grid()->setColumnHidden(column, names.at(column).toUpper() == QLatin1String("ROWID"));
}

void TF_PesquisaGlobal5::FormShow()
{
    // Without word search, the grid takes the focus instead of the hidden value box.
    if (isWordSearchMode()) {
        focusWithTextSelected(Word_Search);
    } else {
        grid()->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    widgets::OverrideCursor wait;
    applyPanelCondition();
    openQuery();
    // Runs after the new rows are in, so it sees the narrowed result.
    acceptSingleMatch();
}

} // namespace zepra::lookup
