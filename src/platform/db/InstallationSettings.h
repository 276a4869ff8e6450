#pragma once

#include <QString>

namespace zepra::db {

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
//
// Login passwords never live here: libpq's password file or service file
// supplies them. The role password is read from its own file only when it is
// needed and is never logged or shown.
struct InstallationSettings {
    QString server;
    QString user;
    QString rolePasswordFile;
    QString defaultCompany;

    static QString settingsPath();
    static InstallationSettings load();            // missing file: all empty
    static InstallationSettings load(const QString& path);

    // The role password (trailing line break removed); empty when no file is
    // configured or it cannot be read.
    QString rolePassword() const;
};

} // namespace zepra::db
