#include "ReportTransaction.h"

#include "Database.h"
#include "DbError.h"
#include "PgHandles.h"

namespace zepra::db {

namespace {

constexpr auto kSavepoint = "zepra_report_statements";

// Runs one command; throws DbError with the server's message when it fails.
void command(pg_conn* conn, const QByteArray& sql)
{
    const detail::ResultPtr res(PQexec(conn, sql.constData()));
    if (res && PQresultStatus(res.get()) == PGRES_COMMAND_OK)
        return;
    QString message;
    QString sqlState;
    if (res) {
        message = QString::fromUtf8(PQresultErrorField(res.get(), PG_DIAG_MESSAGE_PRIMARY));
        sqlState = QString::fromUtf8(PQresultErrorField(res.get(), PG_DIAG_SQLSTATE));
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    throw DbError(message, sqlState, QString::fromUtf8(sql));
}

// The same for the end of the scope, where nothing may throw: a connection
// that broke meanwhile has no transaction left to end.
void commandQuietly(pg_conn* conn, const QByteArray& sql) noexcept
{
    const detail::ResultPtr res(PQexec(conn, sql.constData()));
}

} // namespace

ReportTransaction::ReportTransaction(const QString& databaseAlias)
    : m_conn(Database::byAlias(databaseAlias).handle())
{
    switch (PQtransactionStatus(m_conn)) {
    case PQTRANS_IDLE:
        command(m_conn, "BEGIN");
        m_scope = Scope::OwnTransaction;
        break;
    case PQTRANS_INTRANS:
        command(m_conn, QByteArray("SAVEPOINT ") + kSavepoint);
        m_scope = Scope::Savepoint;
        break;
    default:
        return;
    }
    try {
        for (const QString& setting : settings())
            command(m_conn, "SET LOCAL " + setting.toUtf8());
    } catch (...) {
        end();
        throw;
    }
}

ReportTransaction::~ReportTransaction()
{
    end();
}

void ReportTransaction::end() noexcept
{
    switch (m_scope) {
    case Scope::None:
        break;
    case Scope::OwnTransaction:
        commandQuietly(m_conn,
                       PQtransactionStatus(m_conn) == PQTRANS_INTRANS ? "COMMIT" : "ROLLBACK");
        break;
    case Scope::Savepoint:
        commandQuietly(m_conn, QByteArray("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        commandQuietly(m_conn, QByteArray("RELEASE SAVEPOINT ") + kSavepoint);
        break;
    }
    m_scope = Scope::None;
}

const QStringList& ReportTransaction::settings()
{
    static const QStringList list{QStringLiteral("jit = off")};
    return list;
}

} // namespace zepra::db
