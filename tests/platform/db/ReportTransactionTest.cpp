#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace zepra::db;
using zepra::test::TestDatabase;
using zepra::test::execOn;
using zepra::test::scalarOn;

namespace {

struct ConnCloser {
    void operator()(PGconn* c) const { PQfinish(c); }
};
using Conn = std::unique_ptr<PGconn, ConnCloser>;

// The library on the host's session: the report's statements run on the
// connection the host opened, with whatever the host set on it.
class ReportTransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
        m_host.reset(m_testDb->connect());
        m_db = std::make_unique<Database>(QStringLiteral("Data_Base"));
        m_db->adopt(m_host.get());
    }
    void TearDown() override
    {
        if (m_db)
            m_db->release();
    }

    QString hostSetting(const char* name) const
    {
        return scalarOn(m_host.get(), QStringLiteral("select current_setting('%1')").arg(QLatin1String(name)));
    }

    // The setting as a report statement sees it.
    static QString reportSetting(const char* name)
    {
        Query q;
        q.setSql(QStringLiteral("select current_setting(:name) as v"));
        q.setText(QStringLiteral("name"), QLatin1String(name));
        q.open();
        return q.field(QStringLiteral("v")).asString();
    }

    std::unique_ptr<TestDatabase> m_testDb;
    Conn m_host;
    std::unique_ptr<Database> m_db;
};

TEST_F(ReportTransactionTest, StatementsRunWithoutJitAndTheHostsSessionSettingSurvives)
{
    execOn(m_host.get(), QStringLiteral("set jit = on; set work_mem = '7MB'"));
    {
        const ReportTransaction transaction;
        EXPECT_EQ(reportSetting("jit"), QStringLiteral("off"));
        EXPECT_EQ(reportSetting("work_mem"), QStringLiteral("7MB"));
    }
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_IDLE);
    EXPECT_EQ(hostSetting("jit"), QStringLiteral("on"));
    EXPECT_EQ(hostSetting("work_mem"), QStringLiteral("7MB"));
}

TEST_F(ReportTransactionTest, InTheHostsTransactionASavepointKeepsItsSettingsAndRows)
{
    execOn(m_host.get(), QStringLiteral("begin; set local jit = on;"
                                        "create temporary table host_rows (n integer);"
                                        "insert into host_rows values (1)"));
    {
        const ReportTransaction transaction;
        EXPECT_EQ(reportSetting("jit"), QStringLiteral("off"));
        Query failing;
        failing.setSql(QStringLiteral("select 1 / 0 as x"));
        EXPECT_THROW(failing.open(), DbError);
    }
    // The failed statement did not abort the host's transaction, and its own
    // work is still there to commit.
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_INTRANS);
    EXPECT_EQ(hostSetting("jit"), QStringLiteral("on"));
    EXPECT_EQ(scalarOn(m_host.get(), QStringLiteral("select count(*) from host_rows")), QStringLiteral("1"));
    execOn(m_host.get(), QStringLiteral("commit"));
    EXPECT_EQ(scalarOn(m_host.get(), QStringLiteral("select count(*) from host_rows")), QStringLiteral("1"));
}

TEST_F(ReportTransactionTest, AFailedStatementInItsOwnTransactionLeavesTheSessionIdle)
{
    {
        const ReportTransaction transaction;
        Query failing;
        failing.setSql(QStringLiteral("select 1 / 0 as x"));
        EXPECT_THROW(failing.open(), DbError);
    }
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_IDLE);
    EXPECT_EQ(hostSetting("jit"), QStringLiteral("on"));
}

TEST_F(ReportTransactionTest, AHostTransactionThatHasFailedIsLeftToTheHost)
{
    execOn(m_host.get(), QStringLiteral("begin"));
    PQclear(PQexec(m_host.get(), "select 1 / 0"));
    ASSERT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_INERROR);
    {
        const ReportTransaction transaction;
        Query q;
        q.setSql(QStringLiteral("select 1 as x"));
        EXPECT_THROW(q.open(), DbError);
    }
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_INERROR);
    execOn(m_host.get(), QStringLiteral("rollback"));
}

} // namespace
