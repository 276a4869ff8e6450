#pragma once

#include "DocumentList.h"

#include <QAbstractTableModel>

namespace zepra::forms {

// The rows of a document list for a table view: kind, number, date,
// company, party and amount, amounts and dates as the reports print them.
// Sorting orders by the values themselves (dates as dates, amounts exactly),
// keeping rows that tie in their previous order.
class DocumentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Kind, Number, Date, Company, Party, Amount, ColumnCount };

    explicit DocumentListModel(DocumentList list, QObject* parent = nullptr);

    const DocumentList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // An amount as the reports print it: "1.234,56", "-0,50".
    static QString amountText(const report::Decimal& amount);

private:
    DocumentList m_list;
};

} // namespace zepra::forms
