// How the database layer fails: typed errors, checked installation
// settings, the one reading of the role password, the role enabled without
// the password ever being statement text, and the alias registry's lifetime.

#include "platform/db/DbError.h"
#include "platform/db/InstallationSettings.h"
#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"
#include "platform/db/RoleActivation.h"
#include "platform/db/SqlResource.h"

#include "DatabaseTest.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <typeinfo>

using namespace zepra::db;
using zepra::test::TestDatabase;

namespace {

// Writes content to name in dir and leaves it readable and writable by the owner only, the mode
// that readRolePasswordFile accepts in the first test.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    // A secret's file as the installation keeps it: the user's alone.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

TEST(RolePasswordFile, ThatOthersMayReadIsRefused)
{
    const QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("pw"), "secret\n");
    // Each extra permission on its own (group read, other read, group write) makes the reader
    // refuse the file with a message that names chmod 600.
    for (const QFileDevice::Permissions shared :
         {QFileDevice::ReadGroup, QFileDevice::ReadOther, QFileDevice::WriteGroup}) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | shared);
        try {
            readRolePasswordFile(path);
            ADD_FAILURE() << "a file others may reach was used: " << int(shared);
        } catch (const SettingsError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("chmod 600"))) << e.message().toStdString();
        }
    }
    // Owner read alone is accepted, and the final line break is dropped from the value.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(readRolePasswordFile(path), QStringLiteral("secret"));
}

TEST(RolePasswordFile, OnlyTheLineBreakIsRemovedAndBadFilesAreNamed)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray content;
        const char* password; // null: refused
        const char* reason;
    };
    // Only one final LF or CRLF is removed; blanks, tabs and backslashes are kept. A file with
    // nothing left, or with a line break or a lone CR inside, is refused.
    const Case cases[] = {
        {"lf", "abc\n", "abc", nullptr},
        {"crlf", "abc\r\n", "abc", nullptr},
        {"no line break", "abc", "abc", nullptr},
        // Blanks belong to the password, as scripts/erp-db stores it: the
        // host and the library must send the same bytes.
        {"blanks kept", " abc \n", " abc ", nullptr},
        {"tab and backslash", "a\tb\\c\n", "a\tb\\c", nullptr},
        {"empty", "", nullptr, "está vazio"},
        {"only a line break", "\n", nullptr, "está vazio"},
        {"two lines", "abc\ndef\n", nullptr, "mais de uma linha"},
        {"stray carriage return", "ab\rc\n", nullptr, "mais de uma linha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = writeFile(dir, QString::fromUtf8(c.name), c.content);
        if (c.password) {
            EXPECT_EQ(readRolePasswordFile(path), QString::fromUtf8(c.password));
            continue;
        }
        try {
            // The second argument names the setting. The message must carry that name and the
            // path, and never the content, so abc must not appear.
            readRolePasswordFile(path, QStringLiteral("[database] role_password_file"));
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.reason))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(path));
            EXPECT_TRUE(e.message().contains(QStringLiteral("[database] role_password_file")));
            EXPECT_FALSE(e.message().contains(QStringLiteral("abc")));
        }
    }
    // A missing file is refused as well.
    EXPECT_THROW(readRolePasswordFile(dir.filePath(QStringLiteral("absent"))), SettingsError);
}

