#pragma once

#include "platform/app/Application.h"
#include "platform/db/Query.h"

#include <QDialog>

class QAbstractItemModel;
class QAction;
class QFrame;
class QHBoxLayout;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace zepra::widgets {
class QueryTableModel;
}

namespace zepra::lookup {

// What the lookup dialogs share: a modal window with a toolbar (OK, Cancel),
// a read-only grid of the rows of Query, the form's context menu with its
// keys (F3 searches, Enter presses OK, Escape cancels), the value box's menu
// (Enter searches and moves to the grid), and the way a query is opened
// into the grid. Each dialog adds its own search panel and search.
//
// Every handler runs through app::guard: a failure reaches the
// application's error handler and never Qt's event loop.
class LookupDialog : public QDialog {
    Q_OBJECT
public:
    // The statement whose rows the grid lists, on the connection "Data_Base".
    zepra::db::Query Query;

    ~LookupDialog() override;

protected:
    LookupDialog(const QString& gridName, QWidget* parent);

    // The dialog's search (B_Localiza or B_Pesquisa).
    virtual void runSearch() = 0;
    // Runs whenever the dialog is shown, before the user can act.
    virtual void FormShow() {}
    // Runs after every open of Query, once the grid holds the new rows.
    virtual void QueryAfterOpen() {}
    // A double click on a row; presses OK.
    virtual void DBGrid1DblClick();
    // Captions and hints in the current interface language; an override
    // calls its base first.
    virtual void retranslateUi();

    void B_OKClick();
    void B_CancelaClick();
    void OK1Click() { B_OKClick(); }
    void Cancela1Click() { B_CancelaClick(); }
    void Pesquisar1Click() { runSearch(); }
    void Localizar1Click();

    // OK from inside a handler. While the dialog is still being shown, exec()
    // has no event loop to leave yet, so the OK waits for it.
    void pressOK();

    // Opens Query and loads its rows into the grid with the first row
    // current. A failure leaves the grid empty and propagates.
    void openQuery();
    // Closes Query and empties the grid.
    void closeQuery();

    QTableView* grid() const { return m_grid; }
    widgets::QueryTableModel* rows() const { return m_rows; }
    int rowCount() const;
    int currentRow() const; // -1 without rows
    void makeFirstRowCurrent();
    // Shows another model over rows() in the grid (e.g. a check-box column).
    void setGridModel(QAbstractItemModel* model);

    // Adds a button to the toolbar after the divider.
    QToolButton* addToolbarButton(const QString& objectName);
    // Focuses the box with its whole text selected, as the user finds it.
    static void focusWithTextSelected(QLineEdit* box);
    // Gives the value box PopupMenu2 and its Enter key.
    void attachValueBox(QLineEdit* box);
    // The grid's column titles start the sort of each dialog.
    void enableTitleClicks();
    virtual void DBGrid1TitleClick(int column);

    QVBoxLayout* bodyLayout() const { return m_body; }

    QFrame* toolbar = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildMenus();

    QVBoxLayout* m_body = nullptr;
    QHBoxLayout* m_toolbarLayout = nullptr;
    QTableView* m_grid = nullptr;
    widgets::QueryTableModel* m_rows = nullptr;
    QLineEdit* m_valueBox = nullptr;
    bool m_showing = false;
};

} // namespace zepra::lookup
