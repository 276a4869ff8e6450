/*
 * Runs Query against a live server through the DatabaseTest fixture. The tests cover how typed
 * values are bound and read back through field accessors, how nulls and numerics read, how the
 * cursor moves over rows, and which misuse or server failures raise DbError. They also show exec
 * running statements that return no rows, setSql closing an open query while keeping bound values,
 * and statements loaded from embedded SQL resources.
 */
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

#include "DatabaseTest.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace zepra::db;
using zepra::test::TestDatabase;

namespace {

// Shares the server setup of DatabaseTest; each test builds its own Query.
class QueryTest : public zepra::test::DatabaseTest {};

// Every value set through a typed setter comes back equal through the matching accessor.
TEST_F(QueryTest, TypedBindsRoundTrip)
{
    Query q;
    q.setSql(QStringList{QStringLiteral("select :num as num, :flt as flt, :i as i, :t as t,"),
                         QStringLiteral("       :d as d, :ts as ts, :b as b, :n::numeric as n,"),
                         QStringLiteral("       pg_typeof(:flt)::text as flt_type")});
    q.setNumeric(QStringLiteral("num"), QStringLiteral("12345678901234.56"));
    // The flt_type column reads "numeric", so setFloat sends its value as a numeric and
    // decimalText reads back "0.1", not a binary expansion.
    q.setFloat(QStringLiteral("flt"), 0.1);
    // 5000000000 lies outside the 32-bit range, which shows that setInteger carries 64 bits.
    q.setInteger(QStringLiteral("i"), 5000000000LL);
    q.setText(QStringLiteral("t"), QStringLiteral("Razão ' \"x\""));
    q.setDate(QStringLiteral("d"), QDate(2026, 2, 28));
    // The 250 ms part checks that milliseconds survive the round trip.
    q.setDateTime(QStringLiteral("ts"), QDateTime(QDate(2026, 2, 28), QTime(23, 59, 58, 250)));
    // The explicit length of 5 keeps the bytes after the embedded zero, which a C-string
    // constructor would drop.
    q.setBlob(QStringLiteral("b"), QByteArray("BM\0\x01\xff", 5));
    q.setNull(QStringLiteral("n"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("num")).decimalText(), QStringLiteral("12345678901234.56"));
    EXPECT_EQ(q.field(QStringLiteral("flt")).decimalText(), QStringLiteral("0.1"));
    EXPECT_EQ(q.field(QStringLiteral("flt_type")).asString(), QStringLiteral("numeric"));
    EXPECT_EQ(q.field(QStringLiteral("i")).asInt64(), 5000000000LL);
    EXPECT_EQ(q.field(QStringLiteral("t")).asString(), QStringLiteral("Razão ' \"x\""));
    EXPECT_EQ(q.field(QStringLiteral("d")).asDate(), QDate(2026, 2, 28));
    EXPECT_EQ(q.field(QStringLiteral("ts")).asDateTime(),
              QDateTime(QDate(2026, 2, 28), QTime(23, 59, 58, 250)));
    EXPECT_EQ(q.field(QStringLiteral("b")).asBlob(), QByteArray("BM\0\x01\xff", 5));
    EXPECT_TRUE(q.field(QStringLiteral("n")).isNull());
}

// Null fields read as zero, an empty string, an invalid date or an empty blob rather than
// throwing.
TEST_F(QueryTest, NullReadsAsZeroOrEmpty)
{
    Query q;
    q.setSql(QStringLiteral("select null::numeric as n, null::text as t, null::date as d, "
                            "null::bytea as b"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("n")).asFloat(), 0.0);
    EXPECT_EQ(q.field(QStringLiteral("n")).asInteger(), 0);
    EXPECT_EQ(q.field(QStringLiteral("t")).asString(), QString());
    EXPECT_FALSE(q.field(QStringLiteral("d")).asDate().isValid());
    EXPECT_TRUE(q.field(QStringLiteral("b")).asBlob().isEmpty());
}

// decimalText keeps the server's scale ("1234.5600"), while asString drops trailing zeros.
// asInteger rounds half away from zero: 2.5 becomes 3 and -2.5 becomes -3.
TEST_F(QueryTest, NumbersReadExactlyAndRoundHalfAwayFromZero)
{
    Query q;
    q.setSql(QStringLiteral("select 1234.5600::numeric(12,4) as v, 2.5::numeric as up, "
                            "-2.5::numeric as down"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("v")).decimalText(), QStringLiteral("1234.5600"));
    EXPECT_EQ(q.field(QStringLiteral("v")).asString(), QStringLiteral("1234.56"));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("v")).asFloat(), 1234.56);
    EXPECT_EQ(q.field(QStringLiteral("up")).asInteger(), 3);
    EXPECT_EQ(q.field(QStringLiteral("down")).asInteger(), -3);
}

