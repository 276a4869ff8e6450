#pragma once

#include "C_Form5.h"
#include "PrintDialogOnDemand.h"

namespace zepra::widgets {
class DataGrid;
struct DataGridColumn;
} // namespace zepra::widgets

namespace zepra::forms {

// A consultation window: search, detail, print and chart buttons (the last
// three for derived windows to bind or hide; the chart button starts
// hidden), and ordering of a data grid's query by a click on a column title.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QWidget* ToolButton1;
    SpeedButton* B_Localiza;
    SpeedButton* b_detalhe;
    SpeedButton* b_imprime;
    SpeedButton* b_grafico;
    QPrintDialog& PrintDialog1() { return m_printDialog.dialog(); }

    // Takes the focus off the focused control, so that what was typed there
    // is committed; derived windows then search.
    virtual void B_LocalizaClick(QObject* Sender);
    // Orders the grid's query by the clicked column and runs it again. A
    // database error reaches the caller with the cursor restored, and the
    // statement keeps its new ORDER BY lines.
    virtual void CliqueTitulo(const widgets::DataGridColumn& Column);

protected:
    // Makes a click on a title of the grid run CliqueTitulo.
    void bindTitleClick(widgets::DataGrid* grid);
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    PrintDialogOnDemand m_printDialog;
};

} // namespace zepra::forms
