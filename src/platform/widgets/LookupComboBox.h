#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace zepra::widgets {

class QueryTableModel;

// A drop-down list over the rows of a query: it shows one field of each row
// (the list field) and stands for another (the key field). Choosing a row
// sets the key value; setting a key value chooses the row that holds it, or
// none when no row does.
class LookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    // The rows stay the caller's; the list follows their reloads.
    void setListSource(QueryTableModel* rows, const QString& keyField, const QString& listField);

    // The key of the chosen row; invalid when no row is chosen.
    QVariant keyValue() const;
    // Chooses the first row whose key equals `key` (numbers compare by
    // value, whatever their type), or none for a null key.
    void setKeyValue(const QVariant& key);
    // A field of the chosen row; invalid when no row is chosen.
    QVariant listValue(const QString& field) const;

private:
    void showListField();

    QueryTableModel* m_rows = nullptr;
    QString m_keyField;
    QString m_listField;
};

} // namespace zepra::widgets
