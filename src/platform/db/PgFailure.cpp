#include "PgFailure.h"

#include "DbError.h"

#include <libpq-fe.h>

#include <vector>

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

ResultPtr execChecked(pg_conn* conn, const QString& statement, const QByteArrayList& params)
{
    std::vector<const char*> values;
    values.reserve(std::size_t(params.size()));
    for (const QByteArray& p : params)
        values.push_back(p.constData());
    ResultPtr res(PQexecParams(conn, statement.toUtf8().constData(), int(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throwStatementFailure(conn, res.get(), statement);
    return res;
}

} // namespace zepra::db::detail
