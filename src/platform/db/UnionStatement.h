#pragma once

#include <QString>
#include <QStringList>

namespace zepra::db {

// A statement whose outer SELECT reads the UNION ALL of its branches under one
// relation name:
//
//   WITH <relation> AS ((<branch 1>) UNION ALL (<branch 2>) ...) <outer select>
//
// Every part is an embedded .sql file (see zepra_embed_sql), so each branch can
// be read, diffed and run in psql on its own, and the outer file names the
// relation as if it were a table. A branch may open with a WITH of its own and
// a file may end with ";" for psql: each branch is parenthesised and the
// terminators are dropped.
//
// With a branch summary, each branch file gives its rows before any sum (the
// rows a detail list shows, see documentStatement) and the summary, reading
// them under "documentos", turns them into the branch's part of the union:
//
//   ((with documentos as (<branch 1>) <summary>) UNION ALL ...)
//
// so that the report's figures and the rows behind them come from one
// definition of each branch.
struct UnionStatement {
    QString relation;
    QStringList branchResources; // in the order of the UNION ALL
    QString outerResource;
    QString branchSummaryResource{}; // none: each branch is its part as it is

    // The composed statement as the lines a Query takes; throws DbError when a
    // part is missing from the build.
    QStringList lines() const;
};

// The rows of one branch under the relation "documentos", read by an outer
// statement: "with documentos as (<branch>) <outer>". Throws DbError when a
// part is missing from the build.
QStringList documentStatement(const QString& branchResource, const QString& outerResource);

} // namespace zepra::db
