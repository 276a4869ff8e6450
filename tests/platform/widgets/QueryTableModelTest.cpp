/*
 * Checks that QueryTableModel::load copies every row and column of an open query with their types,
 * and that the copy outlives the query. The model runs under QAbstractItemModelTester, which
 * reports any breach of the model contract as a warning while load fills it.
 */
#include "platform/widgets/QueryTableModel.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

using namespace zepra;

namespace {

TEST(QueryTableModel, CopiesRowsTypedAndPassesTheModelTester)
{
    ZEPRA_REQUIRE_SERVER();
    test::TestDatabase testDb;
    db::Database database(QStringLiteral("Data_Base"));
    database.setParams({QStringLiteral("SERVER NAME=%1").arg(testDb.conninfo())});
    db::Query q;
    q.setSql(QStringLiteral("select g as \"CODIGO\", 'n' || g as nome, g * 1.5 as valor, "
                            "date '2026-01-31' + g as data, case when g = 2 then null end as vazio "
                            "from generate_series(1, 3) g order by g"));
    q.open();
    // Moves the query off its first row, so the test can show that load leaves the query's
    // position where it was.
    q.setRecNo(2);

    widgets::QueryTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.load(q);

    EXPECT_EQ(q.recNo(), 2); // the query's position is kept
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("CODIGO"));
    EXPECT_EQ(model.fieldIndex(QStringLiteral("codigo")), 0);
    EXPECT_EQ(model.value(1, QStringLiteral("NOME")).toString(), QStringLiteral("n2"));
    EXPECT_DOUBLE_EQ(model.value(2, QStringLiteral("valor")).toDouble(), 4.5);
    // date '2026-01-31' + g with g = 1 gives 2026-02-01, which shows that dates arrive as QDate.
    EXPECT_EQ(model.value(0, QStringLiteral("data")).toDate(), QDate(2026, 2, 1));
    // Row 1's vazio is SQL null and comes back as an invalid QVariant; row 5 lies past the three
    // rows and is also invalid.
    EXPECT_FALSE(model.value(1, QStringLiteral("vazio")).isValid());
    EXPECT_FALSE(model.value(5, 0).isValid());

    q.close();
    EXPECT_EQ(model.rowCount(), 3); // a copy: closing the query changes nothing
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
