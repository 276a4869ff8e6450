#pragma once

// Turning libpq's failures into the layer's typed errors; private to the
// database layer.

#include "PgHandles.h"

#include <QByteArrayList>
#include <QString>

struct pg_conn;
struct pg_result;

namespace zepra::db::detail {

// Throws ConnectionLost when the connection is gone (libpq says so, or the
// SQLSTATE is one of a broken session), otherwise ServerError with the
// server's message and SQLSTATE. result may be null.
[[noreturn]] void throwStatementFailure(pg_conn* conn, const pg_result* result, const QString& statement);

// Runs one statement with text parameters ($1, $2, ... in order) and returns
// its result; throws as above unless it completed (a command or rows).
ResultPtr execChecked(pg_conn* conn, const QString& statement, const QByteArrayList& params = {});

} // namespace zepra::db::detail
