/*
 * Turns a libpq failure into the layer's typed exceptions. PgFailure takes the server's diagnostic
 * fields when a result carries them and libpq's connection message otherwise, then decides whether
 * the session survived. execChecked runs one statement synchronously, takeResult drains an
 * asynchronous one, and both send an incomplete result through the same raise path.
 */
#include "PgFailure.h"

#include "DbError.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include <vector>

namespace zepra::db::detail {

namespace {

// Class 08 (connection exception) and the server's own ending of the session
// (57P01 admin shutdown, 57P02 crash shutdown, 57P03 cannot connect now).
bool isBrokenSession(const QString& sqlState)
{
    // Every code in class 08 counts, as do the three server shutdown codes.
    return sqlState.startsWith(QLatin1String("08")) || sqlState == QLatin1String("57P01") ||
           sqlState == QLatin1String("57P02") || sqlState == QLatin1String("57P03");
}

bool completed(const pg_result* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

} // namespace

PgFailure::PgFailure(pg_conn* conn, const pg_result* result)
{
    if (result) {
        m_message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        m_sqlState = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    }
    // No result, or a result without a primary message, falls back to libpq's connection message.
    if (m_message.isEmpty())
        m_message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    // The connection status is read after the failure: a 57P01 sent while libpq still reports
    // CONNECTION_OK still marks the session lost.
    m_sessionLost = PQstatus(conn) != CONNECTION_OK || isBrokenSession(m_sqlState);
}

bool PgFailure::cancelled() const
{
    // A lost session wins: a 57014 on a broken connection raises ConnectionLost, not
    // StatementCancelled.
    return !m_sessionLost && m_sqlState == QLatin1String(StatementCancelled::kSqlState);
}

void PgFailure::raise(const QString& statement) const
{
    if (m_sessionLost)
        throw ConnectionLost(m_message, m_sqlState, statement);
    if (cancelled())
        throw StatementCancelled(m_message, m_sqlState, statement);
    throw ServerError(m_message, m_sqlState, statement);
}

void throwStatementFailure(pg_conn* conn, const pg_result* result, const QString& statement)
{
    PgFailure(conn, result).raise(statement);
}

void throwLoginFailure(pg_conn* conn, const QString& alias)
{
    // A null conn means libpq could not even allocate the connection object.
    const QString why =
        conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("out of memory");
    throw ConnectionError(QCoreApplication::translate("zepra::db::PgFailure",
                                                      "Não foi possível conectar ao banco de dados '%1': %2")
                              .arg(alias, why),
                          QStringLiteral("08001"));
}

ResultPtr execChecked(pg_conn* conn, const QString& statement, const QByteArrayList& params)
{
    std::vector<const char*> values;
    // Parameters go as text with no types given, so the server infers each type from its position
    // in the statement.
    values.reserve(std::size_t(params.size()));
    for (const QByteArray& p : params)
        values.push_back(p.constData());
    ResultPtr res(PQexecParams(conn, statement.toUtf8().constData(), int(values.size()), nullptr,
                               values.data(), nullptr, nullptr, 0));
    // A null result also goes through the failure path, which then uses libpq's connection
    // message.
    if (!res || !completed(res.get()))
        throwStatementFailure(conn, res.get(), statement);
    return res;
}

ResultPtr takeResult(pg_conn* conn)
{
    ResultPtr kept(PQgetResult(conn));
    // Drains every result up to libpq's null. The first one is kept unless it completed and a
    // later one failed: OK then ERROR keeps the ERROR, ERROR then OK keeps the first ERROR.
    while (ResultPtr more{PQgetResult(conn)}) {
        if (kept && completed(kept.get()) && !completed(more.get()))
            kept = std::move(more);
    }
    return kept;
}

} // namespace zepra::db::detail
