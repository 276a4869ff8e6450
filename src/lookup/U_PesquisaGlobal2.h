#pragma once

#include "ColumnSearchDialog.h"

class QPushButton;

namespace zepra::lookup {

// The wider single-pick lookup: like TF_PesquisaGlobal5 without an initial
// ordering or ROWID hiding, with "Contendo" first among the operators, the
// search button inside the search panel, and no automatic pick when a
// search finds a single row.
class TF_PesquisaGlobal2 : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Shows the rows of SQL and returns column ResultField (from 1) of the
    // row picked with OK; null on Cancel or with no row. A failure to run
    // SQL leaves before the dialog is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

protected:
    void runSearch() override { B_PesquisaClick(); }
    void FormShow() override;
    void retranslateUi() override;

private:
    void B_PesquisaClick();

    QPushButton* B_Pesquisa = nullptr;
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace zepra::lookup
