#pragma once

#include <QString>

#include <stdexcept>

namespace zepra::db {

// Every failure of the database layer: the server's message, its SQLSTATE
// (empty for failures found on the client side) and the statement that failed.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, QString sqlState = {}, QString statement = {});

    const QString& message() const { return m_message; }
    const QString& sqlState() const { return m_sqlState; }
    const QString& statement() const { return m_statement; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_statement;
};

} // namespace zepra::db
