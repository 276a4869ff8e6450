/*
 * Builds the search panel shared by the column-search lookup dialogs and turns the panel's choices
 * into the wrapped statement. The constructor creates the widgets, retranslateUi gives them
 * captions, and layOutSearchPanel places them. A derived dialog calls setSearchButton before
 * openWrapped or enableSearchOnlyWithText, because both use that button. openWrapped runs the
 * caller's statement, fills the column list from the result's field names, shows the dialog and
 * closes the query on every way out. applyPanelCondition and DBGrid1TitleClick rewrite Query's
 * text in place: the first leaves the reopen to the caller, the second reopens at once.
 */
#include "ColumnSearchDialog.h"

#include "platform/widgets/ComboBoxWidth.h"

#include "LookupStatement.h"
#include "platform/widgets/WaitCursor.h"
#include "platform/widgets/QueryTableModel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>

namespace zepra::lookup {

namespace {

// The comparison operators follow the pattern ones in every list.
const QStringList kComparisons{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                               QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};

} // namespace

QStringList ColumnSearchDialog::operatorsStartingWithIniciado()
{
    // The two lists differ only in the order of the three pattern operators, and openWrapped picks
    // the default operator by position: index 0 is Iniciado here and Contendo in the other list.
    return QStringList{kIniciado, kFinalizado, kContendo} + kComparisons;
}

QStringList ColumnSearchDialog::operatorsStartingWithContendo()
{
    return QStringList{kContendo, kIniciado, kFinalizado} + kComparisons;
}

ColumnSearchDialog::ColumnSearchDialog(const QString& gridName, const QStringList& operators,
                                       QWidget* parent)
    : LookupDialog(gridName, parent)
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Sized from a length of twelve characters rather than from the longest column name, so a long
    // field name does not widen the panel.
    ComboBox1->setMinimumContentsLength(12);

    // Each item keeps the operator the search writes as its data; its
    // caption follows the interface language.
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(false);
    // Data and caption start out equal. retranslateUi later replaces only the caption, so
    // currentData still gives the raw operator that applyPanelCondition puts into the SQL.
    for (const QString& operador : operators)
        ComboBox2->addItem(operador, operador);

    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // Registers the box so that Enter in it runs the search through the base's event filter, and
    // its context menu is PopupMenu2.
    attachValueBox(Word_Search);

    auto radio = [this](const QString& name) {
        auto* r = new QRadioButton(Panel1);
        r->setObjectName(name);
        return r;
    };
    RadioMaiuscula = radio(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = radio(QStringLiteral("RadioMinuscula"));
    RadioIdentico = radio(QStringLiteral("RadioIdentico"));
    // Upper-case comparison is the default, and caseMode also falls back to it.
    RadioMaiuscula->setChecked(true);
}

QString ColumnSearchDialog::operatorCaption(const QString& operador)
{
    if (operador == kContendo)
        return tr("Contendo");
    if (operador == kIniciado)
        return tr("Iniciado");
    if (operador == kFinalizado)
        return tr("Finalizado");
    // The comparison operators are not translated and are shown as stored.
    return operador;
}

void ColumnSearchDialog::retranslateUi()
{
    LookupDialog::retranslateUi();
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // Captions are rebuilt from the item data, not from the old caption, so later language changes
    // still find the operator.
    for (int i = 0; i < ComboBox2->count(); ++i)
        ComboBox2->setItemText(i, operatorCaption(ComboBox2->itemData(i).toString()));
    // Never narrower than its longest operator, however tight the panel.
    ComboBox2->setMinimumWidth(widgets::widthShowingEveryItem(*ComboBox2));
}

QGridLayout* ColumnSearchDialog::layOutSearchPanel()
{
    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setVerticalSpacing(0);
    // The two lists and the value box span rows 0 to 2, centred beside the three stacked case
    // choices.
    panel->addWidget(ComboBox1, 0, 0, 3, 1, Qt::AlignVCenter);
    panel->addWidget(ComboBox2, 0, 1, 3, 1, Qt::AlignVCenter);
    panel->addWidget(Word_Search, 0, 2, 3, 1, Qt::AlignVCenter);
    panel->addWidget(RadioMaiuscula, 0, 3);
    panel->addWidget(RadioMinuscula, 1, 3);
    panel->addWidget(RadioIdentico, 2, 3);
    panel->setColumnStretch(2, 1);
    return panel;
}

void ColumnSearchDialog::enableSearchOnlyWithText()
{
    // Starts disabled because the box is still empty; the textChanged connection then keeps the
    // button in step with the text.
    m_searchButton->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this, [this](const QString& text) {
        app::guard([this, &text] { Word_SearchChange(text); });
    });
}

