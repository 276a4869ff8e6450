#pragma once

#include <QString>
#include <QStringList>

namespace zepra::db {

// The text of a statement compiled into the binary from a .sql file (see
// zepra_embed_sql in cmake/ZepraSql.cmake): sqlResource("balance_sheet/bancos.sql")
// reads ":/sql/balance_sheet/bancos.sql". A missing resource is a build
// fault and throws UsageError naming it.
QString sqlResource(const QString& name);

// The same text as the list of lines a Query takes.
QStringList sqlResourceLines(const QString& name);

// The name of the .sql file whose text (as sqlResource returned it) is
// exactly statement; empty when no file read so far has that text. Errors
// name the failed statement by it.
QString sqlResourceName(const QString& statement);

} // namespace zepra::db
