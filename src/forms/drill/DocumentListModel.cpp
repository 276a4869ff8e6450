/*
 * Holds the DocumentList by value and shows its lines as rows and the entries of documentColumns()
 * as columns; each cell text, alignment, heading and sort comparison comes from the column's entry
 * in that table. sort reorders m_list.lines itself, so list() returns the rows in the order the
 * view shows them. It also remaps persistent indexes, so selections follow their rows.
 */
#include "DocumentListModel.h"

#include <algorithm>
#include <numeric>

namespace zepra::forms {

DocumentListModel::DocumentListModel(DocumentList list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(std::move(list))
{
}

int DocumentListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root index has children.
    return parent.isValid() ? 0 : int(m_list.lines.size());
}

int DocumentListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DocumentColumn::Count;
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes past the current line count, such as ones taken before the rows changed.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (index.column() < 0 || index.column() >= DocumentColumn::Count)
        return {};
    const DocumentLine& line = m_list.lines.at(index.row());
    const DocumentColumn& column = documentColumns()[index.column()];
    switch (role) {
    case Qt::TextAlignmentRole:
        // The column's horizontal alignment combined with vertical centering.
        return QVariant::fromValue(Qt::AlignVCenter | column.alignment);
    case Qt::ToolTipRole:
        // Which branch of the statement read the document.
        return column.index == Kind ? QVariant(line.branch) : QVariant();
    case Qt::DisplayRole:
        return column.text(line);
    }
    return {};
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and any role other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= DocumentColumn::Count)
        return {};
    return documentColumns()[section].heading();
}

void DocumentListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= DocumentColumn::Count)
        return;
    const auto compare = documentColumns()[column].compare;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The new order as old row numbers, so that selections follow their rows.
    QList<int> byOldRow(m_list.lines.size());
    std::iota(byOldRow.begin(), byOldRow.end(), 0);
    // stable_sort keeps tied rows in their previous order; descending flips the test to c > 0
    // rather than reversing the result, so ties keep their order there too.
    std::stable_sort(byOldRow.begin(), byOldRow.end(), [&](int a, int b) {
        const auto c = compare(m_list.lines.at(a), m_list.lines.at(b));
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    QList<DocumentLine> sorted;
    sorted.reserve(byOldRow.size());
    QList<int> newRowOf(byOldRow.size());
    for (int row = 0; row < byOldRow.size(); ++row) {
        sorted.append(m_list.lines.at(byOldRow.at(row)));
        newRowOf[byOldRow.at(row)] = row;
    }
    m_list.lines = std::move(sorted);
    // Persistent indexes still carry their old row numbers here; each one is moved to its new row
    // in the same column before layoutChanged is sent.
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newRowOf.at(index.row()), index.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace zepra::forms