TEST(InstallationSettingsFile, ProblemsNameTheFileAndTheEntry)
{
    QTemporaryDir dir;
    const QString pw = writeFile(dir, QStringLiteral("pw"), "secret\n");
    const QString good = writeFile(dir, QStringLiteral("good.ini"),
                                   "[database]\nserver=dbname=x\nuser=u\nrole_password_file=" +
                                       pw.toUtf8() + "\ndefault_company=3\n");
    // loadChecked reads the [database] entries; the role password is read from the file that
    // role_password_file names.
    const InstallationSettings s = InstallationSettings::loadChecked(good);
    EXPECT_EQ(s.requiredServer(), QStringLiteral("dbname=x"));
    EXPECT_EQ(s.user, QStringLiteral("u"));
    EXPECT_EQ(s.defaultCompany, QStringLiteral("3"));
    EXPECT_EQ(s.rolePassword(), QStringLiteral("secret"));

    struct Case {
        const char* name;
        QString path;
        std::function<void(const InstallationSettings&)> use;
        QStringList mentions;
    };
    // Cases whose use does nothing fail in loadChecked itself; the last two load and fail only
    // when the missing entry is asked for.
    const auto nothing = [](const InstallationSettings&) {};
    const QString noServer = writeFile(dir, QStringLiteral("no-server.ini"), "[database]\nuser=u\n");
    const QString unparsable = writeFile(dir, QStringLiteral("bad.ini"), "[database\nserver=x\n");
    const Case cases[] = {
        {"missing file", dir.filePath(QStringLiteral("absent.ini")), nothing, {QStringLiteral("absent.ini"), QStringLiteral("não existe")}},
        {"folder", dir.path(), nothing, {dir.path(), QStringLiteral("não é um arquivo")}},
        {"unparsable", unparsable, nothing, {unparsable, QStringLiteral("formato INI")}},
        {"no server", noServer, [](const InstallationSettings& s) { s.requiredServer(); },
         {noServer, QStringLiteral("[database] server")}},
        {"no password entry", noServer, [](const InstallationSettings& s) { s.rolePassword(); },
         {noServer, QStringLiteral("[database] role_password_file")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.use(InstallationSettings::loadChecked(c.path));
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            for (const QString& m : c.mentions)
                EXPECT_TRUE(e.message().contains(m)) << e.message().toStdString() << " lacks " << m.toStdString();
        }
        // The lenient reading behind the library's defaults never throws.
        EXPECT_NO_THROW(InstallationSettings::load(c.path));
    }
}

TEST(DatabaseRegistryLifetime, TheRegistryGoesWithTheLastDatabase)
{
    // Needs no Database alive from any earlier test in this process.
    ASSERT_FALSE(Database::aliasRegistryAllocated());
    {
        Database a(QStringLiteral("A"));
        {
            Database b(QStringLiteral("B"));
            EXPECT_TRUE(Database::aliasRegistryAllocated());
        }
        EXPECT_TRUE(Database::aliasRegistryAllocated());
    }
    // The registry is freed with the last Database destroyed, not with the first.
    EXPECT_FALSE(Database::aliasRegistryAllocated());
    // And a new one starts a new registry that works as before.
    Database again(QStringLiteral("a"));
    // A lookup in the new registry still ignores case.
    EXPECT_EQ(Database::find(QStringLiteral("A")), &again);
}

TEST(DatabaseLogin, WithoutAServerTheSettingsMustNameOne)
{
    QTemporaryDir dir;
    const QString ini = writeFile(dir, QStringLiteral("zepra.ini"), "[database]\nuser=u\n");
    // With no SERVER NAME parameter, handle() reads the settings file that ZEPRA_SETTINGS names
    // and must find a server entry there.
    qputenv("ZEPRA_SETTINGS", ini.toUtf8());
    Database db(QStringLiteral("NoServer"));
    try {
        db.handle();
        ADD_FAILURE() << "logged in";
    } catch (const SettingsError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("[database] server")));
    }
    qputenv("ZEPRA_SETTINGS", dir.filePath(QStringLiteral("absent.ini")).toUtf8());
    // A missing settings file fails the same way.
    EXPECT_THROW(db.handle(), SettingsError);
    // Unset, so no later test in the process reads this file.
    qunsetenv("ZEPRA_SETTINGS");
    EXPECT_FALSE(db.isConnected());
}

// Reuses the fixture from DatabaseTest.h, which supplies m_db and m_testDb.
class DbFailureTest : public zepra::test::DatabaseTest {};

TEST_F(DbFailureTest, EachFailureHasItsType)
{
    Query q;
    // Lines loaded from a resource keep the resource's name, which a server error reports as
    // statementName.
    q.setSql(sqlResourceLines(QStringLiteral("platform_db_test/doubled.sql")));
    // v gets text the server cannot take as a number, so the failure is the server's, and its
    // SQLSTATE is kept.
    q.setText(QStringLiteral("v"), QStringLiteral("not a number"));
    try {
        q.open();
        ADD_FAILURE() << "opened";
    } catch (const ServerError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22P02"));
        EXPECT_EQ(e.statementName(), QStringLiteral("platform_db_test/doubled.sql"));
    }
    q.setSql(QStringLiteral("select 1/0"));
    try {
        q.open();
        ADD_FAILURE() << "opened";
    } catch (const ServerError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        EXPECT_TRUE(e.statementName().isEmpty()); // built in code
    }
    // Misuse found without the server, such as a parameter with no value or a field that does not
    // exist, is a UsageError.
    q.setSql(QStringLiteral("select :missing"));
    q.clearParams();
    EXPECT_THROW(q.open(), UsageError);
    q.setSql(QStringLiteral("select 1 as a"));
    q.open();
    EXPECT_THROW(q.field(QStringLiteral("b")), UsageError);
    // The registry test in DatabaseTest.cpp expects this call to throw DbError; here it must be a
    // UsageError.
    EXPECT_THROW(Database::byAlias(QStringLiteral("nowhere")), UsageError);
}

TEST_F(DbFailureTest, ATerminatedSessionIsAConnectionLost)
{
    Query q;
    q.setSql(QStringLiteral("select pg_backend_pid()"));
    q.open();
    // The session's backend pid, so the administrative connection can end exactly this session.
    const QString pid = q.field(0).asString();
    q.close();
    m_testDb->exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
    q.setSql(QStringLiteral("select 1"));
    EXPECT_THROW(q.open(), ConnectionLost);
    // Every later statement on it says the same, without waiting on anything.
    EXPECT_THROW(q.open(), ConnectionLost);
    // A handle handed over dead is one too.
    pg_conn* dead = PQconnectdb("host=/nonexistent/socket dbname=x connect_timeout=1");
    Database other(QStringLiteral("Other"));
    // adopt refuses the dead handle, so the test still finishes it itself.
    EXPECT_THROW(other.adopt(dead), ConnectionLost);
    PQfinish(dead);
}

