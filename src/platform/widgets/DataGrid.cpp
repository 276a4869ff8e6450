/*
 * Keeps the grid's model in step with the window's query and tracks a selected column, which
 * refresh and setSelectedIndex reapply as the current cell.
 */
#include "DataGrid.h"

#include "platform/db/Query.h"

#include <QHeaderView>

namespace zepra::widgets {

QString DataGridColumn::fieldName() const
{
    // A column without a grid, or with an index past the fields, gives an empty name.
    return grid ? grid->rows().fieldNames().value(index) : QString();
}

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent)
{
    setModel(&m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logicalIndex) { Q_EMIT titleClick(column(logicalIndex)); });
}

void DataGrid::setQuery(db::Query* query)
{
    m_query = query;
    refresh();
}

void DataGrid::refresh()
{
    if (m_query && m_query->isActive())
        m_model.load(*m_query);
    else
        m_model.clear();
    // Reloading resets the model and loses the current cell, so the selected column is put back
    // afterwards.
    showSelectedColumn();
}

void DataGrid::setSelectedIndex(int column)
{
    m_selectedIndex = column;
    showSelectedColumn();
}

void DataGrid::showSelectedColumn()
{
    if (m_model.rowCount() == 0 || m_selectedIndex < 0 || m_selectedIndex >= m_model.columnCount())
        return;
    // Keeps the current row when there is one; otherwise it starts at the first row.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(m_model.index(row, m_selectedIndex));
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_selectedIndex = current.column();
}

} // namespace zepra::widgets
