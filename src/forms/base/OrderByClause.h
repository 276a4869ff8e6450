#pragma once

#include <QString>
#include <QStringList>

namespace zepra::forms {

// The statement's lines with an ORDER BY on that field at their end. The
// tail from the last line that holds the marker "/* Clausula ORDER BY */"
// is replaced; a statement without the marker first gains the line
// "/* Clausula WHERE */". The field name becomes a quoted identifier, so
// whatever it holds it names one column and cannot change the statement.
QStringList withOrderBy(QStringList lines, const QString& fieldName);

// name between double quotes, each double quote in it doubled.
QString quotedIdentifier(const QString& name);

} // namespace zepra::forms
