#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zepra::db {

// Installation settings that cannot be used: the message names the file and
// the entry, and is meant for whoever installs the system.
class SettingsError : public std::runtime_error {
public:
    explicit SettingsError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// What the installation configures for the library's own logins: the server
// (a libpq service name, or a connection string without a password), the
// database user, where the role password is kept, and the default company.
//
// The file is an INI file named by $ZEPRA_SETTINGS, or
// <config dir>/zepra/zepra.ini:
//
//   [database]
//   server=zepra            ; service name, or "host=... dbname=..."
//   user=erp_user
//   role_password_file=/etc/zepra/role-password   ; mode 0600, one line
//   default_company=1
//   report_server=host=standby1 dbname=erp          ; ctb-report's reports
//   report_servers_1=host=standby1 dbname=erp        ; a batch's servers
//   report_servers_2=host=standby2 dbname=erp
//
// Login passwords never live here: libpq's password file or service file
// supplies them. The role password is read from its own file only when it is
// needed and is never logged or shown.
struct InstallationSettings {
    QString path;
    QString server;
    QString user;
    QString rolePasswordFile;
    QString defaultCompany;
    // Where the programs without a window (ctb-report) read their reports
    // when it is not the ERP's server: a hot standby, say. A libpq
    // connection string or service name; empty: the ERP's server.
    QString reportServer;
    // The servers a batch of ctb-report spreads its reports over when its
    // command line names none: report_servers_1, report_servers_2, ... in
    // the order of their numbers, each one libpq connection string or
    // service name (numbered entries, since any separator could occur
    // inside a connection string's quoted value). Single runs read
    // report_server.
    QStringList reportServers;
    // How far behind the ERP's server, in minutes, a standby may be for
    // ctb-report to read it without being told to (report_max_lag; 5).
    int reportMaxLagMinutes = 5;

    static QString settingsPath();
    // Defaults only (the parameter list a library starts with): a missing or
    // broken file gives empty settings, which a login then reports.
    static InstallationSettings load();
    static InstallationSettings load(const QString& path);
    // For a login: a missing, unreadable or unparsable file throws
    // SettingsError naming it, and so does a report server that carries a
    // password.
    static InstallationSettings loadChecked();
    static InstallationSettings loadChecked(const QString& path);

    // The server entry; throws SettingsError when it is missing or empty.
    QString requiredServer() const;
    // The role password (see readRolePasswordFile); throws SettingsError
    // when no file is configured or the file is not usable.
    QString rolePassword() const;
};

// Whether a server as the settings or a command line name it (a libpq
// connection string, a postgresql:// URI or a service name) carries a
// password, which belongs in libpq's password file instead: settings and
// process lists are read by others.
bool carriesPassword(const QString& server);

// The one way the role password is read, by the library and the host alike:
// the file's only line without its line break (LF or CR LF); every other
// character, blanks included, is part of the password, as scripts/erp-db
// stores it. A missing, unreadable or empty file, or one of more lines,
// throws SettingsError naming the file and, when given, the settings entry
// that named it. The message never contains the password.
QString readRolePasswordFile(const QString& file, const QString& namedBy = {});

} // namespace zepra::db
