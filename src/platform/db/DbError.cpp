#include "DbError.h"

namespace zepra::db {

DbError::DbError(const QString& message, QString sqlState, QString statement)
    : std::runtime_error(message.toStdString())
    , m_message(message)
    , m_sqlState(std::move(sqlState))
    , m_statement(std::move(statement))
{
}

} // namespace zepra::db
