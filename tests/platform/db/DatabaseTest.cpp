/*
 * Tests the alias registry and the connections of Database. Aliases are registered without regard
 * to case, and a parameter list is read by name. A connection can be adopted from a libpq handle
 * the test owns, or made by the Database itself, which then runs its after-connect hook. Attached
 * datasets are closed from the last one attached. The DatabaseTest fixture needs a running server
 * and builds a TestDatabase, whose conninfo feeds the own-login parameters. A Query built without
 * an alias reaches the Database registered as Data_Base, which each test builds on its stack.
 */
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace zepra::db;
using zepra::test::TestDatabase;

namespace {

// unique_ptr deleter, so the test's own libpq connection is finished when its Conn goes out of
// scope.
struct ConnCloser {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnCloser>;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server check comes first, so no TestDatabase is built without a server.
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
    }
    QStringList ownLoginParams() const
    {
        // SERVER NAME carries the libpq connection string; only the first = splits name from
        // value, as the A=b=c case shows, so the = signs inside conninfo survive.
        return {QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo()),
                QStringLiteral("DEFAULT COMPANY=1")};
    }
    std::unique_ptr<TestDatabase> m_testDb;
};

TEST(DatabaseRegistry, AliasesCompareWithoutCase)
{
    Database db(QStringLiteral("Data_Base"));
    EXPECT_EQ(Database::find(QStringLiteral("data_base")), &db);
    EXPECT_EQ(&Database::byAlias(QStringLiteral("DATA_BASE")), &db);
    // An alias that differs only in case is refused while the first Database lives.
    EXPECT_THROW(Database(QStringLiteral("data_BASE")), DbError);
    EXPECT_THROW(Database::byAlias(QStringLiteral("Other")), DbError);
}

TEST(DatabaseRegistry, QueryOnUnknownAliasFailsClearly)
{
    Query q(QStringLiteral("Nowhere"));
    q.setSql(QStringLiteral("select 1"));
    try {
        q.open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Nowhere")));
    }
}

TEST(DatabaseParams, FirstMatchingNameWinsWithoutCase)
{
    Database db(QStringLiteral("Data_Base"));
    // Names match without case and the first entry wins, so LANGUAGE=3 hides language=2. A value
    // is split off at the first =, and EMPTY= is a parameter with an empty value.
    db.setParams({QStringLiteral("LANGUAGE=3"), QStringLiteral("language=2"),
                  QStringLiteral("EMPTY="), QStringLiteral("A=b=c")});
    EXPECT_EQ(db.param(QStringLiteral("Language")), QStringLiteral("3"));
    EXPECT_TRUE(db.hasParam(QStringLiteral("empty")));
    EXPECT_EQ(db.param(QStringLiteral("EMPTY")), QString());
    EXPECT_EQ(db.param(QStringLiteral("a")), QStringLiteral("b=c"));
    EXPECT_FALSE(db.hasParam(QStringLiteral("missing")));
}

TEST_F(DatabaseTest, AdoptedConnectionSeesTheOwnersSession)
{
    Conn host(m_testDb->connect());
    // false keeps the setting for the whole session, so a query through the adopted handle can
    // read it back.
    zepra::test::execOn(host.get(), QStringLiteral("select set_config('zepra.marker', '42', false)"));

    Database db(QStringLiteral("Data_Base"));
    db.adopt(host.get());
    EXPECT_TRUE(db.isAdopted());
    {
        Query q;
        q.setSql(QStringLiteral("select current_setting('zepra.marker') as m"));
        q.open();
        EXPECT_EQ(q.field(QStringLiteral("M")).asString(), QStringLiteral("42"));
    }
    // The parameter list refuses changes while a handle is held.
    EXPECT_THROW(db.setParams({}), DbError);

    // release gives the handle back without finishing it: the host connection still answers.
    db.release();
    EXPECT_FALSE(db.isConnected());
    EXPECT_EQ(PQstatus(host.get()), CONNECTION_OK);
    EXPECT_EQ(zepra::test::scalarOn(host.get(), QStringLiteral("select 1")), QStringLiteral("1"));
}

