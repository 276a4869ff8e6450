/*
 * Loads statement texts compiled in under ":/sql/" and remembers each text with its file name in a
 * process-wide, mutex-guarded table, so an error can later name the file a failed statement came
 * from. A text becomes known only once sqlResource or sqlResourceLines has read it.
 */
#include "SqlResource.h"

#include "DbError.h"

#include <QFile>
#include <QHash>
#include <QMutex>

namespace zepra::db {

namespace {

// The texts read so far and their files: a few dozen short statements.
struct NameRegistry {
    QMutex mutex;
    QHash<QString, QString> names;
};

NameRegistry& nameRegistry()
{
    static NameRegistry registry;
    return registry;
}

} // namespace

QString sqlResource(const QString& name)
{
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError(QStringLiteral("Statement '%1' is missing from the build").arg(name));
    QString text = QString::fromUtf8(file.readAll());
    // Trailing line breaks are dropped, so "SELECT 1\n\n" is stored and returned as "SELECT 1".
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    NameRegistry& registry = nameRegistry();
    const QMutexLocker lock(&registry.mutex);
    // Keyed by the text itself; if two files have the same text, the one read last names it.
    registry.names.insert(text, name);
    return text;
}

QString sqlResourceName(const QString& statement)
{
    NameRegistry& registry = nameRegistry();
    const QMutexLocker lock(&registry.mutex);
    return registry.names.value(statement);
}

QStringList sqlResourceLines(const QString& name)
{
    return sqlResource(name).split(QLatin1Char('\n'));
}

} // namespace zepra::db
