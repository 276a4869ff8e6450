#include "InstallationSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace zepra::db {

QString InstallationSettings::settingsPath()
{
    const QString fromEnv = qEnvironmentVariable("ZEPRA_SETTINGS");
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zepra/zepra.ini");
}

InstallationSettings InstallationSettings::load()
{
    return load(settingsPath());
}

InstallationSettings InstallationSettings::load(const QString& path)
{
    InstallationSettings s;
    if (!QFile::exists(path))
        return s;
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("database"));
    s.server = ini.value(QStringLiteral("server")).toString();
    s.user = ini.value(QStringLiteral("user")).toString();
    s.rolePasswordFile = ini.value(QStringLiteral("role_password_file")).toString();
    s.defaultCompany = ini.value(QStringLiteral("default_company")).toString();
    return s;
}

QString InstallationSettings::rolePassword() const
{
    if (rolePasswordFile.isEmpty())
        return {};
    QFile f(rolePasswordFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readLine());
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

} // namespace zepra::db
