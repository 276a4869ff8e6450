/*
 * Overloads of PrintTo, the function GoogleTest calls to print a value when an assertion fails.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Readable failure messages for the Qt values the tests compare.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << "{";
    // Every item is quoted and all but the first get a leading comma, so a list of a and b prints
    // as {"a", "b"}.
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", \"" : "\"") << list.at(i).toStdString() << '"';
    *os << "}";
}

inline void PrintTo(const QVariant& value, std::ostream* os)
{
    // An invalid QVariant has no type name, so it gets its own text; a valid int 3 prints as
    // int(3).
    if (!value.isValid())
        *os << "QVariant()";
    else
        *os << value.typeName() << '(' << value.toString().toStdString() << ')';
}
