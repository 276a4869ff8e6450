/*
 * Builds the parameter values bound to statements and renders each one for the server. The
 * factories turn invalid or non-finite input into null. typeOid picks the type the parameter is
 * declared as, and wireValue gives the bytes that are sent: text for every kind except bytea,
 * which goes as raw bytes. Both visitors switch over the same variant, so a new alternative needs
 * a case in each.
 */
#include "Value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zepra::db {

namespace {
// Type OIDs from the server's catalog (pg_type); stable across versions.
constexpr unsigned int kBytea = 17;
constexpr unsigned int kInt8 = 20;
constexpr unsigned int kText = 25;
constexpr unsigned int kDate = 1082;
constexpr unsigned int kTimestamp = 1114;
constexpr unsigned int kNumeric = 1700;
} // namespace

Value Value::fromFloat(double v)
{
    // NaN and infinities bind null instead of reaching the text conversion.
    if (!std::isfinite(v))
        return {};
    // The shortest text that reads back as the same double: 0.1 -> "0.1",
    // not "0.10000000000000001".
    std::array<char, 32> buf{};
    // A result that does not fit the buffer sets ec, and the value then binds null.
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc())
        return {};
    return Value(Numeric{QString::fromLatin1(buf.data(), int(end - buf.data()))});
}

Value Value::fromNumeric(const QString& text)
{
    // Empty text binds null. Any other text is sent as given, without a check that it is a
    // decimal.
    if (text.isEmpty())
        return {};
    return Value(Numeric{text});
}

Value Value::fromInteger(std::int64_t v)
{
    return Value(v);
}

Value Value::fromText(const QString& v)
{
    return Value(v);
}

Value Value::fromDate(const QDate& v)
{
    return v.isValid() ? Value(v) : Value();
}

Value Value::fromDateTime(const QDateTime& v)
{
    return v.isValid() ? Value(v) : Value();
}

Value Value::fromBlob(const QByteArray& v)
{
    return Value(v);
}

unsigned int Value::typeOid() const
{
    struct Visitor {
        unsigned int operator()(const Null&) const { return 0; } // let the server infer
        unsigned int operator()(const Numeric&) const { return kNumeric; }
        unsigned int operator()(std::int64_t) const { return kInt8; }
        unsigned int operator()(const QString&) const { return kText; }
        unsigned int operator()(const QDate&) const { return kDate; }
        unsigned int operator()(const QDateTime&) const { return kTimestamp; }
        unsigned int operator()(const QByteArray&) const { return kBytea; }
    };
    return std::visit(Visitor{}, m_data);
}

QByteArray Value::wireValue() const
{
    struct Visitor {
        QByteArray operator()(const Null&) const { return {}; }
        QByteArray operator()(const Numeric& n) const { return n.text.toLatin1(); }
        QByteArray operator()(std::int64_t v) const { return QByteArray::number(qlonglong(v)); }
        QByteArray operator()(const QString& s) const { return s.toUtf8(); }
        // Dates go as ISO text (yyyy-MM-dd), which reads the same whatever the locale.
        QByteArray operator()(const QDate& d) const { return d.toString(Qt::ISODate).toLatin1(); }
        QByteArray operator()(const QDateTime& t) const
        {
            // Timestamps carry milliseconds and no offset, which matches the timestamp type that
            // typeOid declares for them.
            return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
        }
        // Blobs go as their raw bytes; isBinary tells the caller to send this value in binary
        // form.
        QByteArray operator()(const QByteArray& b) const { return b; }
    };
    return std::visit(Visitor{}, m_data);
}

} // namespace zepra::db
