// Waiting for a statement through an installed waiter: the query hands the
// wait over and reads the result afterwards, a cancel ends the statement on
// the server with its own error type, and nothing else may use the
// connection while a statement is in flight.

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementWait.h"

#include "DatabaseTest.h"
#include "Patience.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QElapsedTimer>

#include <functional>

using namespace zepra::db;

namespace {

// Polls the statement until it is answered, running `meanwhile` once first.
class PollingWaiter : public StatementWaiter {
public:
    explicit PollingWaiter(std::function<void(PendingStatement&)> meanwhile = {})
        : m_meanwhile(std::move(meanwhile))
    {
    }
    void awaitResult(PendingStatement& statement) noexcept override
    {
        ++waits;
        socketValid = statement.socket() >= 0;
        if (m_meanwhile)
            m_meanwhile(statement);
        while (!statement.readAvailable()) {
        }
    }
    int waits = 0;
    bool socketValid = false;

private:
    std::function<void(PendingStatement&)> m_meanwhile;
};

class StatementWaitTest : public zepra::test::DatabaseTest {};

TEST_F(StatementWaitTest, TheInstalledWaiterWaitsAndTheQueryReadsTheResultAfterwards)
{
    PollingWaiter waiter;
    Query query;
    query.setSql(QStringLiteral("select n, n * 2 as doubled from generate_series(1, 3) n where n >= :least"));
    query.setInteger(QStringLiteral("least"), 2);
    {
        const ScopedStatementWaiter installed(waiter);
        EXPECT_EQ(ScopedStatementWaiter::current(), &waiter);
        query.open();
    }
    EXPECT_EQ(ScopedStatementWaiter::current(), nullptr);
    EXPECT_EQ(waiter.waits, 1);
    EXPECT_TRUE(waiter.socketValid);
    ASSERT_EQ(query.recordCount(), 2);
    EXPECT_EQ(query.field(QStringLiteral("doubled")).asInteger(), 4);

    // Uninstalled: the query blocks in libpq, and the waiter hears nothing.
    query.open();
    EXPECT_EQ(waiter.waits, 1);
    EXPECT_EQ(query.recordCount(), 2);
}

TEST_F(StatementWaitTest, ACancelEndsTheStatementOnTheServerAndTheConnectionStaysUsable)
{
    // A cancel that reaches the server before the statement does finds
    // nothing to cancel: the statement is seen running first.
    const int backend = PQbackendPID(m_db->handle());
    bool delivered = false;
    PollingWaiter waiter([&](PendingStatement& statement) {
        QElapsedTimer running;
        running.start();
        while (m_testDb->scalar(QStringLiteral("select state from pg_stat_activity where pid = %1").arg(backend))
                   != QLatin1String("active")
               && running.elapsed() < zepra::test::kPatienceMs) {
        }
        delivered = statement.requestCancel();
    });
    // Only the cancel ends it with an error: left alone, it completes.
    Query slow;
    slow.setSql(QStringLiteral("select pg_sleep(60)"));
    {
        const ScopedStatementWaiter installed(waiter);
        try {
            slow.open();
            FAIL() << "the statement was not cancelled";
        } catch (const StatementCancelled& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("57014"));
            EXPECT_NE(dynamic_cast<const ServerError*>(&e), nullptr);
        }
    }
    EXPECT_TRUE(delivered);
    EXPECT_FALSE(slow.isActive());

    Query next;
    next.setSql(QStringLiteral("select 1 as one"));
    next.open();
    EXPECT_EQ(next.field(QStringLiteral("one")).asInteger(), 1);
}

TEST_F(StatementWaitTest, NoOtherStatementMayUseTheConnectionWhileOneIsInFlight)
{
    QString refusal;
    PollingWaiter waiter([&](PendingStatement&) {
        Query intruder;
        intruder.setSql(QStringLiteral("select 2"));
        try {
            intruder.open();
        } catch (const UsageError& e) {
            refusal = e.message();
        }
    });
    Query first;
    first.setSql(QStringLiteral("select 1 as one from pg_sleep(0.2)"));
    {
        const ScopedStatementWaiter installed(waiter);
        first.open();
    }
    EXPECT_TRUE(refusal.contains(QStringLiteral("Another statement is still running"))) << refusal.toStdString();
    // The statement in flight was not disturbed.
    EXPECT_EQ(first.field(QStringLiteral("one")).asInteger(), 1);
}

} // namespace
