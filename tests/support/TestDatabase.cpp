/*
 * Gives each test a database of its own: the constructor clones a template over an administrative
 * connection to "postgres", keeps one libpq connection to the clone for exec() and scalar(), and
 * the destructor drops the clone. Errors become non-fatal gtest failures, not exceptions, so an
 * object whose server was unreachable lives on with a null connection, which exec() asserts on and
 * scalar() answers with "".
 */
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QProcessEnvironment>

#include <unistd.h>

namespace zepra::test {

namespace {

struct PgConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;
using ResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

// Returns the connection even when it failed; callers check PQstatus. The application_name marks
// these sessions in pg_stat_activity.
ConnPtr connectTo(const QString& dbname)
{
    const QByteArray name = dbname.toUtf8();
    const char* keys[] = {"dbname", "application_name", nullptr};
    const char* values[] = {name.constData(), "zepra-tests", nullptr};
    ConnPtr conn(PQconnectdbParams(keys, values, 0));
    return conn;
}

// Doubles embedded quotes and wraps the result, so a"b becomes "a""b".
QString quoteIdent(const QString& ident)
{
    QString q = ident;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// The process id plus a process-wide atomic counter keeps names distinct across parallel test
// programs and within one: pid 4242 gives zt_4242_0, then zt_4242_1.
QString uniqueName()
{
    static QAtomicInt counter;
    return QStringLiteral("zt_%1_%2").arg(::getpid()).arg(counter.fetchAndAddRelaxed(1));
}

// The result is returned even on error, so scalarOn() can check its status; the failure message
// carries the statement's text.
ResultPtr run(PGconn* conn, const QString& sql)
{
    ResultPtr res(PQexec(conn, sql.toUtf8().constData()));
    const auto status = PQresultStatus(res.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        ADD_FAILURE() << "SQL failed: " << PQresultErrorMessage(res.get()) << "\n"
                      << sql.toStdString();
    }
    return res;
}

} // namespace

struct TestDatabase::Conn {
    ConnPtr conn;
};

TestDatabase::TestDatabase()
    : TestDatabase(qEnvironmentVariable("ZEPRA_TEST_TEMPLATE", QStringLiteral("zepra_template")))
{
}

TestDatabase::TestDatabase(const QString& templateName)
    : m_name(uniqueName())
    , m_conn(std::make_unique<Conn>())
{
    ConnPtr admin = connectTo(QStringLiteral("postgres"));
    if (PQstatus(admin.get()) != CONNECTION_OK) {
        ADD_FAILURE() << "cannot reach the private server: " << PQerrorMessage(admin.get());
        return;
    }
    // A failed CREATE is only a non-fatal failure; the connect below then fails as well and says
    // so.
    run(admin.get(), QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                         .arg(quoteIdent(m_name), quoteIdent(templateName)));
    m_conn->conn = connectTo(m_name);
    if (PQstatus(m_conn->conn.get()) != CONNECTION_OK)
        ADD_FAILURE() << "cannot connect to " << m_name.toStdString() << ": "
                      << PQerrorMessage(m_conn->conn.get());
}

TestDatabase::~TestDatabase()
{
    // Own connection closed first; FORCE ends any other session still on the database, such as one
    // from connect(). A failed drop goes unreported.
    m_conn->conn.reset();
    ConnPtr admin = connectTo(QStringLiteral("postgres"));
    if (PQstatus(admin.get()) == CONNECTION_OK) {
        ResultPtr r(PQexec(admin.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                            .arg(quoteIdent(m_name))
                                            .toUtf8()
                                            .constData()));
    }
}

QString TestDatabase::conninfo() const
{
    return QStringLiteral("dbname=%1").arg(m_name);
}

pg_conn* TestDatabase::connect() const
{
    // May hand back a failed connection; the caller checks it and owns it.
    return connectTo(m_name).release();
}

void TestDatabase::exec(const QString& sql) const
{
    ASSERT_TRUE(m_conn->conn) << "no test database";
    run(m_conn->conn.get(), sql);
}

QString TestDatabase::scalar(const QString& sql) const
{
    if (!m_conn->conn)
        return {};
    return scalarOn(m_conn->conn.get(), sql);
}

bool TestDatabase::serverAvailable()
{
    // Probed once per process; later calls reuse the answer.
    static const bool available = [] {
        ConnPtr c = connectTo(QStringLiteral("postgres"));
        return PQstatus(c.get()) == CONNECTION_OK;
    }();
    return available;
}

void execOn(pg_conn* conn, const QString& sql)
{
    run(conn, sql);
}

QString scalarOn(pg_conn* conn, const QString& sql)
{
    ResultPtr r = run(conn, sql);
    // Empty for an error, no row or null.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK || PQntuples(r.get()) == 0 ||
        PQgetisnull(r.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(r.get(), 0, 0));
}

} // namespace zepra::test
