#include "RoleActivation.h"

#include "DbError.h"
#include "PgFailure.h"
#include "PgHandles.h"
#include "SqlResource.h"

namespace zepra::db {

namespace {

// One row of COPY's text format: backslash, tab, line breaks escaped.
QByteArray copyRow(const QString& value)
{
    QByteArray row;
    const QByteArray utf8 = value.toUtf8();
    row.reserve(utf8.size() + 1);
    for (const char c : utf8) {
        switch (c) {
        case '\\': row += "\\\\"; break;
        case '\t': row += "\\t"; break;
        case '\n': row += "\\n"; break;
        case '\r': row += "\\r"; break;
        default: row += c;
        }
    }
    row += '\n';
    return row;
}

void run(pg_conn* conn, const QString& statement)
{
    detail::ResultPtr res(PQexec(conn, statement.toUtf8().constData()));
    const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK)
        detail::throwStatementFailure(conn, res.get(), statement);
}

void copyPassword(pg_conn* conn, const QString& password)
{
    const QString statement = sqlResource(QStringLiteral("db/role_password_copy.sql"));
    detail::ResultPtr started(PQexec(conn, statement.toUtf8().constData()));
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN)
        detail::throwStatementFailure(conn, started.get(), statement);
    const QByteArray row = copyRow(password);
    const bool sent = PQputCopyData(conn, row.constData(), int(row.size())) == 1;
    if (PQputCopyEnd(conn, sent ? nullptr : "the password could not be sent") != 1)
        detail::throwStatementFailure(conn, nullptr, statement);
    // The COPY's own outcome, then nothing more.
    bool failed = false;
    detail::ResultPtr last;
    while (PGresult* r = PQgetResult(conn)) {
        detail::ResultPtr res(r);
        if (PQresultStatus(r) != PGRES_COMMAND_OK && !failed) {
            failed = true;
            last = std::move(res);
        }
    }
    if (failed || !sent)
        detail::throwStatementFailure(conn, last.get(), statement);
}

} // namespace

void enableErpRole(pg_conn* conn, const QString& password)
{
    run(conn, QStringLiteral("BEGIN"));
    try {
        run(conn, sqlResource(QStringLiteral("db/role_password_table.sql")));
        copyPassword(conn, password);
        run(conn, sqlResource(QStringLiteral("db/role_enable.sql")));
        run(conn, QStringLiteral("COMMIT"));
    } catch (...) {
        // The copied row goes with the rolled back transaction.
        if (PQstatus(conn) == CONNECTION_OK)
            detail::ResultPtr(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

} // namespace zepra::db
