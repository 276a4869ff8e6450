#pragma once

#include "ColumnSearchDialog.h"

#include <QColor>
#include <QStringList>
#include <optional>

class QCheckBox;
class QToolButton;

namespace zepra::lookup {

class TickColumnProxyModel;

// What the caller of TF_PesquisaGlobal5Report::Open fills before each call.
struct TParametrosPesquisa {
    // The caller's query. In multi-selection mode its first column is SEL
    // (1 ticked, 0 not); an active-flag column, when there is one, is its
    // last.
    QString Sql;
    // The column returned per ticked row, counted from 0 over the result
    // columns (so 1 is the column after SEL).
    int ResultField = 1;
    // Preselected entries of the column and operator lists, from 1.
    int DefaultField = 2;
    int DefaultOperator = 3; // "Contendo"
    // The column telling active (1) from inactive rows; empty for none.
    QString nomeCampoAtivo;
    // Kept with the parameters; the dialog always shows its search panel.
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    // Hides the "Ativos" and "Inativos" boxes (active rows only, then).
    bool EscondeCheckAtivoInativo = false;
};

// The lookup for report filters: searches one column of the caller's query,
// filters active and inactive rows, lets the user tick several rows and
// returns texts. Ticks change only the dialog's copy of the rows.
class TF_PesquisaGlobal5Report : public ColumnSearchDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    TParametrosPesquisa parametrosPesquisa;

    // Every parameter back to its default. Runs at creation, when the dialog
    // closes with anything but OK, and after every Open: each call fills the
    // parameters again.
    void LimpaParametros();

    // Shows the dialog with parametrosPesquisa. On OK: in multi-selection
    // mode, column ResultField of each ticked row in result order, or every
    // column of the only row (SEL first); otherwise every column of the
    // current row. Nothing on Cancel. Values become texts in the library's
    // locale, null the empty text. Any failure is swallowed: the result is
    // then what had been built (nothing, or the list so far).
    std::optional<QStringList> Open();

    // The colours of a cell of the grid.
    struct CellColors {
        QColor background;
        QColor text;
    };
    CellColors cxGrid1DBTableView1CustomDrawCell(int row, bool selected) const;

protected:
    void runSearch() override { B_LocalizaClick(); }
    void FormShow() override;
    void DBGrid1DblClick() override { cxGrid1DBTableView1DblClick(); }
    void QueryAfterOpen() override;
    void retranslateUi() override;
    void done(int result) override;

private:
    void B_LocalizaClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void cxGrid1DBTableView1DblClick();
    void FormCloseQuery(int result);

    // The wrapping of the caller's query, and the same run into the grid.
    void montaTexto();
    void MontaSQL();
    void setUpColumns();
    void applyColumnLayout();
    bool filtersActiveRows() const;
    QString activeRowsLine() const;
    void appendResultTexts(QStringList& texts) const;
    QString cellText(int row, int column) const;
    template <class F> void changeTicks(F change);

    QToolButton* B_Localiza = nullptr;
    QFrame* pnlAtivo = nullptr;
    QCheckBox* chkAtivos = nullptr;
    QCheckBox* chkInativos = nullptr;
    QFrame* pnlMultiplasSelecao = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    TickColumnProxyModel* m_ticks = nullptr;
    // The grid's columns as Open sets them up for the caller's query.
    struct ColumnLayout {
        bool ready = false;
        int hidden = -1; // the active flag
        int tick = -1;   // SEL in multi-selection mode
        bool fitToContents = false;
        QList<int> widths;
    };
    ColumnLayout m_columns;
    // The active-flag column as the result names it (its case included).
    QString m_activeColumn;
    bool m_multiSelection = false;
};

// The library-wide instance, created at load and destroyed by LibExit.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

} // namespace zepra::lookup
