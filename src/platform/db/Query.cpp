/*
 * Runs SQL on the connection registered under an alias and exposes the rows of its text-format
 * result through a cursor. setSql and setParam gather the text and lower-cased named values. open
 * and exec close any earlier result, expand ":name" into "$n", send the statement, wait through
 * the current StatementWaiter if there is one, and collect the result. An open query holds its
 * PGresult and is attached to its Database until close. Field is a light view of one cell that
 * converts the server's text form by the FieldType taken from the column's type OID.
 */
#include "Query.h"

#include "DbError.h"
#include "PgFailure.h"
#include "ParameterExpander.h"
#include "PgHandles.h"
#include "StatementWait.h"

#include <QTimeZone>

#include <cmath>
#include <optional>
#include <vector>

namespace zepra::db {

namespace {

FieldType fieldTypeOf(Oid oid)
{
    // Any OID not listed maps to Unknown, which value() returns as text.
    switch (oid) {
    case 16:
        return FieldType::Boolean;
    case 17:
        return FieldType::Blob;
    case 20:
    case 21:
    case 23:
    case 26:
        return FieldType::Integer;
    case 700:
    case 701:
        return FieldType::Float;
    case 1700:
        return FieldType::Numeric;
    case 1082:
        return FieldType::Date;
    case 1114:
    case 1184:
        return FieldType::DateTime;
    case 18:
    case 19:
    case 25:
    case 705:
    case 1042:
    case 1043:
        return FieldType::Text;
    default:
        return FieldType::Unknown;
    }
}

// "1234.5600" -> "1234.56", "10.000" -> "10"; anything that is not a plain
// decimal stays as it is.
QString canonicalDecimal(const QString& text)
{
    // Without a dot there are no trailing fraction zeros to drop: "100" must stay "100", not
    // become "1". Exponent forms such as "1e+20" are left as they are.
    if (!text.contains(QLatin1Char('.')) || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return text;
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
        --end;
    // "10.000" loses its zeros down to "10.", then the dot, giving "10"; "0.50" gives "0.5".
    if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
        --end;
    return text.left(end);
}

// Server timestamps: "2026-12-15 02:47:14.374591", optionally "+00" or
// "-03:30" after it for a timestamp with time zone.
QDateTime parseTimestamp(const QString& raw)
{
    QString text = raw;
    std::optional<int> offsetSeconds;
    const qsizetype timeStart = text.indexOf(QLatin1Char(' '));
    if (timeStart > 0) {
        // The search starts after the space, so the date's own dashes are never taken for the
        // offset. max picks whichever sign was found, since a miss gives -1. "2026-12-15
        // 02:47:14.374591-03:30": parts "03","30" give 3*3600 + 30*60 = 12600 seconds, negated to
        // -12600.
        const qsizetype sign = std::max(text.indexOf(QLatin1Char('+'), timeStart),
                                        text.indexOf(QLatin1Char('-'), timeStart));
        if (sign > 0) {
            const QStringList parts = text.mid(sign + 1).split(QLatin1Char(':'));
            int secs = parts.value(0).toInt() * 3600 + parts.value(1).toInt() * 60 +
                       parts.value(2).toInt();
            offsetSeconds = text.at(sign) == QLatin1Char('-') ? -secs : secs;
            text.truncate(sign);
        }
    }
    QString fraction;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        fraction = text.mid(dot + 1);
        text.truncate(dot);
    }
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text with no time part falls back to midnight of the ISO date.
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    if (!fraction.isEmpty())
        dt = dt.addMSecs(fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt());
    if (offsetSeconds) {
        // The parsed wall time is pinned to the server's offset, then shown as the same instant in
        // local time. Without an offset the value stays as parsed, in local time.
        dt.setTimeZone(QTimeZone(*offsetSeconds));
        dt = dt.toLocalTime();
    }
    return dt;
}

} // namespace

// ---------------------------------------------------------------- Field

const char* Field::raw() const
{
    return PQgetvalue(const_cast<PGresult*>(m_result), m_row, m_column);
}

bool Field::isNull() const
{
    // A row outside the result, such as the eof position at recordCount, reads as null, so every
    // accessor returns its empty value there.
    if (m_row < 0 || m_row >= PQntuples(m_result))
        return true;
    return PQgetisnull(m_result, m_row, m_column) != 0;
}

QString Field::decimalText() const
{
    return isNull() ? QString() : QString::fromUtf8(raw());
}

double Field::asFloat() const
{
    if (isNull())
        return 0.0;
    // Booleans arrive in text form as "t" or "f".
    if (m_type == FieldType::Boolean)
        return raw()[0] == 't' ? 1.0 : 0.0;
    bool ok = false;
    const double v = QString::fromUtf8(raw()).toDouble(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                          .arg(QString::fromUtf8(raw()), m_name));
    return v;
}

std::int64_t Field::asInt64() const
{
    if (isNull())
        return 0;
    // Integers are parsed directly, so large values are not rounded through a double. Other types
    // go through asFloat and llround: "2.5" gives 3, "-2.5" gives -3.
    if (m_type == FieldType::Integer)
        return QByteArray(raw()).toLongLong();
    return std::llround(asFloat());
}

std::int32_t Field::asInteger() const
{
    return static_cast<std::int32_t>(asInt64());
}

QString Field::asString() const
{
    if (isNull())
        return {};
    switch (m_type) {
    case FieldType::Numeric:
    case FieldType::Float:
        return canonicalDecimal(QString::fromUtf8(raw()));
    case FieldType::Blob:
        // Each decoded byte becomes one character.
        return QString::fromLatin1(asBlob());
    default:
        return QString::fromUtf8(raw());
    }
}

QDate Field::asDate() const
{
    if (isNull())
        return {};
    return asDateTime().date();
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return {};
    return parseTimestamp(QString::fromUtf8(raw()));
}

QByteArray Field::asBlob() const
{
    if (isNull())
        return {};
    // Fields of any other type hand back their text bytes unchanged.
    if (m_type != FieldType::Blob)
        return QByteArray(raw());
    size_t length = 0;
    // Decodes bytea's escaped text form into the raw bytes.
    unsigned char* bytes =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(raw()), &length);
    if (!bytes)
        throw UsageError(QStringLiteral("Cannot read the binary field '%1'").arg(m_name));
    QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(length));
    PQfreemem(bytes);
    return out;
}

