#pragma once

#include "Skip.h"

#include <QString>
#include <QStringList>

#include <memory>

struct pg_conn;

namespace zepra::test {

// A database of the test's own, cloned from the ERP template that
// scripts/test builds, and dropped again when the object goes. The server is
// the private cluster named by the PG* environment variables.
class TestDatabase {
public:
    // The template is $ZEPRA_TEST_TEMPLATE, or "zepra_template".
    TestDatabase();
    explicit TestDatabase(const QString& templateName);
    ~TestDatabase();

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const QString& name() const { return m_name; }
    // libpq connection string for this database ("dbname=...").
    QString conninfo() const;

    // A fresh connection of the test's own; the caller owns it (PQfinish).
    pg_conn* connect() const;

    // Runs one or more statements on an administrative connection to this
    // database; any error fails the test with the server's message.
    void exec(const QString& sql) const;
    // First column of the first row, as text ("" for null or no row).
    QString scalar(const QString& sql) const;

    // True when the private server answers; tests that need it skip otherwise.
    static bool serverAvailable();

private:
    QString m_name;
    struct Conn;
    std::unique_ptr<Conn> m_conn;
};

// Runs a statement on an existing connection, failing the test on error.
void execOn(pg_conn* conn, const QString& sql);
QString scalarOn(pg_conn* conn, const QString& sql);

} // namespace zepra::test

// Skips the current test when the private PostgreSQL server is unreachable.
#define ZEPRA_REQUIRE_SERVER()                                                          \
    do {                                                                                \
        if (!::zepra::test::TestDatabase::serverAvailable())                            \
            ZEPRA_SKIP("private PostgreSQL server not reachable (run scripts/test)"); \
    } while (false)
