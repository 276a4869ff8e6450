#pragma once

#include "TestDatabase.h"

#include <QString>
#include <QStringList>

namespace zepra::test {

// A function of the ERP stand-in, in a test's own database, that sleeps
// while switched on: a statement calling it then runs until it is cancelled
// (or ten minutes pass). The original keeps its body under another name and
// answers once the stand-in wakes; switched off, nothing changes.
class SlowFunction {
public:
    // `function` as "zepra_mat.custo_medio"; `parameters` as declared
    // ("p_material numeric, p_data date"); `returns` the result type.
    SlowFunction(const TestDatabase& database, const QString& function, const QString& parameters,
                 const QString& returns)
        : m_database(database)
        , m_function(function)
    {
        QStringList types;
        QStringList names;
        for (const QString& parameter : parameters.split(QLatin1Char(','))) {
            const QStringList parts = parameter.trimmed().split(QLatin1Char(' '));
            names << parts.at(0);
            types << parts.mid(1).join(QLatin1Char(' '));
        }
        const QString original = function.section(QLatin1Char('.'), 1) + QStringLiteral("_original");
        const QString schema = function.section(QLatin1Char('.'), 0, 0);
        m_database.exec(
            QStringLiteral(
                "create table if not exists public.slow_functions (name text primary key);"
                "grant select on public.slow_functions to public;"
                "alter function %1(%2) rename to %3;"
                "create function %1(%4) returns %5 language plpgsql stable as $slow$"
                " begin"
                "   if exists (select 1 from public.slow_functions where name = '%1') then"
                "     perform pg_sleep(600);"
                "   end if;"
                "   return %6.%3(%7);"
                " end $slow$;")
                .arg(function, types.join(QLatin1Char(',')), original, parameters, returns, schema,
                     names.join(QLatin1Char(','))));
    }

    void setSlow(bool slow) const
    {
        m_database.exec(slow ? QStringLiteral("insert into public.slow_functions values ('%1') on conflict do nothing")
                                   .arg(m_function)
                             : QStringLiteral("delete from public.slow_functions where name = '%1'").arg(m_function));
    }

private:
    const TestDatabase& m_database;
    QString m_function;
};

} // namespace zepra::test
