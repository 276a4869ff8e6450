#pragma once

#include "LookupDialog.h"
#include "LookupSql.h"

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QRadioButton;

namespace zepra::lookup {

// pgSingle lists the rows only; pgWordSearch adds the search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The lookup dialogs that wrap the caller's query and search one of its
// result columns: a column list, an operator list, a value box and the
// three case choices. The search condition and the sort go into the
// statement between its marker lines.
class ColumnSearchDialog : public LookupDialog {
    Q_OBJECT
public:
    // The condition text for an operator and a typed value (see LookupSql.h).
    static QString Predicado(const QString& operador, const QString& valor)
    {
        return lookup::Predicado(operador, valor);
    }

    // The operator lists, in the order each dialog shows them.
    static QStringList operatorsStartingWithIniciado();
    static QStringList operatorsStartingWithContendo();
    // An operator as the list shows it: the pattern operators in the
    // interface language, the comparisons as they are.
    static QString operatorCaption(const QString& operador);

protected:
    ColumnSearchDialog(const QString& gridName, const QStringList& operators, QWidget* parent);

    void retranslateUi() override;

    // The search panel's grid: column list, operator list and value box side
    // by side, the three case choices stacked on their right; the value box
    // takes the spare width. Dialogs add their own controls to it.
    QGridLayout* layOutSearchPanel();

    // The search button of the dialog, shown and hidden with the panel.
    void setSearchButton(QAbstractButton* button) { m_searchButton = button; }
    // The search button is enabled only while the value box holds text.
    void enableSearchOnlyWithText();
    void Word_SearchChange(const QString& text);

    // Open of the dialogs that take the caller's query as arguments: runs
    // the statement (a failure leaves before the dialog shows), sets up the
    // panel for the style, shows the dialog and returns column resultField
    // (from 1) of the current row on OK, null otherwise. A column named
    // ROWID is left out of the column list when hideRowid is set.
    QVariant openWrapped(const QStringList& statement, int resultField, int defaultField,
                         int defaultOperator, pgStyle style, bool hideRowid);
    bool isWordSearchMode() const { return m_wordSearchMode; }

    CaseMode caseMode() const;
    // The panel's condition into Query's text, between the markers.
    void applyPanelCondition();
    // After a search: one row is the user's pick, so OK.
    void acceptSingleMatch();
    // Sorts ascending by the clicked column; the search condition stays.
    void DBGrid1TitleClick(int column) override;

    // Entry `index` (from 0) of the list, or none when out of range.
    static void selectEntry(QComboBox* list, int index);
    // Removes an entry and keeps the selection on the same name (none when
    // the selected entry goes).
    static void removeEntry(QComboBox* list, int index);

    QFrame* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;

private:
    QAbstractButton* m_searchButton = nullptr;
    bool m_wordSearchMode = false;
};

} // namespace zepra::lookup
