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

// A part read under a relation name: "with <relation> as (<inner>) <outer>".
QStringList readUnder(const QString& relation, const QStringList& inner, const QStringList& outer)
{
    QStringList out;
    out << QStringLiteral("with %1 as (").arg(relation);
    out << inner;
    out << QStringLiteral(")");
    out << outer;
    return out;
}

const QString kDocuments = QStringLiteral("documentos");

} // namespace

QStringList documentStatement(const QString& branchResource, const QString& outerResource)
{
    return readUnder(kDocuments, partLines(branchResource), partLines(outerResource));
}

QStringList UnionStatement::lines() const
{
    const QStringList summary = branchSummaryResource.isEmpty()
                                    ? QStringList()
                                    : partLines(branchSummaryResource);
    QStringList branches;
    for (qsizetype i = 0; i < branchResources.size(); ++i) {
        if (i > 0)
            branches << QStringLiteral("union all");
        // Each branch on lines of its own, so that a trailing comment in one
        // file cannot swallow the text that follows it.
        branches << QStringLiteral("(");
        const QStringList rows = partLines(branchResources.at(i));
        branches << (summary.isEmpty() ? rows : readUnder(kDocuments, rows, summary));
        branches << QStringLiteral(")");
    }
    return readUnder(relation, branches, partLines(outerResource));
}

} // namespace zepra::db
