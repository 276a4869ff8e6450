#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <variant>

namespace zepra::db {

// A typed value bound to a statement parameter. "Numeric" carries decimal
// text so that figures read from one statement reach the next one without a
// detour through binary floating point.
class Value {
public:
    struct Null {};
    struct Numeric {
        QString text;
    };

    Value() = default; // null
    static Value null() { return {}; }
    static Value fromFloat(double v);              // bound as numeric
    static Value fromNumeric(const QString& text); // decimal text, bound as numeric
    static Value fromInteger(std::int64_t v);
    static Value fromText(const QString& v);
    static Value fromDate(const QDate& v);          // invalid date binds null
    static Value fromDateTime(const QDateTime& v);  // invalid binds null
    static Value fromBlob(const QByteArray& v);

    bool isNull() const { return std::holds_alternative<Null>(m_data); }

    // PostgreSQL type OID and the text (or binary, for bytea) form sent to
    // the server; null for a null value.
    unsigned int typeOid() const;
    bool isBinary() const { return std::holds_alternative<QByteArray>(m_data); }
    QByteArray wireValue() const;

private:
    using Data = std::variant<Null, Numeric, std::int64_t, QString, QDate, QDateTime, QByteArray>;
    explicit Value(Data d)
        : m_data(std::move(d))
    {
    }
    Data m_data;
};

} // namespace zepra::db