// Field names match case-insensitively ("G" finds column g). Once past the last row, eof stays
// true and any field reads as null.
TEST_F(QueryTest, CursorWalksTheRows)
{
    Query q;
    q.setSql(QStringLiteral("select g from generate_series(1, 3) g order by g"));
    q.open();
    EXPECT_EQ(q.recordCount(), 3);
    QList<int> seen;
    for (q.first(); !q.eof(); q.next())
        seen << q.field(QStringLiteral("G")).asInteger();
    EXPECT_EQ(seen, (QList<int>{1, 2, 3}));
    q.next(); // past the end stays at the end
    EXPECT_TRUE(q.eof());
    EXPECT_TRUE(q.field(QStringLiteral("g")).isNull());
}

// Each misuse raises DbError: reading before open, an unknown name (whose message names it), index
// 5 on a one-column result, and moving the cursor after close.
TEST_F(QueryTest, BadUseIsAClearError)
{
    Query q;
    q.setSql(QStringLiteral("select 1 as one"));
    EXPECT_THROW(q.field(QStringLiteral("one")), DbError); // not open
    q.open();
    try {
        q.field(QStringLiteral("two"));
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("two")));
    }
    EXPECT_THROW(q.field(5), DbError);
    q.close();
    EXPECT_THROW(q.first(), DbError);
}

// A server failure keeps its SQLSTATE (22012 here), the server's message and the statement text as
// sent.
TEST_F(QueryTest, ServerErrorCarriesMessageStateAndStatement)
{
    Query q;
    q.setSql(QStringLiteral("select 1/0 as x"));
    try {
        q.open();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("division by zero")));
        EXPECT_EQ(e.statement(), QStringLiteral("select 1/0 as x"));
    }
}

// One Query runs a table creation and an insert through exec, then a select through open. The
// repeated :v binds the one value twice, so 10.25 + 10.25 reads back as "20.50".
TEST_F(QueryTest, ExecRunsStatementsWithoutRows)
{
    Query q;
    q.setSql(QStringLiteral("create temporary table t (v numeric)"));
    q.exec();
    q.setSql(QStringLiteral("insert into t values (:v), (:v)"));
    q.setFloat(QStringLiteral("v"), 10.25);
    q.exec();
    q.setSql(QStringLiteral("select sum(v) as s from t"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("s")).decimalText(), QStringLiteral("20.50"));
    EXPECT_FALSE(q.fieldNames().isEmpty());
}

// The value is set under "V" but found by :v. It stays bound after setSql, which closes the open
// query; reopening gives 3 * 2 = 6.
TEST_F(QueryTest, ChangingTheTextClosesAndKeepsValues)
{
    Query q;
    q.setSql(QStringLiteral("select :v as a"));
    q.setInteger(QStringLiteral("V"), 3);
    q.open();
    QStringList lines = q.sql();
    lines << QStringLiteral(", :v * 2 as b");
    q.setSql(lines);
    EXPECT_FALSE(q.isActive());
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("b")).asInteger(), 6);
}

} // namespace

namespace {

// sqlResourceLines feeds the lines of an embedded file to setSql, and 1.25 doubled reads "2.50".
// Asking for a resource path that does not exist throws DbError.
TEST_F(QueryTest, StatementsComeFromEmbeddedFiles)
{
    Query q;
    q.setSql(zepra::db::sqlResourceLines(QStringLiteral("platform_db_test/doubled.sql")));
    q.setNumeric(QStringLiteral("v"), QStringLiteral("1.25"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("doubled")).decimalText(), QStringLiteral("2.50"));
    EXPECT_THROW(zepra::db::sqlResource(QStringLiteral("nowhere/none.sql")), DbError);
}

} // namespace