void ColumnSearchDialog::Word_SearchChange(const QString& text)
{
    m_searchButton->setEnabled(!text.isEmpty());
}

void ColumnSearchDialog::selectEntry(QComboBox* list, int index)
{
    // An out-of-range index clears the selection instead of keeping the old one. For example, a
    // default of 0 arrives here as -1 and selects nothing.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void ColumnSearchDialog::removeEntry(QComboBox* list, int index)
{
    if (index < 0 || index >= list->count())
        return;
    const int selected = list->currentIndex();
    list->removeItem(index);
    // When the selected entry itself is removed, the selection is cleared, so no neighbouring
    // entry is left selected.
    if (selected == index)
        list->setCurrentIndex(-1);
}

QVariant ColumnSearchDialog::openWrapped(const QStringList& statement, int resultField,
                                         int defaultField, int defaultOperator, pgStyle style,
                                         bool hideRowid)
{
    // Closes the query and empties the grid on every exit, including an exception from openQuery,
    // so no result set stays open between uses.
    const auto closeAtEnd = qScopeGuard([this] { closeQuery(); });
    Query.close();
    Query.setSql(statement);
    openQuery();

    // Without word search, the button and panel are hidden and the F3 action is disabled, so the
    // user can only pick from the rows as returned.
    m_wordSearchMode = style == pgWordSearch;
    m_searchButton->setVisible(m_wordSearchMode);
    Panel1->setVisible(m_wordSearchMode);
    Pesquisar1->setEnabled(m_wordSearchMode);
    if (m_wordSearchMode) {
        const QStringList names = rows()->fieldNames();
        ComboBox1->clear();
        ComboBox1->addItems(names);
        int rowid = -1;
        if (hideRowid) {
            for (int i = 0; i < names.size(); ++i) {
                // The name match ignores case; if several columns match, the last one found is
                // removed.
                if (names.at(i).toUpper() == QLatin1String("ROWID"))
                    rowid = i;
            }
        }
        // The default counts every column, the ROWID one included.
        selectEntry(ComboBox1, defaultField - 1);
        // Removal comes after the default selection. For example, with defaultField 3 and ROWID at
        // index 0, the third result column is selected and, after removal, is shown at index 1.
        removeEntry(ComboBox1, rowid);
        // defaultOperator also counts from 1, so 1 selects the first operator in the list.
        selectEntry(ComboBox2, defaultOperator - 1);
    }

    if (exec() != QDialog::Accepted)
        return {};
    const int row = currentRow();
    // resultField counts from 1, so 1 reads column 0. The value is read before the scope guard
    // closes the query and clears the rows.
    return row < 0 ? QVariant() : rows()->value(row, resultField - 1);
}

CaseMode ColumnSearchDialog::caseMode() const
{
    if (RadioMinuscula->isChecked())
        return CaseMode::Minusculas;
    if (RadioIdentico->isChecked())
        return CaseMode::Identico;
    return CaseMode::Maiusculas;
}

void ColumnSearchDialog::applyPanelCondition()
{
    QStringList lines = Query.sql();
    // The operator comes from the item data, so the interface language never changes the SQL.
    replaceCondition(lines, searchConditionLine(ComboBox1->currentText(), caseMode(),
                                                ComboBox2->currentData().toString(), Word_Search->text()));
    // Only the text changes; the caller reopens the query to apply it.
    Query.setSql(lines);
}

void ColumnSearchDialog::acceptSingleMatch()
{
    // With more rows the first is already current.
    if (rowCount() == 1)
        pressOK();
}

void ColumnSearchDialog::DBGrid1TitleClick(int column)
{
    // value() returns an empty name for a column index out of range, and the click then ends
    // without a query.
    const QString name = rows()->fieldNames().value(column);
    if (name.isEmpty())
        return;
    widgets::OverrideCursor wait;
    QStringList lines = Query.sql();
    // Only the ordering between the markers is replaced; the condition lines stay, so the sorted
    // rows are still filtered.
    replaceOrdering(lines, name);
    Query.setSql(lines);
    openQuery();
}

} // namespace zepra::lookup