QVariant Field::value() const
{
    if (isNull())
        return {};
    switch (m_type) {
    case FieldType::Numeric:
    case FieldType::Float:
        return asFloat();
    case FieldType::Integer:
        return qlonglong(asInt64());
    case FieldType::Date:
        return asDate();
    case FieldType::DateTime:
        return asDateTime();
    case FieldType::Blob:
        return asBlob();
    case FieldType::Boolean:
        return asFloat() != 0.0;
    case FieldType::Text:
    case FieldType::Unknown:
        break;
    }
    return asString();
}

// ---------------------------------------------------------------- Query

struct Query::Result {
    detail::ResultPtr result;
};

Query::Query(QString databaseAlias)
    : m_alias(std::move(databaseAlias))
{
}

Query::~Query()
{
    // Closing detaches the query from its Database before the object goes away.
    close();
}

void Query::setDatabaseAlias(const QString& alias)
{
    close();
    m_alias = alias;
}

void Query::setSql(const QStringList& lines)
{
    // Changing the SQL drops the open result, but the parameter values stay set.
    close();
    m_sql = lines;
}

void Query::setSql(const QString& text)
{
    setSql(text.split(QLatin1Char('\n')));
}

void Query::setParam(const QString& name, const Value& value)
{
    // Lower-cased to match the folded names from expandParameters; setting the same name again
    // replaces its value.
    m_params.insert(name.toLower(), value);
}

void Query::open()
{
    close();
    run(true);
}

void Query::exec()
{
    close();
    run(false);
}

