#include "UnionStatement.h"

#include "platform/db/SqlResource.h"

namespace zepra::income_statement {

QStringList UnionStatement::lines() const
{
    QStringList out;
    out << QStringLiteral("with %1 as (").arg(relation);
    for (qsizetype i = 0; i < branchResources.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("union all");
        // Each branch on lines of its own, so that a trailing comment in one
        // file cannot swallow the text that follows it.
        out << db::sqlResourceLines(branchResources.at(i));
    }
    out << QStringLiteral(")");
    out << db::sqlResourceLines(outerResource);
    return out;
}

} // namespace zepra::income_statement
