#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDateTime>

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

    // The one value of a statement run on the alias's connection.
    static QString reportValue(const QString& sql, const QString& alias = QStringLiteral("Data_Base"))
    {
        Query q(alias);
        q.setSql(sql);
        q.open();
        return q.field(0).asString();
    }

    // A writer of the ERP's: commits on a connection of its own.
    void commitWrite(const QString& sql) const { m_testDb->exec(sql); }

    // The server's clock now, as the moment's type, read on the writer's
    // connection.
    QDateTime serverClock() const
    {
        return QDateTime::fromString(
            m_testDb->scalar(QStringLiteral("select to_char(clock_timestamp(), "
                                            "'YYYY-MM-DD\"T\"HH24:MI:SS.MSTZH:TZM')")),
            Qt::ISODateWithMs);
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

// Regression: the statements of one report each took a snapshot of their
// own (a plain BEGIN at READ COMMITTED), so a sale committed between two of
// them reached one figure and not the next.
TEST_F(ReportTransactionTest, AWriteCommittedBetweenTwoStatementsIsSeenByNoneOfThem)
{
    commitWrite(QStringLiteral("create table vendas (valor numeric)"));
    {
        const ReportTransaction transaction;
        EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas")), QStringLiteral("0"));
        commitWrite(QStringLiteral("insert into vendas values (100), (-100)"));
        EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas")), QStringLiteral("0"));
    }
    // The next report reads all of it.
    const ReportTransaction next;
    EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas")), QStringLiteral("2"));
}

// Repeatable read and read only for the report's own transaction alone: the
// host's session keeps its defaults, and nothing of the report writes.
TEST_F(ReportTransactionTest, OnlyTheReportsOwnTransactionIsRepeatableReadAndReadOnly)
{
    execOn(m_host.get(), QStringLiteral("set default_transaction_isolation = 'read committed';"
                                        "set default_transaction_read_only = off"));
    struct Case {
        const char* setting;
        const char* inReport;
        const char* onTheSession;
    };
    const Case cases[] = {
        {"transaction_isolation", "repeatable read", "read committed"},
        {"transaction_read_only", "on", "off"},
        {"default_transaction_isolation", "read committed", "read committed"},
    };
    {
        const ReportTransaction transaction;
        for (const Case& c : cases)
            EXPECT_EQ(reportSetting(c.setting), QLatin1String(c.inReport)) << c.setting;
        Query write;
        write.setSql(QStringLiteral("create table escrita (n integer)"));
        try {
            write.exec();
            ADD_FAILURE() << "the report's transaction wrote";
        } catch (const ServerError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("25006")) << e.message().toStdString(); // read-only transaction
        }
    }
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_IDLE);
    for (const Case& c : cases)
        EXPECT_EQ(hostSetting(c.setting), QLatin1String(c.onTheSession)) << c.setting;
}

TEST_F(ReportTransactionTest, TheMomentIsTheServersTimeOfTheSnapshot)
{
    const QDateTime before = serverClock();
    QDateTime moment;
    QString firstStatement;
    {
        const ReportTransaction transaction;
        moment = transaction.moment();
        firstStatement = reportValue(QStringLiteral("select to_char(transaction_timestamp(), "
                                                    "'YYYY-MM-DD\"T\"HH24:MI:SS.MSTZH:TZM')"));
    }
    const QDateTime after = serverClock();
    ASSERT_TRUE(moment.isValid());
    EXPECT_LE(before, moment);
    EXPECT_LE(moment, after);
    // Its own statement took the snapshot, right after the BEGIN.
    EXPECT_LE(QDateTime::fromString(firstStatement, Qt::ISODateWithMs), moment);
    // Printed as the reports print dates and times, in the server's offset.
    EXPECT_EQ(momentText(moment), moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    EXPECT_EQ(moment.offsetFromUtc(), before.offsetFromUtc());
}

// In the host's transaction the report reads what the host reads: the
// host's snapshot when it has one, whatever was committed since.
TEST_F(ReportTransactionTest, InTheHostsRepeatableReadTransactionTheReportReadsTheHostsSnapshot)
{
    commitWrite(QStringLiteral("create table vendas (valor numeric)"));
    execOn(m_host.get(), QStringLiteral("begin isolation level repeatable read"));
    const QString hostStart = scalarOn(m_host.get(), QStringLiteral("select count(*) from vendas"));
    commitWrite(QStringLiteral("insert into vendas values (100)"));
    {
        const ReportTransaction transaction;
        EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas")), hostStart);
        EXPECT_EQ(transaction.moment(),
                  QDateTime::fromString(scalarOn(m_host.get(),
                                                 QStringLiteral("select to_char(transaction_timestamp(), "
                                                                "'YYYY-MM-DD\"T\"HH24:MI:SS.MSTZH:TZM')")),
                                        Qt::ISODateWithMs));
        EXPECT_THROW(transaction.exportSnapshot(), UsageError);
    }
    EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_INTRANS);
    execOn(m_host.get(), QStringLiteral("commit"));
}