void Query::run(bool expectRows)
{
    Database& db = Database::byAlias(m_alias);
    const QString text = sqlText();
    const ExpandedStatement stmt = expandParameters(text);

    std::vector<QByteArray> wire;
    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    // Reserved up front so the vector does not reallocate while values holds pointers into its
    // elements' data.
    wire.reserve(stmt.parameterNames.size());
    for (const QString& name : stmt.parameterNames) {
        const auto it = m_params.constFind(name);
        // A parameter named in the text but never set stops the run before anything is sent.
        // Values set for names the text does not use are ignored.
        if (it == m_params.constEnd())
            throw UsageError(QStringLiteral("No value was set for the parameter '%1'").arg(name),
                          {}, text);
        const Value& v = *it;
        wire.push_back(v.wireValue());
        types.push_back(v.typeOid());
        // A null pointer is how libpq sends SQL NULL for a parameter.
        values.push_back(v.isNull() ? nullptr : wire.back().constData());
        lengths.push_back(int(wire.back().size()));
        // Each parameter goes as binary or text on its own, but results are always asked for as
        // text (resultFormat 0), which is the form Field parses.
        formats.push_back(v.isBinary() ? 1 : 0);
    }

    pg_conn* conn = db.handle();
    // A statement still in flight (one that a waiter's event loop let
    // something else interrupt) owns the connection until it is answered.
    if (PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        throw UsageError(QStringLiteral("Another statement is still running on the connection '%1'")
                             .arg(m_alias),
                         {}, text);
    // A send that fails, for example on a broken connection, has no result, so the failure falls
    // back to libpq's message.
    if (!PQsendQueryParams(conn, stmt.text.toUtf8().constData(), int(values.size()), types.data(),
                           values.data(), lengths.data(), formats.data(), /*resultFormat=*/0))
        detail::throwStatementFailure(conn, nullptr, text);
    // With no waiter installed, takeResult simply blocks in PQgetResult until the server answers.
    if (StatementWaiter* waiter = ScopedStatementWaiter::current()) {
        PendingStatement pending(conn);
        waiter->awaitResult(pending);
    }
    detail::ResultPtr res = detail::takeResult(conn);
    // A missing result counts as a fatal error.
    const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        detail::throwStatementFailure(conn, res.get(), text);
    if (!expectRows)
        return;
    // open on a statement that returns no rows fails only after the statement has already run on
    // the server.
    if (status != PGRES_TUPLES_OK)
        throw UsageError(QStringLiteral("The statement returned no result set"), {}, text);

    m_result = std::make_unique<Result>();
    m_result->result = std::move(res);
    const int columns = PQnfields(m_result->result.get());
    // Names are lower-cased, and a repeated name keeps its first column: in "select a.id, b.id",
    // "id" maps to column 0, and the second is reachable only by index.
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(PQfname(m_result->result.get(), c)).toLower();
        if (!m_columns.contains(name))
            m_columns.insert(name, c);
    }
    m_row = 0;
    // From here on the Database knows about this open query until close detaches it.
    m_attachedTo = &db;
    db.attach(this);
}

void Query::close()
{
    if (m_attachedTo) {
        // Detached before the result is released.
        m_attachedTo->detach(this);
        m_attachedTo = nullptr;
    }
    m_result.reset();
    m_columns.clear();
    m_row = 0;
}

void Query::requireActive(const char* what) const
{
    if (!m_result)
        throw UsageError(QStringLiteral("%1: the query is not open").arg(QLatin1String(what)), {},
                      sqlText());
}

void Query::first()
{
    requireActive("first");
    m_row = 0;
}

void Query::next()
{
    requireActive("next");
    // The cursor stops at recordCount, the eof position, and never moves past it.
    if (m_row < recordCount())
        ++m_row;
}

bool Query::eof() const
{
    return !m_result || m_row >= recordCount();
}

int Query::recordCount() const
{
    return m_result ? PQntuples(m_result->result.get()) : 0;
}

void Query::setRecNo(int row)
{
    requireActive("setRecNo");
    // With 3 rows, setRecNo(5) gives 3 (eof) and setRecNo(-1) gives 0.
    m_row = std::clamp(row, 0, recordCount());
}

int Query::fieldCount() const
{
    return m_result ? PQnfields(m_result->result.get()) : 0;
}

QStringList Query::fieldNames() const
{
    QStringList names;
    // Names keep the server's case here, while hasField and field(name) compare in lower case.
    for (int c = 0; c < fieldCount(); ++c)
        names << QString::fromUtf8(PQfname(m_result->result.get(), c));
    return names;
}

bool Query::hasField(const QString& name) const
{
    return m_columns.contains(name.toLower());
}

Field Query::makeField(int column) const
{
    const PGresult* r = m_result->result.get();
    // The Field reads straight from this query's PGresult, so it is valid only while that result
    // stays open; callers check the query is active and the index in range first.
    return Field(r, m_row, column, QString::fromUtf8(PQfname(r, column)),
                 fieldTypeOf(PQftype(r, column)));
}

Field Query::field(int index) const
{
    requireActive("field");
    if (index < 0 || index >= fieldCount())
        throw UsageError(QStringLiteral("Field index %1 out of range").arg(index), {}, sqlText());
    return makeField(index);
}

Field Query::field(const QString& name) const
{
    requireActive("field");
    const auto it = m_columns.constFind(name.toLower());
    if (it == m_columns.constEnd())
        throw UsageError(QStringLiteral("Field '%1' not found").arg(name), {}, sqlText());
    return makeField(*it);
}

} // namespace zepra::db
