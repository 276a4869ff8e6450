#include "PsqlScript.h"

#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"

#include <QStringList>

#include <stdexcept>

namespace zepra::reports {

namespace {

// The SQL type a parameter is bound as, from its type OID.
QByteArray typeName(unsigned int oid)
{
    switch (oid) {
    case 1700: return "numeric";
    case 20: return "bigint";
    case 25: return "text";
    case 1082: return "date";
    case 1114: return "timestamp";
    case 17: return "bytea";
    }
    throw std::logic_error("psql script: no type name for parameter type " + std::to_string(oid));
}

QByteArray doubledQuotes(QByteArray text)
{
    return text.replace('\'', "''");
}

// "cast('value' as type)" (or "null"), as the argument of \set: quoted once
// more for psql, which reads '' inside quotes as one quote.
QByteArray psqlValue(const db::Value& value)
{
    if (value.isNull())
        return "null";
    QByteArray wire = value.wireValue();
    if (value.isBinary())
        wire = "\\x" + wire.toHex();
    const QByteArray literal =
        "cast('" + doubledQuotes(wire) + "' as " + typeName(value.typeOid()) + ")";
    return "'" + doubledQuotes(literal) + "'";
}

} // namespace

QByteArray psqlScript(const QList<const db::Query*>& queries)
{
    QByteArray out = db::ReportTransaction::beginStatement().toLower() + ";\n";
    for (const QString& setting : db::ReportTransaction::settings())
        out += "set local " + setting.toUtf8() + ";\n";
    for (const db::Query* query : queries) {
        QStringList names = query->params().keys();
        names.sort();
        for (const QString& name : names)
            out += "\\set " + name.toUtf8() + ' ' + psqlValue(query->params().value(name)) + '\n';
        out += query->sqlText().toUtf8() + "\n;\n";
    }
    out += "commit;\n";
    return out;
}

} // namespace zepra::reports