// A report opened inside another report's transaction (the months of a
// comparison) is a savepoint of it: the same snapshot, the same moment.
TEST_F(ReportTransactionTest, ANestedReportSharesTheEnclosingSnapshotAndMoment)
{
    commitWrite(QStringLiteral("create table vendas (valor numeric)"));
    const ReportTransaction outer;
    reportValue(QStringLiteral("select count(*) from vendas"));
    commitWrite(QStringLiteral("insert into vendas values (100)"));
    const ReportTransaction month;
    EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas")), QStringLiteral("0"));
    EXPECT_EQ(month.moment(), outer.moment());
}

// Another session (a worker) reads the snapshot this one exported, at its
// moment, while the exporting transaction is open.
TEST_F(ReportTransactionTest, ASharedSnapshotIsReadAtTheExportersMomentOnAnotherConnection)
{
    commitWrite(QStringLiteral("create table vendas (valor numeric)"));
    Database worker(QStringLiteral("Worker"));
    worker.setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});

    const ReportTransaction parent;
    const SharedSnapshot shared = parent.exportSnapshot();
    EXPECT_TRUE(SharedSnapshot::isWellFormedId(shared.id)) << shared.id.toStdString();
    EXPECT_EQ(shared.moment, parent.moment());
    commitWrite(QStringLiteral("insert into vendas values (100)"));
    {
        const ReportTransaction atParentsMoment(QStringLiteral("Worker"), shared);
        EXPECT_EQ(reportValue(QStringLiteral("select count(*) from vendas"), QStringLiteral("Worker")),
                  QStringLiteral("0"));
        EXPECT_EQ(atParentsMoment.moment(), parent.moment());
        EXPECT_EQ(reportValue(QStringLiteral("select current_setting('jit')"), QStringLiteral("Worker")),
                  QStringLiteral("off"));
    }
    EXPECT_EQ(PQtransactionStatus(worker.handle()), PQTRANS_IDLE);
    worker.release();
}

// A worker whose parent's transaction has ended cannot read its moment: it
// fails and says why, and never reads the database as it is now instead.
TEST_F(ReportTransactionTest, ASnapshotThatCanNoLongerBeReadFailsWithAClearMessage)
{
    Database worker(QStringLiteral("Worker"));
    worker.setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    SharedSnapshot gone;
    {
        const ReportTransaction parent;
        gone = parent.exportSnapshot();
    }
    try {
        const ReportTransaction atParentsMoment(QStringLiteral("Worker"), gone);
        ADD_FAILURE() << "the report ran at another moment";
    } catch (const SnapshotUnavailable& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("não pode mais ser lido"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(gone.id)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(momentText(gone.moment))) << e.message().toStdString();
    }
    EXPECT_EQ(PQtransactionStatus(worker.handle()), PQTRANS_IDLE);
    worker.release();
}

// The identifier is spliced into SET TRANSACTION SNAPSHOT, which takes no
// parameter: anything but the server's own form is refused before any
// statement is sent.
TEST_F(ReportTransactionTest, AMalformedSnapshotIdentifierIsRefusedBeforeAnythingIsSent)
{
    commitWrite(QStringLiteral("create table vendas (valor numeric)"));
    for (const char* id : {"", "abc", "00000003-0000001B-1 ", "1-2'; drop table vendas; --",
                           "00000003-0000001B-1'"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(ReportTransaction(QStringLiteral("Data_Base"),
                                       SharedSnapshot{QLatin1String(id), QDateTime::currentDateTime()}),
                     UsageError);
        EXPECT_EQ(PQtransactionStatus(m_host.get()), PQTRANS_IDLE);
    }
    EXPECT_EQ(m_testDb->scalar(QStringLiteral("select count(*) from vendas")), QStringLiteral("0"));
    // Nor can a host's transaction be made to read another moment.
    const ReportTransaction parent;
    const SharedSnapshot shared = parent.exportSnapshot();
    Database worker(QStringLiteral("Worker"));
    worker.setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    execOn(worker.handle(), QStringLiteral("begin"));
    EXPECT_THROW(ReportTransaction(QStringLiteral("Worker"), shared), UsageError);
    execOn(worker.handle(), QStringLiteral("rollback"));
    worker.release();
}

} // namespace
