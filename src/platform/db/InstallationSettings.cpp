/*
 * Reads the installation's INI file into InstallationSettings and reads the role password from its
 * own file. load wraps loadChecked and turns any SettingsError into empty settings that keep only
 * the path, so the problem surfaces at the next login; loadChecked first makes sure the file
 * exists, is a readable regular file and parses, then reads the [database] group. Report server
 * entries go through carriesPassword, which asks libpq to parse the connection string.
 * requiredServer and rolePassword check their entries only when called, so a missing entry fails
 * where it is used.
 */
#include "InstallationSettings.h"

#include <QDir>
#include <QFile>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <libpq-fe.h>

#include <algorithm>
#include <map>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace zepra::db {

namespace {

// Paths in messages use the platform's own separators, so on Windows the user sees backslashes.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Entry names as the messages quote them, with their group in front.
const QString kServerEntry = QStringLiteral("[database] server");
const QString kPasswordEntry = QStringLiteral("[database] role_password_file");

// A report server entry, refused when it carries a password. QSettings
// reads a value with commas as a list: a connection string naming several
// hosts ("host=a,b") is put back together.
QString reportServerEntry(const QSettings& ini, const QString& key, const QString& path)
{
    const QVariant value = ini.value(key);
    // With commas in the value, QSettings reads a list: "host=a,b dbname=erp" arrives as
    // ["host=a", "b dbname=erp"], and joining it gives back "host=a,b dbname=erp". An absent key
    // gives an empty string.
    const QString server = (value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                                      : value.toString())
                               .trimmed();
    // The check runs on the trimmed text, so surrounding blanks cannot hide a password from the
    // parse.
    if (carriesPassword(server))
        throw SettingsError(QStringLiteral("A entrada [database] %1 do arquivo de configuração \"%2\" traz uma "
                                           "senha: informe o servidor sem ela e guarde a senha no arquivo de "
                                           "senhas da libpq (~/.pgpass ou PGPASSFILE).")
                                .arg(key, shown(path)));
    return server;
}

// report_servers_1, report_servers_2, ...: in the order of their numbers,
// whatever order the file has them in.
QStringList numberedReportServers(const QSettings& ini, const QString& path)
{
    // One to six digits always fit an int; keys such as "report_servers_x" or "report_servers_"
    // are skipped. The pattern is static, so it is compiled only once.
    static const QRegularExpression numbered(QStringLiteral("^report_servers_([0-9]{1,6})$"));
    // std::map sorts by number: keys 10, 2 and 1 come out as 1, 2, 10, where text order would put
    // 10 before 2.
    std::map<int, QString> byNumber;
    for (const QString& key : ini.childKeys()) {
        const QRegularExpressionMatch match = numbered.match(key);
        if (!match.hasMatch())
            continue;
        // Every matching entry is checked for a password, even one that ends up unused. An empty
        // entry takes no slot, so gaps in the numbering close up. "report_servers_1" and
        // "report_servers_01" both become 1, and the one read later replaces the other.
        const QString server = reportServerEntry(ini, key, path);
        if (!server.isEmpty())
            byNumber[match.captured(1).toInt()] = server;
    }
    QStringList servers;
    for (const auto& [number, server] : byNumber)
        servers.append(server);
    return servers;
}

} // namespace

bool carriesPassword(const QString& server)
{
    // libpq's parse message is not needed here; it is freed straight away.
    char* error = nullptr;
    // The option array is freed by PQconninfoFree on every return path, the early one included.
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(server.toUtf8().constData(), &error), &PQconninfoFree);
    PQfreemem(error);
    if (!options)
        // Not a connection string libpq reads (a service name, or a broken
        // one the login will report): only its words can tell.
        return server.contains(QLatin1String("password"), Qt::CaseInsensitive);
    // libpq ends the option array with an entry whose keyword is null. A password keyword with an
    // empty value does not count, so "password=" is accepted.
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option)
        if (qstrcmp(option->keyword, "password") == 0 && option->val && *option->val)
            return true;
    return false;
}

QString InstallationSettings::settingsPath()
{
    // ZEPRA_SETTINGS takes precedence; set but empty, it counts as unset.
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
    try {
        // Only SettingsError is caught, a report server that carries a password included; any
        // other exception reaches the caller.
        return loadChecked(path);
    } catch (const SettingsError&) {
        InstallationSettings empty;
        empty.path = path;
        return empty;
    }
}

InstallationSettings InstallationSettings::loadChecked()
{
    return loadChecked(settingsPath());
}

