/*
 * Builds and rewrites lookup statements that are kept as lists of lines, where two marker comment
 * lines fix the places for a condition and an ordering. wrappedQuery and wrappedReportQuery lay
 * out those lines. replaceCondition and replaceOrdering find the markers again by scanning from
 * the end and splice new lines around them. reorderedStatement works on a single text that has no
 * markers and cuts it at its first "where" and "order by".
 */
#include "LookupStatement.h"

#include "LookupSql.h"

#include <algorithm>
#include <stdexcept>

namespace zepra::lookup {

namespace {

// Scans from the end, so a marker text inside the caller's query, which comes earlier in the list,
// is never picked over the wrapping's own marker.
qsizetype lastLineContaining(const QStringList& lines, const QString& marker)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines.at(i).contains(marker))
            return i;
    }
    throw std::logic_error("lookup statement without its marker line");
}

// Text from `from` up to, not including, `to`; empty when the span is
// empty or inverted.
QString span(const QString& text, qsizetype from, qsizetype to)
{
    return to > from ? text.mid(from, to - from) : QString();
}

// The trailing comment lets reorderedStatement tell, with a plain text search, that the current
// ordering is ascending.
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");

} // namespace

QStringList wrappedQuery(const QString& callerSql, const QString& orderField)
{
    QStringList lines{QStringLiteral("SELECT * FROM ("), callerSql, QStringLiteral(") T"),
                      kWhereMarker, kOrderByMarker};
    const QString order = trimBlanks(orderField);
    if (!order.isEmpty())
        lines << orderByLine(order);
    return lines;
}

QStringList wrappedReportQuery(const QString& callerSql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), callerSql, QStringLiteral(") T "), kWhereMarker,
            kOrderByMarker};
}

QString orderByLine(const QString& column)
{
    return QStringLiteral("ORDER BY ") + quotedIdentifier(column);
}

void replaceCondition(QStringList& lines, const QString& conditionLine)
{
    const qsizetype where = lastLineContaining(lines, kWhereMarker);
    const qsizetype orderBy = lastLineContaining(lines, kOrderByMarker);
    const qsizetype first = std::min(where, orderBy);
    lines.remove(first, std::max(where, orderBy) - first);
    lines.insert(first, kWhereMarker);
    lines.insert(first + 1, conditionLine);
}

void replaceOrdering(QStringList& lines, const QString& column)
{
    const qsizetype orderBy = lastLineContaining(lines, kOrderByMarker);
    lines.resize(orderBy);
    lines << kOrderByMarker << orderByLine(column);
}

QString reorderedStatement(const QString& text, const QString& column)
{
    static const QString kWhere = QStringLiteral("where");
    static const QString kOrderBy = QStringLiteral("order by");
    const qsizetype where = text.indexOf(kWhere, 0, Qt::CaseInsensitive);
    const qsizetype orderBy = text.indexOf(kOrderBy, 0, Qt::CaseInsensitive);
    // The text ends in a line break, which neither part keeps.
    const qsizetype end = text.endsWith(QLatin1Char('\n')) ? text.size() - 1 : text.size();

    // Without "where" the head runs to "order by"; without either it runs to the end of the text.
    const qsizetype headEnd = where >= 0 ? where : (orderBy >= 0 ? orderBy : text.size());
    QString result = text.left(headEnd);

    // Both parts start one character after their keyword: the blank after it.
    QString condition;
    if (where >= 0)
        condition = span(text, where + kWhere.size() + 1, orderBy >= 0 ? orderBy : end);
    if (!condition.isEmpty())
        result += QStringLiteral(" where ") + trimBlanks(condition);

    const QString ordering =
        orderBy >= 0 ? span(text, orderBy + kOrderBy.size() + 1, end) : QString();
    const QString quoted = quotedIdentifier(column);
    const bool ascendingNow = text.contains(QStringLiteral(" order by ") + quoted + kAscending);
    // Toggles between directions. After one sort the text ends in the quoted name plus kAscending,
    // so it differs from the quoted name, and the next click finds ascendingNow true and adds
    // kDescending. Equality holds only when the text ends in exactly the quoted column.
    if (ordering != quoted)
        result += QStringLiteral(" order by ") + quoted + (ascendingNow ? kDescending : kAscending);
    return result;
}

} // namespace zepra::lookup
