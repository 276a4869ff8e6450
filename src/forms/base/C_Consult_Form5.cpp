/*
 * Serves as a base for consultation windows: it adds search, detail, print and chart buttons to
 * the single-window toolbar, but binds only the search button itself. Derived windows call
 * bindTitleClick for each data grid. A click on a column title then runs CliqueTitulo under
 * app::guard, which adds an ORDER BY for the clicked field to the grid's query with withOrderBy,
 * reopens the query and refreshes the grid.
 */
#include "C_Consult_Form5.h"

#include "OrderByClause.h"

#include "platform/app/Application.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/WaitCursor.h"

#include <QEvent>

#include <stdexcept>

namespace zepra::forms {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent)
    : TF_Single_Form5(parent)
    , ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"), 8))
    , B_Localiza(Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), {}, {}))
    , b_detalhe(Panel_ToolBar->addButton(QStringLiteral("b_detalhe"), {}, {}))
    , b_imprime(Panel_ToolBar->addButton(QStringLiteral("b_imprime"), {}, {}))
    , b_grafico(Panel_ToolBar->addButton(QStringLiteral("b_grafico"), {}, {}))
    , m_printDialog(this)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    // The chart button stays hidden until a derived window shows it.
    b_grafico->setVisible(false);
    bindClick(B_Localiza, &TF_Consult_Form5::B_LocalizaClick);
    retranslateUi();
}

void TF_Consult_Form5::retranslateUi()
{
    B_Sair->setHint(tr("Fechar a janela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setHint(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setHint(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setHint(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setHint(tr("Exibir o gráfico da consulta"));
}

void TF_Consult_Form5::changeEvent(QEvent* event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_Consult_Form5::B_LocalizaClick(QObject*)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(const widgets::DataGridColumn& Column)
{
    // The override cursor is restored when hourglass goes out of scope, including when open or the
    // throw below leaves early.
    const widgets::OverrideCursor hourglass;
    db::Query* query = Column.grid ? Column.grid->query() : nullptr;
    // A grid with no query is raised as logic_error; through bindTitleClick it reaches app::guard.
    if (!query)
        throw std::logic_error("A grade não está ligada a uma consulta.");
    // Each click rebuilds the ORDER BY from the statement as it stands, and changes the statement
    // before open runs.
    query->setSql(withOrderBy(query->sql(), Column.fieldName()));
    query->open();
    Column.grid->refresh();
}

void TF_Consult_Form5::bindTitleClick(widgets::DataGrid* grid)
{
    connect(grid, &widgets::DataGrid::titleClick, this, [this](const widgets::DataGridColumn& column) {
        // Guarded, so an exception from CliqueTitulo is handled by app::guard instead of passing
        // out through the Qt signal.
        app::guard([&] { CliqueTitulo(column); });
    });
}

} // namespace zepra::forms
