/*
 * Keeps a tick per row over a source that is never written. tick reads m_changed first and falls
 * back to the source's value in the tick column. setTick and the bulk methods write only m_changed
 * and announce dataChanged. data, flags and setData present the column as a user-checkable cell
 * with no text, so views toggle it through setData. m_changed is keyed by row number, so it is
 * cleared whenever the rows may change: on a new source, on a source reset, or on a new tick
 * column.
 */
#include "TickColumnProxyModel.h"

namespace zepra::lookup {

TickColumnProxyModel::TickColumnProxyModel(QObject* parent)
    : QIdentityProxyModel(parent)
{
}

void TickColumnProxyModel::setSourceModel(QAbstractItemModel* source)
{
    // Drops the reset hook of the previous source first, so that source's later resets no longer
    // clear ticks here.
    disconnect(m_sourceReset);
    QIdentityProxyModel::setSourceModel(source);
    m_changed.clear();
    if (source) {
        // New rows: the ticks belonged to the old ones.
        m_sourceReset = connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                [this] { m_changed.clear(); });
    }
}

void TickColumnProxyModel::setTickColumn(int column)
{
    if (column == m_tickColumn)
        return;
    // Uses a reset rather than dataChanged, because the flags and data of a whole column change at
    // once.
    beginResetModel();
    m_tickColumn = column;
    m_changed.clear();
    endResetModel();
}

bool TickColumnProxyModel::isTickCell(const QModelIndex& index) const
{
    // The model check stops indexes of the source, or of any other model, from being taken as tick
    // cells.
    return index.isValid() && m_tickColumn >= 0 && index.column() == m_tickColumn &&
           index.model() == this;
}

int TickColumnProxyModel::tick(int row) const
{
    if (m_tickColumn < 0 || row < 0 || row >= rowCount())
        return 0;
    const auto it = m_changed.constFind(row);
    if (it != m_changed.constEnd())
        return *it;
    // A null or non-numeric source value gives 0 through toInt.
    return QIdentityProxyModel::data(index(row, m_tickColumn), Qt::EditRole).toInt();
}

void TickColumnProxyModel::setTick(int row, int value)
{
    if (m_tickColumn < 0 || row < 0 || row >= rowCount())
        return;
    // Any value is kept, not only 0 and 1.
    m_changed.insert(row, value);
    const QModelIndex cell = index(row, m_tickColumn);
    Q_EMIT dataChanged(cell, cell, {Qt::CheckStateRole, Qt::EditRole});
}

template <class F> void TickColumnProxyModel::setEveryTick(F valueFor)
{
    const int rows = rowCount();
    if (m_tickColumn < 0 || rows == 0)
        return;
    // valueFor sees the current tick; for example, invertTicks turns a source value of 2 into 0.
    // One dataChanged covers the whole column.
    for (int row = 0; row < rows; ++row)
        m_changed.insert(row, valueFor(tick(row)));
    Q_EMIT dataChanged(index(0, m_tickColumn), index(rows - 1, m_tickColumn),
                       {Qt::CheckStateRole, Qt::EditRole});
}

void TickColumnProxyModel::tickAll()
{
    setEveryTick([](int) { return 1; });
}

void TickColumnProxyModel::untickAll()
{
    setEveryTick([](int) { return 0; });
}

void TickColumnProxyModel::invertTicks()
{
    setEveryTick([](int value) { return value != 0 ? 0 : 1; });
}

Qt::ItemFlags TickColumnProxyModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags base = QIdentityProxyModel::flags(index);
    return isTickCell(index) ? base | Qt::ItemIsUserCheckable : base;
}

QVariant TickColumnProxyModel::data(const QModelIndex& index, int role) const
{
    if (!isTickCell(index))
        return QIdentityProxyModel::data(index, role);
    switch (role) {
    case Qt::CheckStateRole:
        // Only exactly 1 shows as checked. A source value such as 2 shows unchecked, while tick
        // still returns 2.
        return tick(index.row()) == 1 ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return tick(index.row());
    case Qt::DisplayRole:
        return {};
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

bool TickColumnProxyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isTickCell(index))
        return false;
    if (role == Qt::CheckStateRole)
        setTick(index.row(), value.toInt() == Qt::Checked ? 1 : 0);
    else if (role == Qt::EditRole)
        setTick(index.row(), value.toInt());
    else
        return false;
    return true;
}

QVariant TickColumnProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == m_tickColumn && role == Qt::DisplayRole)
        return QString();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

} // namespace zepra::lookup
