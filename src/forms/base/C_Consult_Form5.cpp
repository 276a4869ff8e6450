#include "C_Consult_Form5.h"

#include "OrderByClause.h"

#include "platform/app/Application.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/WaitCursor.h"

#include <stdexcept>

namespace zepra::forms {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent)
    : TF_Single_Form5(parent)
    , ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"), 8))
    , B_Localiza(Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                          QStringLiteral("Localiza um registro")))
    , b_detalhe(Panel_ToolBar->addButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                         QStringLiteral("Exibir detalhes do item selecionado")))
    , b_imprime(Panel_ToolBar->addButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                         QStringLiteral("Imprimir os dados da consulta")))
    , b_grafico(Panel_ToolBar->addButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                         QStringLiteral("Exibir o gráfico da consulta")))
    , m_printDialog(this)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowTitle(QStringLiteral("F_Consult_Form5"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    B_Sair->setHint(QStringLiteral("Fechar a janela"));
    b_grafico->setVisible(false);
    bindClick(B_Localiza, &TF_Consult_Form5::B_LocalizaClick);
}

void TF_Consult_Form5::B_LocalizaClick(QObject*)
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(const widgets::DataGridColumn& Column)
{
    const widgets::OverrideCursor hourglass;
    db::Query* query = Column.grid ? Column.grid->query() : nullptr;
    if (!query)
        throw std::logic_error("A grade não está ligada a uma consulta.");
    query->setSql(withOrderBy(query->sql(), Column.fieldName()));
    query->open();
    Column.grid->refresh();
}

void TF_Consult_Form5::bindTitleClick(widgets::DataGrid* grid)
{
    connect(grid, &widgets::DataGrid::titleClick, this, [this](const widgets::DataGridColumn& column) {
        app::guard([&] { CliqueTitulo(column); });
    });
}

} // namespace zepra::forms
