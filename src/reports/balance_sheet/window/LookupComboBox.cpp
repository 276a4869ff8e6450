/*
 * Combo box over a query model shared with its owner: it shows the list column and maps between
 * the current row and that row's key field. Until setListSource is called m_rows is null, so
 * keyValue() and listValue() return invalid values and setKeyValue() chooses nothing.
 */
#include "LookupComboBox.h"

#include "platform/widgets/QueryTableModel.h"

#include <algorithm>

namespace zepra::reports::balance_sheet {

LookupComboBox::LookupComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void LookupComboBox::setListSource(widgets::QueryTableModel* rows, const QString& keyField, const QString& listField)
{
    m_rows = rows;
    m_keyField = keyField;
    setModel(rows);
    // The model's columns exist only once a query is loaded: look the list
    // field up again after every reload, and start with nothing chosen.
    const auto showListField = [this, listField] {
        // A negative index is clamped to column 0, so the combo never gets a negative model
        // column.
        setModelColumn(std::max(0, m_rows->fieldIndex(listField)));
        setCurrentIndex(-1);
    };
    // Each reset of the model, as when its owner reloads the rows, re-picks the column and clears
    // the choice.
    connect(rows, &QAbstractItemModel::modelReset, this, showListField);
    showListField();
}

QVariant LookupComboBox::keyValue() const
{
    return listValue(m_keyField);
}

void LookupComboBox::setKeyValue(const QVariant& key)
{
    int chosen = -1;
    if (m_rows && key.isValid()) {
        // A linear scan in row order: with duplicate keys the earliest row wins.
        for (int row = 0; row < m_rows->rowCount(); ++row) {
            const QVariant candidate = m_rows->value(row, m_keyField);
            if (QVariant::compare(candidate, key) == QPartialOrdering::Equivalent) {
                chosen = row;
                break;
            }
        }
    }
    // -1 clears the choice when the key is invalid, the model is absent or no row matches.
    setCurrentIndex(chosen);
}

QVariant LookupComboBox::listValue(const QString& field) const
{
    // Nothing chosen or no model gives an invalid QVariant, whose toString() is empty.
    if (!m_rows || currentIndex() < 0)
        return {};
    return m_rows->value(currentIndex(), field);
}

} // namespace zepra::reports::balance_sheet
