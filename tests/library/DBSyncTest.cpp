/*
 * Runs library::dbSync against a live server through LibraryFixture, whose handOver writes a row
 * into the host's zepra.zepra_session and whose hostScalar reads through the host's connection.
 * The rows named with the "*BDE*" prefix become the parameter list of Database1 and are deleted,
 * while other rows stay. The first LANGUAGE row sets the active language, and queries then run in
 * the host's own session. A null handle makes the library read the rows through a session of its
 * own. A failed call leaves the library usable, and its error reaches the user through F_Erro in
 * the last synced language.
 */
#include "InstallationFixture.h"
#include "LibraryFixture.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "errors/U_Erro.h"
#include "platform/app/Application.h"
#include "ModalDriver.h"

#include <QPlainTextEdit>

#include <tuple>

#include <libpq-fe.h>

using namespace zepra;
using zepra::data::DataModule_Library;

namespace {

class DBSyncTest : public test::LibraryFixture {};

TEST_F(DBSyncTest, HandOverRowsBecomeTheParameterList)
{
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 2);
    handOver(QStringLiteral("*BDE*DEFAULT COMPANY"), QStringLiteral("7"), 1);
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 3);
    handOver(QStringLiteral("OTHER"), QStringLiteral("x"), 0);

    library::dbSync(m_host);

    // The list follows the third argument of handOver (1, 2, 3) with the prefix stripped, and the
    // OTHER row, given 0 and no prefix, is left out.
    EXPECT_EQ(DataModule_Library->Database1.params(),
              (QStringList{QStringLiteral("DEFAULT COMPANY=7"), QStringLiteral("LANGUAGE=3"),
                           QStringLiteral("LANGUAGE=2")}));
    EXPECT_EQ(hostScalar(QStringLiteral(
                  "select count(*) from zepra.zepra_session where name like '*BDE*%'")),
              QStringLiteral("0"));
    // The one row left is OTHER, so dbSync deletes only the prefixed rows.
    EXPECT_EQ(hostScalar(QStringLiteral("select count(*) from zepra.zepra_session")),
              QStringLiteral("1"));
    // The first LANGUAGE entry counts.
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
    EXPECT_TRUE(DataModule_Library->Database1.isAdopted());
}

TEST_F(DBSyncTest, LanguageFromTheHandOver)
{
    struct Case {
        const char* value; // nullptr: no row at all
        int expected;
    };
    // An empty or non-numeric value, or no row at all, falls back to 1, while 0 and 4 are taken as
    // they stand.
    const Case cases[] = {{"3", 3}, {"2", 2}, {"", 1}, {"x", 1}, {"4", 4}, {"0", 0}, {nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "no row");
        // Setting 3 before every case makes a fallback to 1 show as a change, and since each
        // dbSync deletes its rows, no case sees the previous one's row.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);
        if (c.value)
            handOver(QStringLiteral("*BDE*LANGUAGE"), QString::fromUtf8(c.value), 1);
        library::dbSync(m_host);
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), c.expected);
    }
}

TEST_F(DBSyncTest, QueriesRunInTheHostsSession)
{
    // The company is set in the host's session before the sync, so reading 5 back through a
    // library Query proves that both share one backend.
    test::execOn(m_host, QStringLiteral("call zepra.pkg_zepra_set_empresa(5)"));
    library::dbSync(m_host);
    db::Query q;
    q.setSql(QStringLiteral("select zepra.pkg_zepra_get_empresa() as e"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("e")).asInteger(), 5);
}

TEST_F(DBSyncTest, ClosesOpenDatasetsAndNeverTheHostsConnection)
{
    library::dbSync(m_host);
    db::Query open;
    open.setSql(QStringLiteral("select 1"));
    open.open();
    // The second sync closes the dataset opened after the first one, and exitLibrary must still
    // leave m_host usable.
    library::dbSync(m_host);
    EXPECT_FALSE(open.isActive());
    library::exitLibrary();
    EXPECT_EQ(test::scalarOn(m_host, QStringLiteral("select 'alive'")), QStringLiteral("alive"));
}

TEST_F(DBSyncTest, NullHandleLogsInByItselfAndOutAgain)
{
    // Without a handle the library reads the hand-over rows in a session of
    // its own, which has none: the host's rows are not its to read or delete.
    m_testDb->exec(QStringLiteral("call zepra.define_senha_papel('zepra_user', 'pw')"));
    test::InstallationFixture installation(QStringLiteral("pw"));
    auto& database = DataModule_Library->Database1;
    // The parameter names the test database, so that the library can open its own connection to
    // it.
    database.setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("3"), 1);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(3);

    library::dbSync(nullptr);

    EXPECT_FALSE(database.isConnected());
    EXPECT_TRUE(database.params().isEmpty());
    // The library's own session has no hand-over rows, so the language falls back to 1, and the
    // host's row stays unread (count 1).
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    EXPECT_EQ(hostScalar(QStringLiteral("select count(*) from zepra.zepra_session")),
              QStringLiteral("1"));
}

