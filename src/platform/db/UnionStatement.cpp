#include "UnionStatement.h"

#include "SqlResource.h"

namespace zepra::db {

namespace {

// The text of one part without the ";" that lets it run in psql.
QStringList partLines(const QString& resource)
{
    QString text = sqlResource(resource);
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

} // namespace

QStringList UnionStatement::lines() const
{
    QStringList out;
    out << QStringLiteral("with %1 as (").arg(relation);
    for (qsizetype i = 0; i < branchResources.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("union all");
        // Each branch on lines of its own, so that a trailing comment in one
        // file cannot swallow the text that follows it.
        out << QStringLiteral("(");
        out << partLines(branchResources.at(i));
        out << QStringLiteral(")");
    }
    out << QStringLiteral(")");
    out << partLines(outerResource);
    return out;
}

} // namespace zepra::db