TEST_F(DatabaseTest, DestroyingTheDatabaseNeverClosesAnAdoptedHandle)
{
    Conn host(m_testDb->connect());
    {
        Database db(QStringLiteral("Data_Base"));
        db.adopt(host.get());
        Query q;
        q.setSql(QStringLiteral("select 1 as x"));
        q.open();
        // One open query counts as one attached dataset.
        EXPECT_EQ(db.attachedCount(), 1u);
    }
    // The handle still answers after the Database is gone; host's deleter finishes it.
    EXPECT_EQ(zepra::test::scalarOn(host.get(), QStringLiteral("select 2")), QStringLiteral("2"));
}

TEST_F(DatabaseTest, OwnLoginRunsTheHookOncePerLogin)
{
    Database db(QStringLiteral("Data_Base"));
    db.setParams(ownLoginParams());
    int runs = 0;
    db.setAfterConnect([&](Database& d) {
        ++runs;
        Query q(d.alias());
        q.setSql(QStringLiteral("select set_config('zepra.after', 'yes', false)"));
        q.exec();
    });
    // Three queries share one login, so the hook runs once; close makes the next query log in
    // again and run it a second time.
    for (int i = 0; i < 3; ++i) {
        Query q;
        q.setSql(QStringLiteral("select current_setting('zepra.after') as a"));
        q.open();
        EXPECT_EQ(q.field(QStringLiteral("a")).asString(), QStringLiteral("yes"));
    }
    EXPECT_EQ(runs, 1);

    db.close();
    Query again;
    again.setSql(QStringLiteral("select 1"));
    again.open();
    EXPECT_EQ(runs, 2);
}

TEST_F(DatabaseTest, FailingHookFailsTheTriggeringQueryAndStaysLoggedIn)
{
    Database db(QStringLiteral("Data_Base"));
    db.setParams(ownLoginParams());
    int runs = 0;
    // The hook's statement fails, and that failure comes out of the first query's open.
    db.setAfterConnect([&](Database&) {
        ++runs;
        Query q;
        q.setSql(QStringLiteral("select zepra_no_such_function()"));
        q.exec();
    });
    Query first;
    first.setSql(QStringLiteral("select 1 as one"));
    EXPECT_THROW(first.open(), DbError);
    // The login itself stays, so the second query runs at once and the hook is not run again.
    EXPECT_TRUE(db.isConnected());

    Query second;
    second.setSql(QStringLiteral("select 1 as one"));
    second.open();
    EXPECT_EQ(second.field(QStringLiteral("one")).asInteger(), 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(DatabaseTest, ServerDownIsAClearErrorNotACrash)
{
    Database db(QStringLiteral("Data_Base"));
    // connect_timeout=2 limits how long the connection attempt may wait before the failure is
    // reported.
    db.setParams({QStringLiteral("SERVER NAME=host=/nonexistent/socket/dir dbname=x connect_timeout=2")});
    Query q;
    q.setSql(QStringLiteral("select 1"));
    try {
        q.open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Não foi possível conectar"))) << e.message().toStdString();
        EXPECT_EQ(e.sqlState(), QStringLiteral("08001"));
    }
    EXPECT_FALSE(db.isConnected());
}

TEST_F(DatabaseTest, ClosingDatasetsGoesFromTheLastAttached)
{
    struct Recorder : Dataset {
        Recorder(Database& db, std::vector<int>& log, int id) : m_db(db), m_log(log), m_id(id)
        {
            m_db.attach(this);
        }
        void close() override
        {
            m_log.push_back(m_id);
            m_db.detach(this);
        }
        Database& m_db;
        std::vector<int>& m_log;
        int m_id;
    };
    Database db(QStringLiteral("Data_Base"));
    std::vector<int> log;
    Recorder a(db, log, 1), b(db, log, 2), c(db, log, 3);
    db.closeDatasets();
    // Attached as 1, 2, 3, they are closed in reverse.
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(db.attachedCount(), 0u);
}

TEST_F(DatabaseTest, CloseDatasetsClosesOpenQueries)
{
    Conn host(m_testDb->connect());
    Database db(QStringLiteral("Data_Base"));
    db.adopt(host.get());
    Query a, b;
    a.setSql(QStringLiteral("select 1"));
    b.setSql(QStringLiteral("select 2"));
    a.open();
    b.open();
    // Both queries were open on the adopted handle; closeDatasets closes each of them.
    db.closeDatasets();
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
}

} // namespace
