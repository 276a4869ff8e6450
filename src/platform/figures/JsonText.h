#pragma once

#include "platform/report/Decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace zepra::db {
class Query;
}

namespace zepra::figures {

// JSON text of query rows. The rows are put together here, because numbers
// must appear exactly as the database wrote them ("1234.50"), never through
// a binary double; strings go through Qt's JSON writer.
class JsonText {
public:
    static QByteArray string(const QString& text);
    // A moment as ISO 8601 with milliseconds and its offset
    // ("2026-03-31T17:04:05.120-03:00"); null when it is not known.
    static QByteArray moment(const QDateTime& moment);
    // An exact figure in its canonical text ("-1234.5"); null for none.
    static QByteArray number(const std::optional<report::Decimal>& value);

    // One row of the query (its current row) as an object keyed by the
    // upper-case column names; numbers verbatim, dates "yyyy-MM-dd", nulls null.
    static QByteArray row(const zepra::db::Query& query);
    // Every row of an open query, as an array, in the query's order.
    static QByteArray rows(zepra::db::Query& query);
};

} // namespace zepra::figures
