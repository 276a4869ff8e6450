#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace zepra::db {
class Query;
}

namespace zepra::widgets {

// The rows of an open query as a read-only table for Qt's views: column
// titles are the result's field names, cells the values (numbers as decimal
// text read back as double for display and sorting, dates as QDate, nulls as
// an invalid QVariant). The model takes a copy of the rows on load(), so the
// query may be closed or reopened afterwards without the view noticing
// until the next load().
class QueryTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryTableModel(QObject* parent = nullptr);

    // Copies every row of the open query (its cursor position is kept).
    void load(const zepra::db::Query& query);
    void clear();

    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString& name) const; // case-insensitive, -1 if absent
    // The value as the database gave it (null: invalid QVariant).
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& field) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QStringList m_fields;
    QVector<QVector<QVariant>> m_rows;
};

} // namespace zepra::widgets
