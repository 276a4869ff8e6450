#include "PgFailure.h"

#include "DbError.h"

#include <libpq-fe.h>

namespace zepra::db::detail {

namespace {

// Class 08 (connection exception) and the server's own ending of the session
// (57P01 admin shutdown, 57P02 crash shutdown, 57P03 cannot connect now).
bool isBrokenSession(const QString& sqlState)
{
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01") ||
           sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

} // namespace

void throwStatementFailure(pg_conn* conn, const pg_result* result, const QString& statement)
{
    QString message;
    QString sqlState;
    if (result) {
        message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        sqlState = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    if (PQstatus(conn) == CONNECTION_BAD || isBrokenSession(sqlState))
        throw ConnectionLost(message, sqlState, statement);
    if (sqlState == QLatin1String(StatementCancelled::kSqlState))
        throw StatementCancelled(message, sqlState, statement);
    throw ServerError(message, sqlState, statement);
}

} // namespace zepra::db::detail
