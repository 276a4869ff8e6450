#pragma once

#include <QByteArray>

#include <QList>

namespace zepra::db {
class Query;
}

namespace zepra::reports {

// The statements a report has just run, as a psql script that runs them
// again exactly so (the text as sent, every parameter set to the value it
// was bound to, the same settings inside one transaction): what the
// statements cost without the program around them. Parameters become psql
// variables, which psql substitutes for ":name" as the server's parameters
// would be; each value is a typed literal, quoted for psql and for SQL.
QByteArray psqlScript(const QList<const db::Query*>& queries);

} // namespace zepra::reports
