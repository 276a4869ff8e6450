#pragma once

#include <QString>

struct pg_conn;

namespace zepra::db {

// Enables the ERP's role on a session with the installation's role password,
// which never reaches the server.
//
// Where the ERP takes proofs (zepra.desafio_papel), the session proves the
// password against a challenge of its own: a key derived from the password
// (PBKDF2) signs the challenge, and the signature, worth nothing in another
// session, is all that is sent. Nothing is written, so this works on a hot
// standby too. Older ERPs get the password as COPY data into the session's
// temporary table that zepra.set_role_zepra_user reads and empties, in one
// transaction: statement texts and bound parameters reach the server's log
// under log_statement or duration logging, COPY data never does.
//
// Throws ServerError (28P01 for a wrong password) or ConnectionLost; the
// session is left outside any transaction and, on failure, with its role
// unchanged.
void enableErpRole(pg_conn* conn, const QString& password);

} // namespace zepra::db
