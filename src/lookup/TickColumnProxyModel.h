#pragma once

#include <QHash>
#include <QIdentityProxyModel>
#include <QMetaObject>

namespace zepra::lookup {

// A read-only table with one of its columns turned into a check box. Each
// row's tick starts as the source's value in that column (1 is ticked; any
// other value, null included, is not) and every change is kept here: the
// source rows, and the database they were read from, never change. When the
// source is reset (new rows), every tick is dropped. The tick column has no
// title and shows only its box.
class TickColumnProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit TickColumnProxyModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;

    // -1: no tick column.
    void setTickColumn(int column);
    int tickColumn() const { return m_tickColumn; }

    // The row's value in the tick column: 1 ticked, 0 not, or whatever other
    // number the source holds until the row is ticked or cleared.
    int tick(int row) const;
    void setTick(int row, int value);

    void tickAll();
    void untickAll();
    // 0 where the value is not 0, 1 where it is.
    void invertTicks();

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    bool isTickCell(const QModelIndex& index) const;
    template <class F> void setEveryTick(F valueFor);

    int m_tickColumn = -1;
    QHash<int, int> m_changed; // row -> tick set here
    QMetaObject::Connection m_sourceReset;
};

} // namespace zepra::lookup
