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
struct UnionStatement {
    QString relation;
    QStringList branchResources; // in the order of the UNION ALL
    QString outerResource;

    // The composed statement as the lines a Query takes; throws DbError when a
    // part is missing from the build.
    QStringList lines() const;
};

} // namespace zepra::db
