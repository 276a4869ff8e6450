#pragma once

#include <QTableView>

namespace zepra::widgets {

// The table view inside the library's editing grids (check-box columns,
// cells drawn by the window). Enter belongs to it in single windows, which
// therefore leave that key alone when one of these has the focus.
class GridView : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
};

} // namespace zepra::widgets
