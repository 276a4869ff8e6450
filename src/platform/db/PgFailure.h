#pragma once

// Turning libpq's failures into the layer's typed errors; private to the
// database layer. Every libpq call of the layer that can fail ends here, so
// that a session the server ended reads as ConnectionLost wherever it is
// found: a query, the report transaction's BEGIN, the role's activation.

#include "PgHandles.h"

#include <QByteArrayList>
#include <QString>

struct pg_conn;
struct pg_result;

namespace zepra::db::detail {

// What libpq says about a failure on a connection: the server's message and
// SQLSTATE when it sent them (libpq's own message otherwise), and whether
// the session survived it.
class PgFailure {
public:
    // result may be null (nothing came back, or nothing was asked).
    PgFailure(pg_conn* conn, const pg_result* result);

    // The session is gone: libpq lost the connection, or the server ended
    // the session (class 08, or 57P01..57P03). Nothing more can be asked
    // of it.
    bool sessionLost() const { return m_sessionLost; }
    // The statement was cancelled (57014); the session is still usable.
    bool cancelled() const;
    const QString& message() const { return m_message; }
    const QString& sqlState() const { return m_sqlState; }

    // The typed error: ConnectionLost, StatementCancelled or ServerError,
    // naming the statement.
    [[noreturn]] void raise(const QString& statement) const;

private:
    QString m_message;
    QString m_sqlState;
    bool m_sessionLost = false;
};

// PgFailure(conn, result).raise(statement).
[[noreturn]] void throwStatementFailure(pg_conn* conn, const pg_result* result, const QString& statement);

// A login that did not give a session: ConnectionError with libpq's reason
// and SQLSTATE 08001. conn may be null (libpq had no memory for it).
[[noreturn]] void throwLoginFailure(pg_conn* conn, const QString& alias);

// Runs one statement with text parameters ($1, $2, ... in order) and returns
// its result; throws as above unless it completed (a command or rows).
ResultPtr execChecked(pg_conn* conn, const QString& statement, const QByteArrayList& params = {});

// The result of the statement sent last (PQsendQuery*, PQputCopyEnd), after
// which the connection is free again: libpq ends every statement's results
// with a null, which must be read before the next statement can go. The
// first failed result when there is one, otherwise the first; null when
// none came (a broken connection).
ResultPtr takeResult(pg_conn* conn);

} // namespace zepra::db::detail
