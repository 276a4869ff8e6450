#include "JsonText.h"

#include "platform/db/Query.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace zepra::figures {

QByteArray JsonText::string(const QString& text)
{
    // Qt's writer escapes the text and encodes it as UTF-8, surrogate pairs
    // included. It writes whole documents only: the text goes in as the one
    // element of an array, whose brackets come off again.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray JsonText::moment(const QDateTime& moment)
{
    return moment.isValid() ? string(moment.toString(Qt::ISODateWithMs)) : QByteArray("null");
}

QByteArray JsonText::number(const std::optional<report::Decimal>& value)
{
    return value ? value->toString().toLatin1() : QByteArray("null");
}

QByteArray JsonText::row(const db::Query& query)
{
    QByteArray out = "{";
    for (int c = 0; c < query.fieldCount(); ++c) {
        const db::Field f = query.field(c);
        if (c > 0)
            out += ',';
        out += string(f.name().toUpper()) + ':';
        if (f.isNull()) {
            out += "null";
            continue;
        }
        switch (f.type()) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer:
        case db::FieldType::Float: {
            // NaN and Infinity have no JSON number form.
            const QString text = f.decimalText();
            out += text.contains(QLatin1Char('N')) || text.contains(QLatin1Char('I')) ? string(text)
                                                                                        : text.toLatin1();
            break;
        }
        case db::FieldType::Boolean:
            out += f.asString() == QLatin1String("t") ? "true" : "false";
            break;
        case db::FieldType::Date:
            out += string(f.asDate().toString(Qt::ISODate));
            break;
        default:
            out += string(f.asString());
        }
    }
    return out + '}';
}

QByteArray JsonText::rows(db::Query& query)
{
    QByteArray out = "[";
    bool first = true;
    for (query.first(); !query.eof(); query.next()) {
        if (!first)
            out += ',';
        first = false;
        out += row(query);
    }
    query.first();
    return out + ']';
}

} // namespace zepra::figures
