/*
 * Builds the base window around one toolbar panel, exposing its spacer, button row and bevel as
 * fields, adding a 1-pixel divider as the row's first item, then fixing object names and size.
 */
#include "C_Global_Form5.h"

namespace zepra::forms {

// The initializers run in the header's declaration order, so Panel_ToolBar must stay declared
// first: every later field is read from it.
TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : Form(parent)
    , Panel_ToolBar(new ToolbarPanel(this))
    , Panel_TopToolBar(Panel_ToolBar->topSpacer())
    , ToolBar1(Panel_ToolBar->buttonRow())
    , Bevel_Panel(Panel_ToolBar->bevel())
    , Panel_Separator_1(Panel_ToolBar->addDivider(QStringLiteral("Panel_Separator_1"), 1))
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    // A placeholder until the concrete window sets its own caption.
    setWindowTitle(tr("<Inserir um Título>"));
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    setFixedSize(398, 210);
}

} // namespace zepra::forms
