#pragma once

#include <QString>

#include <stdexcept>

namespace zepra::db {
class DbError;
}

namespace zepra::cli {

// What a failure of the server means for the report that ran into it.
enum class ServerFailure {
    Other,
    // A hot standby cancelled the report's statement, or ended its session,
    // to replay the primary's changes (40001, 40P01 "... due to conflict
    // with recovery"): worth running once more, in a fresh transaction.
    RecoveryConflict,
    // The server ended a session in use: a restart, a shutdown, a crash, or
    // the connection dropped. Another server may read the report, or the
    // same one once it is back.
    ConnectionEnded,
    // The login was refused because the server is starting up or shutting
    // down, or has all the sessions it takes: the same server, a little
    // later.
    NotAcceptingLogins,
};

ServerFailure serverFailure(const db::DbError& error);

// A report a standby cancelled for a recovery conflict, told from a part of
// it a worker ran, for the run to start again.
class RecoveryConflictError : public std::runtime_error {
public:
    explicit RecoveryConflictError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// A server that was a hot standby when the batch began and is not one any
// more: it was promoted. The batch's remaining reports go to its other
// servers.
class PromotedServerError : public std::runtime_error {
public:
    explicit PromotedServerError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
};

} // namespace zepra::cli
