/*
 * Writes JSON text by hand from db::Query rows. string escapes text, and row turns the current row
 * into an object keyed by upper-cased field names, with each value's form chosen by field type.
 * rows walks the whole query into an array and rewinds it afterwards.
 */
#include "JsonRows.h"

#include "platform/db/Query.h"

namespace zepra::cli {

QByteArray JsonText::string(const QString& text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c.unicode() < 0x20)
                out += "\\u" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
            else
                out += QString(c).toUtf8();
        }
    }
    return out + '"';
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
            // decimalText goes out as a bare number; text holding N or I (NaN, Infinity) is
            // written as a JSON string instead.
            out += text.contains(QLatin1Char('N')) || text.contains(QLatin1Char('I')) ? string(text)
                                                                                        : text.toLatin1();
            break;
        }
        case db::FieldType::Boolean:
            // Booleans arrive as the text t or f; anything but t becomes false.
            out += f.asString() == QLatin1String("t") ? "true" : "false";
            break;
        case db::FieldType::Date:
            // Dates are written as ISO strings, e.g. yyyy-MM-dd.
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
    // Rewound so later readers of the same query, such as the figure and PDF writers, start from
    // its first row.
    query.first();
    return out + ']';
}

} // namespace zepra::cli
