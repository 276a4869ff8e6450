#include "CliLanguage.h"

#include "platform/db/InstallationSettings.h"
#include "platform/lang/LanguageDispatcher.h"

#include <QFile>

namespace zepra::cli {

namespace {

// [interface] language of the settings file, read line by line. Not through
// QSettings: it keeps a parsed file for the process, and the login's own
// reading would then no longer hear that a broken file is broken.
QString settingsLanguage()
{
    QFile file(db::InstallationSettings::settingsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    bool inInterface = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inInterface = line == QLatin1String("[interface]");
        else if (inInterface && line.startsWith(QLatin1String("language")))
            return line.section(QLatin1Char('='), 1).trimmed();
    }
    return {};
}

} // namespace

int interfaceLanguage()
{
    QString code = settingsLanguage();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!code.isEmpty())
            break;
        code = qEnvironmentVariable(variable);
    }
    const QString language = code.left(2).toLower();
    if (language == QLatin1String("en"))
        return lang::LanguageDispatcher::English;
    if (language == QLatin1String("es"))
        return lang::LanguageDispatcher::Spanish;
    return lang::LanguageDispatcher::Portuguese;
}

} // namespace zepra::cli
