/*
 * Copies the result of a db::Query into memory so Qt views read rows without touching the query
 * again. load walks every record once, clear empties both the field names and the rows, and the
 * value methods answer by position or by field name, with an invalid QVariant for anything out of
 * range.
 */
#include "QueryTableModel.h"

#include "platform/db/Query.h"

namespace zepra::widgets {

QueryTableModel::QueryTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void QueryTableModel::load(const db::Query& query)
{
    // Everything between begin and end reset counts as one reset, so attached views drop their old
    // rows and indexes at once.
    beginResetModel();
    m_fields = query.fieldNames();
    m_rows.clear();
    if (query.isActive()) {
        // Fields read the query's current row, so walk a copy of the
        // position and put it back.
        auto& q = const_cast<db::Query&>(query);
        const int keep = q.recNo();
        m_rows.reserve(q.recordCount());
        for (q.first(); !q.eof(); q.next()) {
            QVector<QVariant> row;
            row.reserve(m_fields.size());
            for (int c = 0; c < m_fields.size(); ++c)
                row.append(q.field(c).value());
            m_rows.append(std::move(row));
        }
        q.setRecNo(keep);
    }
    endResetModel();
}

void QueryTableModel::clear()
{
    beginResetModel();
    m_fields.clear();
    m_rows.clear();
    endResetModel();
}

int QueryTableModel::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        // Field names match without regard to case; the first match wins when two names differ
        // only by case.
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant QueryTableModel::value(int row, int column) const
{
    // Covers a name fieldIndex did not find: its -1 falls below zero here and gives an invalid
    // value.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_fields.size())
        return {};
    return m_rows.at(row).at(column);
}

QVariant QueryTableModel::value(int row, const QString& field) const
{
    return value(row, fieldIndex(field));
}

int QueryTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no item has children, so any valid parent has zero rows and columns.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int QueryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant QueryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return value(index.row(), index.column());
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_fields.size() ? QVariant(m_fields.at(section)) : QVariant();
    // Rows are titled by their 1-based number.
    return section + 1;
}

} // namespace zepra::widgets
