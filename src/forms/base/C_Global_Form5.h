#pragma once

#include "Form.h"
#include "ToolbarPanel.h"

namespace zepra::forms {

// The root of the library's non-report windows: a fixed window with the
// white toolbar strip and nothing else. Derived windows set their caption.
class TF_Global_Form5 : public Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ToolbarPanel* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QWidget* Panel_Separator_1;
};

} // namespace zepra::forms
