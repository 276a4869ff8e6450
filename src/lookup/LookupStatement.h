#pragma once

#include <QString>
#include <QStringList>

// The statements of the lookup dialogs as lists of lines. The caller's query
// is wrapped as a sub-query, so that a condition and an ordering refer to its
// result columns by name whatever its text holds; two comment lines mark
// where the condition and the ordering go, so that every new search or sort
// finds its place again.
namespace zepra::lookup {

inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// "SELECT * FROM (", the caller's query, ") T", the two markers and, for a
// non-blank orderField, its ordering line. PostgreSQL 15 wants a name for a
// sub-query in FROM, hence the T.
QStringList wrappedQuery(const QString& callerSql, const QString& orderField = {});

// The same wrapping with "SELECT T.*", as the multi-selection dialog builds it.
QStringList wrappedReportQuery(const QString& callerSql);

// "ORDER BY" and the column as a quoted identifier.
QString orderByLine(const QString& column);

// Drops whatever lies between the last WHERE marker and the last ORDER BY
// marker and puts the marker and conditionLine there. Throws
// std::logic_error when the lines lack a marker (not one of ours).
void replaceCondition(QStringList& lines, const QString& conditionLine);

// Drops the last ORDER BY marker and every line after it and adds the marker
// and the ordering by that column. Throws std::logic_error without a marker.
void replaceOrdering(QStringList& lines, const QString& column);

// The sort of the dialog whose caller writes the whole query: the text
// rewritten around its first "where" and "order by" (found without regard
// to case) so that it ends in an ordering by the clicked column, ascending,
// or descending when the text already orders by it ascending. Ordering by
// the column the caller's own text ends with drops the ordering instead.
// The rewrite is textual; a text it breaks fails on the server, and the
// dialog then puts the old text back.
QString reorderedStatement(const QString& text, const QString& column);

} // namespace zepra::lookup
