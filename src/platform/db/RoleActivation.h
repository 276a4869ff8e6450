#pragma once

#include <QString>

struct pg_conn;

namespace zepra::db {

// Enables the ERP's role on a session with the installation's role password.
//
// The password travels only as COPY data into the session's temporary table
// that zepra.set_role_zepra_user reads and empties, all in one transaction:
// statement texts and bound parameters reach the server's log under
// log_statement or duration logging, COPY data never does. Throws
// ServerError (28P01 for a wrong password) or ConnectionLost; the session is
// left outside any transaction and, on failure, with its role unchanged.
void enableErpRole(pg_conn* conn, const QString& password);

} // namespace zepra::db
