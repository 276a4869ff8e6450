#pragma once

#include "DocumentColumns.h"
#include "DocumentList.h"

#include <QAbstractTableModel>

namespace zepra::forms {

// The rows of a document list for a table view, in the columns of
// documentColumns(): kind, number, date, company, party and amount, amounts
// and dates as the reports print them. Sorting orders by the values
// themselves (dates as dates, amounts exactly), keeping rows that tie in
// their previous order.
class DocumentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns by position: DocumentListModel::Amount...
    using enum DocumentColumn::Index;

    explicit DocumentListModel(DocumentList list, QObject* parent = nullptr);

    const DocumentList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    DocumentList m_list;
};

} // namespace zepra::forms
