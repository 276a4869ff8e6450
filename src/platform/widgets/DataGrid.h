#pragma once

#include "QueryTableModel.h"

#include <QString>
#include <QTableView>

namespace zepra::db {
class Query;
}

namespace zepra::widgets {

class DataGrid;

// One column of a data grid, as the grid's title-click event hands it over.
struct DataGridColumn {
    DataGrid* grid = nullptr;
    int index = -1;

    // The name of the query field the column shows, as the query reports it.
    QString fieldName() const;
};

// A grid over the rows of a query: the query is the window's (the grid
// never opens, closes or owns it) and the grid shows a copy of its rows,
// taken again by refresh() after the window reopens the query. It has a
// selected column, which follows the current cell and survives a refresh,
// and it reports a click on a column title.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    db::Query* query() const { return m_query; }
    // Shows the query's rows now (none while it is closed).
    void setQuery(db::Query* query);
    void refresh();

    const QueryTableModel& rows() const { return m_model; }

    // One grid column per field of the query.
    int fieldCount() const { return m_model.columnCount(); }

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int column);

    DataGridColumn column(int index) const { return {const_cast<DataGrid*>(this), index}; }

Q_SIGNALS:
    void titleClick(const zepra::widgets::DataGridColumn& column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void showSelectedColumn();

    QueryTableModel m_model;
    db::Query* m_query = nullptr;
    int m_selectedIndex = 0;
};

} // namespace zepra::widgets
