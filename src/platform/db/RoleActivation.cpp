#include "RoleActivation.h"

#include "DbError.h"
#include "PgFailure.h"
#include "PgHandles.h"
#include "SqlResource.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>

#include <cstdlib>
#include <optional>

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

void copyPassword(pg_conn* conn, const QString& password)
{
    const QString statement = sqlResource(QStringLiteral("db/role_password_copy.sql"));
    const detail::ResultPtr started(PQexec(conn, statement.toUtf8().constData()));
    if (!started || PQresultStatus(started.get()) != PGRES_COPY_IN)
        detail::throwStatementFailure(conn, started.get(), statement);
    const QByteArray row = copyRow(password);
    // A row that cannot be sent ends the COPY with an error of its own, so
    // that the server keeps nothing of it; the connection's state then says
    // why it could not be sent.
    const bool sent = PQputCopyData(conn, row.constData(), int(row.size())) == 1;
    if (PQputCopyEnd(conn, sent ? nullptr : "the password could not be sent") != 1)
        detail::throwStatementFailure(conn, nullptr, statement);
    // The COPY's own outcome, then nothing more.
    const detail::ResultPtr outcome = detail::takeResult(conn);
    if (!outcome || PQresultStatus(outcome.get()) != PGRES_COMMAND_OK || !sent)
        detail::throwStatementFailure(conn, outcome.get(), statement);
}

// What the server asks a session to prove the password with.
struct Challenge {
    QByteArray salt;
    int iterations = 0;
    QByteArray text;
};

// The session's challenge, when the ERP takes proofs and has a key for the
// role's password; nothing otherwise.
std::optional<Challenge> challenge(pg_conn* conn)
{
    const detail::ResultPtr available = detail::execChecked(conn, sqlResource(QStringLiteral("db/role_proof_available.sql")));
    if (PQntuples(available.get()) != 1 || PQgetvalue(available.get(), 0, 0) != QByteArrayView("t"))
        return std::nullopt;
    const detail::ResultPtr res = detail::execChecked(conn, sqlResource(QStringLiteral("db/role_challenge.sql")));
    if (PQntuples(res.get()) != 1)
        return std::nullopt;
    return Challenge{QByteArray::fromHex(PQgetvalue(res.get(), 0, 0)), std::atoi(PQgetvalue(res.get(), 0, 1)),
                     QByteArray(PQgetvalue(res.get(), 0, 2))};
}

// The proof: HMAC-SHA256 of the challenge keyed with the password's
// PBKDF2-HMAC-SHA256 key, in hexadecimal.
QByteArray proof(const QString& password, const Challenge& c)
{
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              c.salt, c.iterations, 32);
    return QMessageAuthenticationCode::hash(c.text, key, QCryptographicHash::Sha256).toHex();
}

// The password as COPY data into the session's temporary table, for ERPs
// without proofs: a write, so only on a primary server.
void enableByCopy(pg_conn* conn, const QString& password)
{
    detail::execChecked(conn, QStringLiteral("BEGIN"));
    try {
        detail::execChecked(conn, sqlResource(QStringLiteral("db/role_password_table.sql")));
        copyPassword(conn, password);
        detail::execChecked(conn, sqlResource(QStringLiteral("db/role_enable.sql")));
        detail::execChecked(conn, QStringLiteral("COMMIT"));
    } catch (...) {
        // The copied row goes with the rolled back transaction.
        if (PQstatus(conn) == CONNECTION_OK)
            detail::ResultPtr(PQexec(conn, "ROLLBACK"));
        throw;
    }
}

} // namespace

void enableErpRole(pg_conn* conn, const QString& password)
{
    if (const std::optional<Challenge> c = challenge(conn))
        detail::execChecked(conn, sqlResource(QStringLiteral("db/role_prove.sql")), {proof(password, *c)});
    else
        enableByCopy(conn, password);
}

} // namespace zepra::db
