#pragma once

#include "ColumnSearchDialog.h"

class QToolButton;

namespace zepra::lookup {

// The most complete single-pick lookup: lists the rows of the caller's query,
// searches one of its columns, sorts by a clicked title, hides a ROWID
// column, and returns a column of the row the user picks. One instance
// serves every call.
class TF_PesquisaGlobal5 : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // Shows the rows of SQL and returns column ResultField (from 1) of the
    // row picked with OK; null on Cancel or with no row. DefaultField and
    // DefaultOperator (from 1) preselect the column and operator lists;
    // OrderField, when not blank, names the column of the first ordering.
    // A failure to run SQL leaves before the dialog is shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);

protected:
    void runSearch() override { B_LocalizaClick(); }
    void FormShow() override;
    void QueryAfterOpen() override;
    void retranslateUi() override;

private:
    void B_LocalizaClick();

    QToolButton* B_Localiza = nullptr;
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

} // namespace zepra::lookup