// The server ends the session where the library meets it next: before a
// report transaction's BEGIN, before the role's activation, or halfway
// through the activation (the procedure that enables the role ends its own
// session). Every path says ConnectionLost, the first time and again once
// libpq knows the session is gone.
TEST_F(DbFailureTest, ASessionTheServerEndedIsAConnectionLostWhereverItIsMet)
{
    // Stored as the role's password for the role-activation cases.
    const QString password = QStringLiteral("senha do papel");
    m_testDb->exec(QStringLiteral("call zepra.define_senha_papel('zepra_user', '%1')").arg(password));
    // Builds a procedure that ends the session calling it, so a case can end a session halfway
    // through the activation.
    const auto endsItsOwnSession = [](const QString& procedure) {
        return QStringLiteral("create or replace procedure %1 language sql "
                              "as $$ select pg_terminate_backend(pg_backend_pid()) $$")
            .arg(procedure);
    };
    struct Case {
        const char* name;
        QString setUp;            // run first on an administrative connection
        bool terminatedFromOutside;
        std::function<void(pg_conn*)> act;
    };
    // Building a ReportTransaction alone is enough to meet the ended session.
    const auto beginReport = [](pg_conn*) { const ReportTransaction transaction; };
    const auto enableRole = [&](pg_conn* conn) { enableErpRole(conn, password); };
    const Case cases[] = {
        {"report transaction", {}, true, beginReport},
        {"role activation", {}, true, enableRole},
        {"role activation by proof, ended halfway",
         endsItsOwnSession(QStringLiteral("zepra.set_role_zepra_user(p_prova text)")), false, enableRole},
        // A password without a key has no proof: it goes as COPY data.
        {"role activation by COPY, ended halfway",
         QStringLiteral("update zepra.senha_papel set chave = null; ") +
             endsItsOwnSession(QStringLiteral("zepra.set_role_zepra_user()")),
         false, enableRole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setUp.isEmpty())
            m_testDb->exec(c.setUp);
        m_db->close(); // a session of the case's own
        pg_conn* conn = m_db->handle();
        if (c.terminatedFromOutside)
            m_testDb->exec(QStringLiteral("select pg_terminate_backend(%1, 60000)").arg(PQbackendPID(conn)));
        // Each act runs twice: first as the session ends, then after libpq has marked it gone, and
        // both must throw ConnectionLost.
        for (const char* when : {"as the session ends", "once libpq knows"}) {
            SCOPED_TRACE(when);
            try {
                c.act(conn);
                ADD_FAILURE() << "no error";
            } catch (const ConnectionLost&) {
            } catch (const DbError& e) {
                ADD_FAILURE() << typeid(e).name() << ": " << e.message().toStdString();
            }
        }
        // Whichever way it ended, libpq is left with the connection marked bad.
        EXPECT_EQ(PQstatus(conn), CONNECTION_BAD);
    }
}

TEST_F(DbFailureTest, TheRoleIsEnabledOnlyWithTheRightPasswordAndNothingIsLeftBehind)
{
    // The E-string gives a password of a, tab, b, backslash, c and a trailing blank.
    m_testDb->exec(QStringLiteral("call zepra.define_senha_papel('zepra_user', E'a\\tb\\\\c ')"));
    pg_conn* conn = m_db->handle();
    auto scalar = [&](const QString& sql) {
        Query q;
        q.setSql(sql);
        q.open();
        return q.field(0).asString();
    };
    // Wrong tries: the right text without its trailing blank, another word, and the empty string.
    for (const QString& wrong : {QStringLiteral("a\tb\\c"), QStringLiteral("errada"), QStringLiteral("")}) {
        try {
            enableErpRole(conn, wrong);
            ADD_FAILURE() << "accepted " << wrong.toStdString();
        } catch (const ServerError& e) {
            // Each refusal is a ServerError with the server's SQLSTATE, and its message never
            // quotes the password tried.
            EXPECT_EQ(e.sqlState(), QStringLiteral("28P01"));
            EXPECT_FALSE(e.message().contains(QStringLiteral("errada")));
        }
        // A refused try leaves the session's user unchanged and no transaction open.
        EXPECT_NE(scalar(QStringLiteral("select current_user")), QStringLiteral("zepra_user"));
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_stat_activity where pid = pg_backend_pid() "
                                        "and state = 'idle in transaction'")),
                  QStringLiteral("0"));
    }
    // The exact bytes, trailing blank included, switch current_user to zepra_user and still leave
    // no transaction open.
    enableErpRole(conn, QStringLiteral("a\tb\\c "));
    EXPECT_EQ(scalar(QStringLiteral("select current_user")), QStringLiteral("zepra_user"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from pg_stat_activity where pid = pg_backend_pid() "
                                    "and state = 'idle in transaction'")),
              QStringLiteral("0"));
}

} // namespace
