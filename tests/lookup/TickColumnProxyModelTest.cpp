/*
 * Checks the proxy that adds a checkable tick column over a QueryTableModel's copied rows. The
 * fixture loads produto rows, with the sel column, into m_rows. m_ticks keeps one tick per row,
 * starting from the source value. Clicks, invert, tick-all and untick-all change those ticks
 * without touching the source model or the table. A model tester watches every change the test
 * makes.
 */
#include "lookup/TickColumnProxyModel.h"

#include "LookupTestSupport.h"
#include "ModelTesterLog.h"
#include "platform/db/Query.h"
#include "platform/widgets/QueryTableModel.h"

using namespace zepra;
using lookup::TickColumnProxyModel;

namespace {

class TickColumnProxyModelTest : public test::LookupFixture {
protected:
    // Each load reopens the query and replaces the copied rows, which resets the proxy's ticks
    // from sel.
    void load(const QString& condition)
    {
        m_query.setSql(
            QStringLiteral("select sel, codigo, nome from produto where %1 order by codigo")
                .arg(condition));
        m_query.open();
        m_rows.load(m_query);
    }
    QList<int> ticks() const
    {
        QList<int> values;
        for (int row = 0; row < m_ticks.rowCount(); ++row)
            values << m_ticks.tick(row);
        return values;
    }

    db::Query m_query;
    widgets::QueryTableModel m_rows;
    TickColumnProxyModel m_ticks;
};

TEST_F(TickColumnProxyModelTest, TicksLiveInTheProxyAndPassTheModelTester)
{
    exec(QStringLiteral("update produto set sel = 1 where codigo = 2"));
    m_ticks.setSourceModel(&m_rows);
    // The tester is attached before the tick column is set and the rows are loaded, so it checks
    // every signal those changes send.
    test::ModelTesterLog tester(&m_ticks);
    m_ticks.setTickColumn(0);
    load(QStringLiteral("codigo <= 3"));

    EXPECT_EQ(ticks(), (QList<int>{0, 1, 0})); // as the source holds them
    EXPECT_TRUE(m_ticks.flags(m_ticks.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m_ticks.flags(m_ticks.index(0, 1)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(m_ticks.data(m_ticks.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_FALSE(m_ticks.data(m_ticks.index(1, 0), Qt::DisplayRole).isValid()); // a box, no text
    EXPECT_EQ(m_ticks.headerData(0, Qt::Horizontal).toString(), QString());
    EXPECT_EQ(m_ticks.headerData(2, Qt::Horizontal).toString(), QStringLiteral("nome"));

    // What a click on the box does.
    EXPECT_TRUE(m_ticks.setData(m_ticks.index(2, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_FALSE(m_ticks.setData(m_ticks.index(2, 1), 9, Qt::EditRole)); // read-only
    EXPECT_EQ(ticks(), (QList<int>{0, 1, 1}));
    m_ticks.invertTicks();
    EXPECT_EQ(ticks(), (QList<int>{1, 0, 0}));
    m_ticks.tickAll();
    EXPECT_EQ(ticks(), (QList<int>{1, 1, 1}));
    m_ticks.untickAll();
    EXPECT_EQ(ticks(), (QList<int>{0, 0, 0}));
    m_ticks.setTick(0, 7);
    m_ticks.invertTicks(); // anything but 0 counts as ticked
    EXPECT_EQ(ticks(), (QList<int>{0, 1, 1}));

    // Neither the copied rows nor the table changed.
    EXPECT_EQ(m_rows.value(0, 0).toInt(), 0);
    EXPECT_EQ(
        scalar(QStringLiteral("select string_agg(sel::text, ',' order by codigo) from produto "
                              "where codigo <= 3")),
        QStringLiteral("0,1,0"));

    // New rows drop every tick.
    load(QStringLiteral("codigo between 2 and 4"));
    // Codes 2 to 4 hold sel 1, 0, 0 in the table, so the earlier ticks are gone and the source
    // values are back.
    EXPECT_EQ(ticks(), (QList<int>{1, 0, 0}));
    // -1 turns the tick column off, so no column is checkable.
    m_ticks.setTickColumn(-1);
    EXPECT_FALSE(m_ticks.flags(m_ticks.index(0, 0)) & Qt::ItemIsUserCheckable);
    // Clearing leaves no rows, and tickAll on them must give the tester nothing to complain about.
    m_rows.clear();
    m_ticks.tickAll(); // nothing to tick
    EXPECT_TRUE(tester.complaints.isEmpty())
        << tester.complaints.join(QLatin1Char('\n')).toStdString();
}

} // namespace
