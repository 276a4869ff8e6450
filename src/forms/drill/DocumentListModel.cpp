#include "DocumentListModel.h"

#include "platform/report/DisplayFormat.h"
#include "platform/report/FormatSettings.h"

#include <algorithm>
#include <compare>
#include <numeric>

namespace zepra::forms {

namespace {

std::weak_ordering compareText(const QString& a, const QString& b)
{
    const int c = QString::localeAwareCompare(a, b);
    return c < 0 ? std::weak_ordering::less
                 : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

// Numbers typed as text (document numbers, company codes) order as numbers
// when both are; otherwise as text.
std::weak_ordering compareNumberText(const QString& a, const QString& b)
{
    const auto x = report::Decimal::parse(a);
    const auto y = report::Decimal::parse(b);
    if (x && y)
        return *x <=> *y;
    return compareText(a, b);
}

std::weak_ordering compareBy(int column, const DocumentLine& a, const DocumentLine& b)
{
    switch (column) {
    case DocumentListModel::Kind:
        return compareText(a.kind, b.kind);
    case DocumentListModel::Number:
        return compareNumberText(a.number, b.number);
    case DocumentListModel::Date:
        return a.date.toJulianDay() <=> b.date.toJulianDay(); // invalid dates first
    case DocumentListModel::Company:
        return compareNumberText(a.company, b.company);
    case DocumentListModel::Party:
        return compareText(a.party, b.party);
    case DocumentListModel::Amount:
        return a.amount <=> b.amount;
    }
    return std::weak_ordering::equivalent;
}

} // namespace

DocumentListModel::DocumentListModel(DocumentList list, QObject* parent)
    : QAbstractTableModel(parent)
    , m_list(std::move(list))
{
}

int DocumentListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_list.lines.size());
}

int DocumentListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString DocumentListModel::amountText(const report::Decimal& amount)
{
    static const report::FormatSettings settings = report::FormatSettings::brazilian();
    return report::DisplayFormat(QStringLiteral("##,#0.00"))
        .format(QVariant::fromValue(amount), settings);
}

QVariant DocumentListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DocumentLine& line = m_list.lines.at(index.row());
    if (role == Qt::TextAlignmentRole) {
        const bool right = index.column() == Amount || index.column() == Number
                           || index.column() == Company;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role == Qt::ToolTipRole && index.column() == Kind)
        return line.branch;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Kind:
        return line.kind;
    case Number:
        return line.number;
    case Date:
        return documentDateText(line);
    case Company:
        return line.company;
    case Party:
        return line.party;
    case Amount:
        return amountText(line.amount);
    }
    return {};
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return documentColumnTitles().value(section);
}

void DocumentListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The new order as old row numbers, so that selections follow their rows.
    QList<int> byOldRow(m_list.lines.size());
    std::iota(byOldRow.begin(), byOldRow.end(), 0);
    std::stable_sort(byOldRow.begin(), byOldRow.end(), [&](int a, int b) {
        const auto c = compareBy(column, m_list.lines.at(a), m_list.lines.at(b));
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
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from)
        to.append(this->index(newRowOf.at(index.row()), index.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace zepra::forms
