#include "SqlResource.h"

#include "DbError.h"

#include <QFile>

namespace zepra::db {

QString sqlResource(const QString& name)
{
    QFile file(QStringLiteral(":/sql/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Statement '%1' is missing from the build").arg(name));
    QString text = QString::fromUtf8(file.readAll());
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QStringList sqlResourceLines(const QString& name)
{
    return sqlResource(name).split(QLatin1Char('\n'));
}

} // namespace zepra::db
