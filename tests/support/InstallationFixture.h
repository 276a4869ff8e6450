#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace zepra::test {

// Installation settings of the test's own: a role password file and the
// settings file naming it ($ZEPRA_SETTINGS), both gone with the object.
class InstallationFixture {
public:
    explicit InstallationFixture(const QString& rolePassword, const QByteArray& moreSettings = {})
    {
        QFile pw(m_dir.filePath(QStringLiteral("role-password")));
        pw.open(QIODevice::WriteOnly);
        pw.write(rolePassword.toUtf8() + "\n");
        pw.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        pw.close();
        const QString ini = m_dir.filePath(QStringLiteral("zepra.ini"));
        QFile settings(ini);
        settings.open(QIODevice::WriteOnly);
        settings.write("[database]\nrole_password_file=" + pw.fileName().toUtf8() + "\n" +
                       moreSettings);
        settings.close();
        qputenv("ZEPRA_SETTINGS", ini.toUtf8());
    }
    ~InstallationFixture() { qunsetenv("ZEPRA_SETTINGS"); }

    InstallationFixture(const InstallationFixture&) = delete;
    InstallationFixture& operator=(const InstallationFixture&) = delete;

private:
    QTemporaryDir m_dir;
};

} // namespace zepra::test
