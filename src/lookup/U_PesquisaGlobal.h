#pragma once

#include "LookupDialog.h"

#include <QVariant>
#include <QVector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zepra::lookup {

// The lookup whose caller writes the whole query into Query, with a text
// parameter :WordSearch when the user may narrow the rows down; the search
// sets that parameter. A click on a column title sorts by it, ascending and
// descending in turn. Open returns one column of the picked row and keeps
// all of them for GetResults.
class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The column Open returns, counted from 1.
    int ResultField = 1;
    // Shows the search panel; Query then needs the parameter :WordSearch.
    bool WordSearch = false;

    // Shows the rows of Query; on OK returns column ResultField of the
    // current row and keeps every column of it; on Cancel returns null and
    // the kept values stay as they were. Query stays open on the picked row.
    QVariant Open();
    // The kept value of column index (from 1); null when there is none.
    QVariant GetResults(int index) const;

    // Orders Query by the grid's column, rewriting the caller's text; when
    // the rewritten text fails, says "Erro no filtro!" and runs the old one.
    void OrdenaPorColuna(int column);

protected:
    void runSearch() override { B_PesquisaClick(); }
    void FormShow() override;
    void DBGrid1TitleClick(int column) override { OrdenaPorColuna(column); }
    void retranslateUi() override;

private:
    void B_PesquisaClick();
    void setWordSearchParameter();

    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* RadioConteudo = nullptr;
    QRadioButton* RadioIniciadoPor = nullptr;
    QRadioButton* RadioFinalizadoPor = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QVector<QVariant> m_results;
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace zepra::lookup
