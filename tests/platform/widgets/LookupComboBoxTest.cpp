/*
 * Tests a lookup combo box bound to a QueryTableModel that the fixture fills from a query on a
 * test server. load reruns the query and copies its rows into m_rows, and a combo bound to m_rows
 * follows each reload. The tests check that the combo shows the list column, picks rows by key and
 * drops its choice on a reload.
 */
#include "platform/widgets/LookupComboBox.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/widgets/QueryTableModel.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace zepra;

namespace {

class LookupComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<test::TestDatabase>();
        m_database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        m_database->setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    }

    // Codes come back as numerics, as the company list's do.
    void load(int rows)
    {
        // Closes the query before new SQL is set, so load can be called again on the same query
        // object within one test.
        m_query.close();
        // g::numeric makes CODIGO a numeric column, so key matching is tested against numerics;
        // load(3) gives codes 1..3 with lista "(1)" to "(3)".
        m_query.setSql(QStringLiteral("select g::numeric as \"CODIGO\", 'nome ' || g as nome, "
                                      "'(' || g || ')' as lista "
                                      "from generate_series(1, %1) g order by g")
                           .arg(rows));
        m_query.open();
        m_rows.load(m_query);
    }

    std::unique_ptr<test::TestDatabase> m_testDb;
    std::unique_ptr<db::Database> m_database;
    db::Query m_query;
    widgets::QueryTableModel m_rows;
};

TEST_F(LookupComboBoxTest, ShowsTheListFieldAndFollowsReloadsWithNothingChosen)
{
    widgets::LookupComboBox combo;
    // Set up before the rows exist: the list field is found once they do.
    combo.setListSource(&m_rows, QStringLiteral("codigo"), QStringLiteral("LISTA"));
    load(3);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("(2)"));
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_FALSE(combo.keyValue().isValid());
    EXPECT_FALSE(combo.listValue(QStringLiteral("nome")).isValid());

    combo.setCurrentIndex(1);
    // After a reload the choice is dropped: the index goes back to -1 even though a row 1 still
    // exists.
    load(4);
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(LookupComboBoxTest, ChoosesTheRowByKeyComparingNumbersByValue)
{
    load(3);
    widgets::LookupComboBox combo;
    combo.setListSource(&m_rows, QStringLiteral("CODIGO"), QStringLiteral("lista"));

    struct Case {
        const char* name;
        QVariant key;
        int row;
    };
    const Case cases[] = {
        {"integer", QVariant(2), 1},
        {"double", QVariant(3.0), 2},
        {"text of a number", QVariant(QStringLiteral("1")), 0},
        {"no such key", QVariant(7), -1},
        {"invalid", QVariant(), -1},
        {"null number", QVariant(QMetaType::fromType<double>()), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on row 0, so a key that matches nothing must clear the choice rather
        // than leave the earlier row selected.
        combo.setCurrentIndex(0);
        combo.setKeyValue(c.key);
        EXPECT_EQ(combo.currentIndex(), c.row);
        if (c.row < 0)
            continue;
        // Codes run 1..3, so row r holds key r+1 and nome "nome r+1"; for example, key 3.0 picks
        // row 2, with key 3 and "nome 3".
        EXPECT_EQ(combo.keyValue().toInt(), c.row + 1);
        EXPECT_EQ(combo.listValue(QStringLiteral("NOME")).toString(),
                  QStringLiteral("nome %1").arg(c.row + 1));
    }
}

} // namespace
