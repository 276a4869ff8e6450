#pragma once

#include <QString>
#include <QStringList>

namespace zepra::db {

// The statement text with every named parameter ":name" replaced by a
// positional "$n". Names compare without regard to case: every occurrence of
// one name becomes the same "$n". Text inside string literals, quoted
// identifiers, comments and dollar quotes is copied untouched, and so is a
// "::" cast.
struct ExpandedStatement {
    QString text;
    QStringList parameterNames; // folded to lower case; index i is "$(i+1)"
};

ExpandedStatement expandParameters(const QString& sql);

} // namespace zepra::db
