/*
 * Rewrites a statement's lines so they end in one ORDER BY clause, by finding the marker comment
 * and cutting at it, and quotes the field as an identifier.
 */
#include "OrderByClause.h"

namespace zepra::forms {

namespace {
const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");
const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
} // namespace

QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    // For the name a"b this gives "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList withOrderBy(QStringList lines, const QString& fieldName)
{
    qsizetype marker = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(kOrderByMarker))
            marker = i;
    }
    // Erasing from the marker to the end drops the old marker and its ORDER BY line, so calling
    // this again replaces the clause instead of stacking a second one.
    if (marker >= 0)
        lines.erase(lines.begin() + marker, lines.end());
    else
        lines.append(kWhereMarker);
    lines.append(kOrderByMarker);
    lines.append(QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName));
    return lines;
}

} // namespace zepra::forms
