#pragma once

#include <QComboBox>
#include <QString>
#include <QVariant>

namespace zepra::widgets {
class QueryTableModel;
}

namespace zepra::reports::balance_sheet {

// A drop-down list over the rows of a query: it shows one field of each row
// (the list field) and stands for the key field of the row chosen. A key
// that no row carries chooses nothing.
class LookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    // The rows stay the caller's; the list follows their reloads.
    void setListSource(widgets::QueryTableModel* rows, const QString& keyField, const QString& listField);

    // The key of the row chosen; invalid when none is.
    QVariant keyValue() const;
    // Chooses the first row whose key equals `key` (numbers compare by
    // value, whatever their type), or none.
    void setKeyValue(const QVariant& key);
    // A field of the row chosen; invalid when none is.
    QVariant listValue(const QString& field) const;

private:
    widgets::QueryTableModel* m_rows = nullptr;
    QString m_keyField;
};

} // namespace zepra::reports::balance_sheet
