#include "ServerFailures.h"

#include "platform/db/DbError.h"

namespace zepra::cli {

namespace {

// libpq gives no SQLSTATE for a refused login; the server's words say why.
bool refusedForNow(const QString& message)
{
    return message.contains(QLatin1String("the database system is starting up"))
           || message.contains(QLatin1String("the database system is shutting down"))
           || message.contains(QLatin1String("the database system is not yet accepting connections"))
           || message.contains(QLatin1String("the database system is in recovery mode"));
}

} // namespace

ServerFailure serverFailure(const db::DbError& error)
{
    const QString& state = error.sqlState();
    // Too many sessions: by its SQLSTATE, or at login (where libpq has
    // none) by the server's words, "too many clients already", "too many
    // connections for database ...".
    if (state == QLatin1String("53300") || error.message().contains(QLatin1String("too many c")))
        return ServerFailure::NotAcceptingLogins;
    // serialization_failure is also what a standby's conflict gives: a
    // report only reads, so on a primary it never sees one.
    if (state == QLatin1String("40001") || state == QLatin1String("40P01"))
        return ServerFailure::RecoveryConflict;
    if (dynamic_cast<const db::ConnectionLost*>(&error))
        return ServerFailure::ConnectionEnded;
    if (dynamic_cast<const db::ConnectionError*>(&error) && refusedForNow(error.message()))
        return ServerFailure::NotAcceptingLogins;
    return ServerFailure::Other;
}

} // namespace zepra::cli
