#pragma once

#include <QString>

#include <stdexcept>

namespace zepra::db {

// Every failure of the database layer: the message, the SQLSTATE (empty for
// failures found on the client side), the statement that failed and, when it
// came from one of the build's .sql files, that file's name.
//
// What went wrong is told by the type, so that callers never parse messages:
//   ConnectionError  no connection: the login failed, or the one in use broke;
//     ConnectionLost the connection broke while in use (the server ended the
//                    session, the network dropped): nothing more can be asked
//                    of it;
//   ServerError      the server refused a statement (SQLSTATE and statement);
//     StatementCancelled the statement was cancelled on the server (57014:
//                    a cancel request or a statement timeout); the session
//                    is still usable;
//     SnapshotUnavailable a report could not read the snapshot another
//                    session shared (it ended, a standby dropped it);
//   UsageError       the layer was used wrongly (unknown alias or field, a
//                    parameter without a value, a query that is not open).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, QString sqlState = {}, QString statement = {});

    const QString& message() const { return m_message; }
    const QString& sqlState() const { return m_sqlState; }
    const QString& statement() const { return m_statement; }
    // The .sql file the statement was read from ("errors/mensagem_erro.sql");
    // empty for a statement built in code.
    QString statementName() const;

private:
    QString m_message;
    QString m_sqlState;
    QString m_statement;
};

class ConnectionError : public DbError {
public:
    using DbError::DbError;
};

class ConnectionLost : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

class ServerError : public DbError {
public:
    using DbError::DbError;
};

class StatementCancelled : public ServerError {
public:
    using ServerError::ServerError;
    static constexpr auto kSqlState = "57014"; // query_canceled
};

class SnapshotUnavailable : public ServerError {
public:
    using ServerError::ServerError;
};

class UsageError : public DbError {
public:
    using DbError::DbError;
};

// What the user is told when there is no connection, in place of anything a
// dead connection could have looked up: that it was lost, or that the login
// failed and why.
QString connectionLostUserMessage();
QString connectionUserMessage(const ConnectionError& error);

} // namespace zepra::db
