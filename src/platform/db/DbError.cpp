/*
 * Builds the database error type and the Portuguese texts users see on connection failures: a lost
 * connection always gets fixed reconnect advice, any other connection failure its own message
 * beneath a generic line.
 */
#include "DbError.h"

#include "SqlResource.h"

namespace zepra::db {

DbError::DbError(const QString& message, QString sqlState, QString statement)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(std::move(sqlState))
    , m_statement(std::move(statement))
{
}

QString DbError::statementName() const
{
    // An error without a statement has no resource name, so the lookup is skipped.
    return m_statement.isEmpty() ? QString() : sqlResourceName(m_statement);
}

QString connectionLostUserMessage()
{
    return QStringLiteral(
        "A conexão com o banco de dados foi perdida.\n"
        "Feche esta janela e abra-a de novo; se a mensagem se repetir, entre no sistema outra vez.");
}

QString connectionUserMessage(const ConnectionError& error)
{
    if (dynamic_cast<const ConnectionLost*>(&error))
        return connectionLostUserMessage();
    return QStringLiteral("Não foi possível conectar ao banco de dados.\n%1").arg(error.message());
}

} // namespace zepra::db