TEST_F(DBSyncTest, AFailedDBSyncLeavesTheLibraryReadyForTheNextOne)
{
    // A session the server has ended: the hand-over rows cannot be read.
    pg_conn* dead = m_testDb->connect();
    // Ending the backend from another connection leaves a handle whose first query fails, and
    // dbSync reports that as ConnectionLost with Database1 disconnected.
    m_testDb->exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(dead)));
    EXPECT_THROW(library::dbSync(dead), db::ConnectionLost);
    EXPECT_FALSE(DataModule_Library->Database1.isConnected());
    PQfinish(dead);

    handOver(QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1);
    library::dbSync(m_host);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main->activeLanguage(), 2);
    db::Query q;
    q.setSql(QStringLiteral("select pg_backend_pid()::text as pid"));
    q.open();
    // After the failure a normal sync works again, and the query runs on the very backend of
    // m_host.
    EXPECT_EQ(q.field(QStringLiteral("pid")).asString(), QString::number(PQbackendPID(m_host)));
}

// The host hands over a session the server refused at login (a database
// that does not exist) or has ended since: the error dialog tells the user
// which, in the language of the user's last session, and keeps the server's
// own words for support.
TEST_F(DBSyncTest, ARefusedOrEndedSessionIsToldInTheUsersLanguage)
{
    // The host, port and user are copied from m_host so that only the database name makes the
    // login fail.
    const QString refused = QStringLiteral("host='%1' port='%2' user='%3' dbname=zepra_sem_tal_banco")
                                .arg(QString::fromUtf8(PQhost(m_host)), QString::fromUtf8(PQport(m_host)),
                                     QString::fromUtf8(PQuser(m_host)));
    struct Case {
        int language;
        const char* refused;
        const char* ended;
    };
    const Case cases[] = {
        {3, "Could not connect to the database.\nCheck the server and the database named in the system's settings.",
         "The connection to the database was lost.\nClose this window and open it again; if the message repeats, "
         "log in to the system again."},
        {2,
         "No fue posible conectarse a la base de datos.\nVerifique el servidor y la base de datos indicados en la "
         "configuración del sistema.",
         "Se perdió la conexión con la base de datos.\nCierre esta ventana y ábrala de nuevo; si el mensaje se "
         "repite, vuelva a entrar en el sistema."},
        {1,
         "Não foi possível conectar ao banco de dados.\nVerifique o servidor e o banco de dados informados na "
         "configuração do sistema.",
         "A conexão com o banco de dados foi perdida.\nFeche esta janela e abra-a de novo; se a mensagem se "
         "repetir, entre no sistema outra vez."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        handOver(QStringLiteral("*BDE*LANGUAGE"), QString::number(c.language), 1);
        // Syncing on the live host first sets the language that the error text of both failing
        // handles must use.
        library::dbSync(m_host);

        pg_conn* never = PQconnectdb(refused.toUtf8().constData());
        ASSERT_NE(PQstatus(never), CONNECTION_OK);
        pg_conn* ended = m_testDb->connect();
        m_testDb->exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(ended)));
        // The client learns that the server has ended the session only on its next exchange, and
        // only then is the status no longer CONNECTION_OK.
        PQclear(PQexec(ended, "select 1")); // the client learns of it
        ASSERT_NE(PQstatus(ended), CONNECTION_OK);

        // The refused login must show the missing database's name in the technical message. For
        // the ended session the fragment is empty, so only the non-empty check bites.
        for (const auto& [handle, shown, serverWords] :
             {std::tuple{never, c.refused, "zepra_sem_tal_banco"}, std::tuple{ended, c.ended, ""}}) {
            QStringList memos;
            // Every modal is closed so that dbSync returns, and only F_Erro's memo is recorded, so
            // exactly one entry means one error dialog per failure.
            const test::ModalWatcher watcher([&](QWidget* modal) {
                if (modal == errors::F_Erro)
                    memos << errors::F_Erro->Memo1->toPlainText();
                modal->close();
            });
            // As the exported entry does: the failure goes to the handler.
            app::guard([&] { library::dbSync(handle); });
            ASSERT_EQ(memos.size(), 1);
            EXPECT_EQ(memos.front(), QString::fromUtf8(shown));
            EXPECT_FALSE(errors::F_Erro->sMensagemTecnica.isEmpty());
            EXPECT_TRUE(errors::F_Erro->sMensagemTecnica.contains(QLatin1String(serverWords)))
                << errors::F_Erro->sMensagemTecnica.toStdString();
            EXPECT_TRUE(errors::F_Erro->technicalInformation().contains(errors::F_Erro->sMensagemTecnica));
        }
        PQfinish(never);
        PQfinish(ended);
    }
}

TEST_F(DBSyncTest, DBSyncAfterLibExitIsAnErrorNotACrash)
{
    library::exitLibrary();
    // Once the data module is gone the call throws std::runtime_error, which the guard at the
    // entry can report.
    EXPECT_THROW(library::dbSync(m_host), std::runtime_error);
}

} // namespace
