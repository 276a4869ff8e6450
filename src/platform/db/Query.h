#pragma once

#include "Database.h"
#include "Value.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>

struct pg_result;

namespace zepra::db {

enum class FieldType { Unknown, Numeric, Integer, Float, Text, Date, DateTime, Blob, Boolean };

// One column of the current row of an open query. Null reads as 0, the empty
// text, an invalid date or an empty byte array.
class Field {
public:
    const QString& name() const { return m_name; }
    FieldType type() const { return m_type; }
    bool isNull() const;

    double asFloat() const;
    std::int32_t asInteger() const; // rounded half away from zero
    std::int64_t asInt64() const;
    QString asString() const;      // numbers in canonical decimal form ("1234.5")
    QDate asDate() const;
    QDateTime asDateTime() const;
    QByteArray asBlob() const;
    // The number exactly as the server wrote it ("1234.5600"); empty for null.
    QString decimalText() const;
    // The value as a QVariant of its natural type: numbers as double (or
    // qlonglong for integers), dates, date-times, bytes, bool, text; null as
    // an invalid QVariant.
    QVariant value() const;

private:
    friend class Query;
    Field(const pg_result* result, int row, int column, QString name, FieldType type)
        : m_result(result), m_row(row), m_column(column), m_name(std::move(name)), m_type(type)
    {
    }
    const char* raw() const;

    const pg_result* m_result;
    int m_row;
    int m_column;
    QString m_name;
    FieldType m_type;
};

// A statement on a database alias, with named parameters (":name", compared
// without regard to case; every occurrence takes the one value set under the
// name). open() runs a statement that returns rows and keeps them with a
// cursor on the first; exec() runs any other statement. Errors throw DbError
// with the server's message and SQLSTATE.
//
// A Query on the stack is the "temporary query" of the code that uses it:
// its result is freed on every path out of the function.
class Query : public Dataset {
public:
    explicit Query(QString databaseAlias = QStringLiteral("Data_Base"));
    ~Query() override;

    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const QString& databaseAlias() const { return m_alias; }
    void setDatabaseAlias(const QString& alias);

    // The statement as a list of lines; changing it closes the query and
    // keeps the values already set.
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text);
    QString sqlText() const { return m_sql.join(QLatin1Char('\n')); }

    void setParam(const QString& name, const Value& value);
    void setFloat(const QString& name, double v) { setParam(name, Value::fromFloat(v)); }
    void setNumeric(const QString& name, const QString& decimal) { setParam(name, Value::fromNumeric(decimal)); }
    void setInteger(const QString& name, std::int64_t v) { setParam(name, Value::fromInteger(v)); }
    void setText(const QString& name, const QString& v) { setParam(name, Value::fromText(v)); }
    void setDate(const QString& name, const QDate& v) { setParam(name, Value::fromDate(v)); }
    void setDateTime(const QString& name, const QDateTime& v) { setParam(name, Value::fromDateTime(v)); }
    void setBlob(const QString& name, const QByteArray& v) { setParam(name, Value::fromBlob(v)); }
    void setNull(const QString& name) { setParam(name, Value::null()); }
    void clearParams() { m_params.clear(); }
    // The values set so far, by parameter name folded to lower case.
    const QHash<QString, Value>& params() const { return m_params; }

    void open();
    void exec();
    void close() override;
    bool isActive() const { return m_result != nullptr; }

    // Cursor over the rows of an open query.
    void first();
    void next();
    bool eof() const;
    bool bof() const { return m_row == 0; }
    int recordCount() const;
    int recNo() const { return m_row; }
    void setRecNo(int row);

    int fieldCount() const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    Field field(int index) const;             // throws DbError when out of range
    Field field(const QString& name) const;   // throws DbError for an unknown name
    Field operator[](const QString& name) const { return field(name); }

private:
    struct Result;
    void run(bool expectRows);
    void requireActive(const char* what) const;
    Field makeField(int column) const;

    QString m_alias;
    QStringList m_sql;
    QHash<QString, Value> m_params; // keys folded to lower case
    std::unique_ptr<Result> m_result;
    QHash<QString, int> m_columns;  // lower-case name -> first column of that name
    Database* m_attachedTo = nullptr;
    int m_row = 0;
};

} // namespace zepra::db
