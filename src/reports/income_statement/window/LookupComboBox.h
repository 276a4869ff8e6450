#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace zepra::widgets {
class QueryTableModel;
}

namespace zepra::income_statement {

// A drop-down list over the rows of a query: it shows one field of each row
// (the list field) and stands for another (the key field). Choosing a row
// sets the key value; setting a key value chooses the row that holds it, or
// none when no row does.
class LookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    void setListSource(widgets::QueryTableModel* rows, const QString& keyField,
                       const QString& listField);

    // The key of the chosen row; invalid when no row is chosen.
    QVariant keyValue() const;
    void setKeyValue(const QVariant& key);

    // The row of the list source that is chosen; -1 for none.
    int currentRow() const { return currentIndex(); }

private:
    void showListField();

    widgets::QueryTableModel* m_rows = nullptr;
    QString m_keyField;
    QString m_listField;
};

} // namespace zepra::income_statement