InstallationSettings InstallationSettings::loadChecked(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw SettingsError(
            QStringLiteral("O arquivo de configuração \"%1\" não existe (defina-o em ZEPRA_SETTINGS).")
                .arg(shown(path)));
    // QSettings reads a file it cannot open as an empty one; ask first.
    QFile probe(path);
    // For a non-file the open is skipped, since || stops early, so the message says it is not a
    // file instead of quoting an error from an open that never ran.
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly))
        throw SettingsError(QStringLiteral("Não foi possível ler o arquivo de configuração \"%1\": %2.")
                                .arg(shown(path), info.isFile() ? probe.errorString()
                                                                : QStringLiteral("não é um arquivo")));
    // Closed before QSettings opens the file itself; the probe only proved it can be read.
    probe.close();
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw SettingsError(
            QStringLiteral("O arquivo de configuração \"%1\" não está no formato INI esperado.").arg(shown(path)));
    InstallationSettings s;
    s.path = path;
    // Every key below is read inside [database]; keys in other groups are ignored.
    ini.beginGroup(QStringLiteral("database"));
    s.server = ini.value(QStringLiteral("server")).toString().trimmed();
    s.user = ini.value(QStringLiteral("user")).toString().trimmed();
    s.rolePasswordFile = ini.value(QStringLiteral("role_password_file")).toString().trimmed();
    s.defaultCompany = ini.value(QStringLiteral("default_company")).toString().trimmed();
    s.reportServer = reportServerEntry(ini, QStringLiteral("report_server"), path);
    s.reportServers = numberedReportServers(ini, path);
    // report_max_lag must be a whole number of at least 0: "abc" or "-1" keep the default 5, and
    // "0" is accepted.
    bool lagIsNumber = false;
    const int lag = ini.value(QStringLiteral("report_max_lag")).toInt(&lagIsNumber);
    if (lagIsNumber && lag >= 0)
        s.reportMaxLagMinutes = lag;
    return s;
}

QString InstallationSettings::requiredServer() const
{
    if (server.isEmpty())
        throw SettingsError(QStringLiteral("Falta a entrada %1 no arquivo de configuração \"%2\".")
                                .arg(kServerEntry, shown(path)));
    return server;
}

QString InstallationSettings::rolePassword() const
{
    if (rolePasswordFile.isEmpty())
        throw SettingsError(QStringLiteral("Falta a entrada %1 no arquivo de configuração \"%2\".")
                                .arg(kPasswordEntry, shown(path)));
    // namedBy tells the user which settings entry pointed at the password file.
    return readRolePasswordFile(rolePasswordFile,
                                QStringLiteral("%1 de \"%2\"").arg(kPasswordEntry, shown(path)));
}

QString readRolePasswordFile(const QString& file, const QString& namedBy)
{
    // Either empty or " (entry)", so it fits straight after the quoted file name.
    const QString where = namedBy.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(namedBy);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw SettingsError(QStringLiteral("Não foi possível ler o arquivo da senha do papel \"%1\"%2: %3.")
                                .arg(shown(file), where, f.errorString()));
    // As libpq treats its own password file: a secret that others may read
    // is no longer one, and a file of another user is not the user's to use.
    struct stat info {};
    // fstat on the open handle checks the very file that is read. Owner and mode are tested as
    // libpq tests its own file: mode 0640 gives 0640 & 077 = 040, refused; 0600 and 0400 give 0
    // and pass.
    if (::fstat(f.handle(), &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        throw SettingsError(QStringLiteral("O arquivo da senha do papel \"%1\"%2 precisa pertencer ao usuário e "
                                           "não ser legível por mais ninguém (chmod 600).")
                                .arg(shown(file), where));
    QByteArray text = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw SettingsError(QStringLiteral("Não foi possível ler o arquivo da senha do papel \"%1\"%2: %3.")
                                .arg(shown(file), where, f.errorString()));
    // Only one line break is removed: "pw\r\n" becomes "pw", while "pw\n\n" becomes "pw\n" and is
    // refused below as more than one line.
    if (text.endsWith('\n'))
        text.chop(1);
    if (text.endsWith('\r'))
        text.chop(1);
    // A file holding only "\n" or "\r\n" ends up empty here.
    if (text.isEmpty())
        throw SettingsError(
            QStringLiteral("O arquivo da senha do papel \"%1\"%2 está vazio.").arg(shown(file), where));
    if (text.contains('\n') || text.contains('\r'))
        throw SettingsError(QStringLiteral("O arquivo da senha do papel \"%1\"%2 tem mais de uma linha.")
                                .arg(shown(file), where));
    // The bytes are decoded as UTF-8 with blanks kept; the password never enters a message.
    return QString::fromUtf8(text);
}

} // namespace zepra::db
