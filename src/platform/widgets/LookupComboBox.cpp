#include "LookupComboBox.h"

#include "QueryTableModel.h"

namespace zepra::widgets {

namespace {

// Keys from the database come as numbers of one type or another (a code
// read as a double, the current company as an integer): numbers compare by
// value, anything else by its text.
bool sameKey(const QVariant& a, const QVariant& b)
{
    bool numberA = false;
    bool numberB = false;
    const double x = a.toDouble(&numberA);
    const double y = b.toDouble(&numberB);
    if (numberA && numberB)
        return x == y;
    return a.toString() == b.toString();
}

} // namespace

LookupComboBox::LookupComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void LookupComboBox::setListSource(QueryTableModel* rows, const QString& keyField,
                                   const QString& listField)
{
    m_rows = rows;
    m_keyField = keyField;
    m_listField = listField;
    setModel(rows);
    // The model's columns are known once it holds rows; it may be loaded
    // after this call, and again later.
    connect(rows, &QAbstractItemModel::modelReset, this, &LookupComboBox::showListField,
            Qt::UniqueConnection);
    showListField();
}

void LookupComboBox::showListField()
{
    const int column = m_rows ? m_rows->fieldIndex(m_listField) : -1;
    setModelColumn(column < 0 ? 0 : column);
    setCurrentIndex(-1);
}

QVariant LookupComboBox::keyValue() const
{
    return listValue(m_keyField);
}

void LookupComboBox::setKeyValue(const QVariant& key)
{
    int found = -1;
    if (m_rows && key.isValid() && !key.isNull()) {
        for (int row = 0; row < m_rows->rowCount(); ++row) {
            if (sameKey(m_rows->value(row, m_keyField), key)) {
                found = row;
                break;
            }
        }
    }
    setCurrentIndex(found);
}

QVariant LookupComboBox::listValue(const QString& field) const
{
    if (!m_rows || currentIndex() < 0)
        return {};
    return m_rows->value(currentIndex(), field);
}

} // namespace zepra::widgets
