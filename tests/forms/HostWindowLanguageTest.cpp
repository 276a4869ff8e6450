// The host stand-in in each interface language its installation gives it,
// as zepra-host runs: its language installed before the library is loaded
// from its file, then the session handed over. Every text of its window and
// of its messages (the failure box, what it throws before the window shows,
// the library's error dialog for a refused login or an ended session) must
// be one of that language's, from the catalogue or from Qt's own
// translations for the standard buttons.
#include "ModalDriver.h"
#include "Patience.h"
#include "QtPrinters.h"
#include "TestDatabase.h"
#include "WindowTexts.h"

#include "HostSession.h"
#include "HostWindow.h"
#include "LibraryHandle.h"

#include "platform/lang/LanguageDispatcher.h"

#include <libpq-fe.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <exception>
#include <memory>
#include <vector>

using namespace zepra;

namespace {

using test::LanguageCatalogue;

struct Seen {
    QString window; // class and caption, for the failure message
    QStringList texts;
};

constexpr const char* kRolePassword = "senha do papel";

class HostWindowLanguage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        // As the host's main does: its language first, then the library.
        m_hostLanguage = std::make_unique<lang::LanguageDispatcher>();
        m_library = std::make_unique<LibraryHandle>(QStringLiteral(ZEPRA_LIBRARY_PATH));
    }
    void TearDown() override
    {
        if (m_library)
            m_library->LibExit();
    }

    // The host's settings for a database of the test's own whose role
    // password is kRolePassword.
    HostSession::Settings settings(const test::TestDatabase& db, int language) const
    {
        HostSession::Settings s;
        s.server = db.conninfo();
        s.rolePassword = QLatin1String(kRolePassword);
        s.language = QString::number(language);
        return s;
    }

    // What a failure thrown before the window shows says, or why none came.
    template <class F>
    static QString thrown(F&& f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QStringLiteral("(nothing thrown)");
    }

    std::unique_ptr<lang::LanguageDispatcher> m_hostLanguage;
    std::unique_ptr<LibraryHandle> m_library;
};

TEST_F(HostWindowLanguage, EveryTextShownBelongsToTheHostsLanguage)
{
    for (int language : {LanguageCatalogue::Portuguese, LanguageCatalogue::Spanish, LanguageCatalogue::English}) {
        SCOPED_TRACE(lang::LanguageDispatcher::languageName(language).toStdString());
        LanguageCatalogue catalogue = LanguageCatalogue::read(QStringLiteral(ZEPRA_SOURCE_DIR "/i18n"), language);
        ASSERT_TRUE(catalogue.error().isEmpty()) << catalogue.error().toStdString();
        ASSERT_GT(catalogue.size(), 0) << "nothing read from the translation sources";
        const test::QtTexts& qt = test::qtTexts().at(language);
        catalogue.allowAlso(qt.buttons);
        catalogue.allowAlso({qt.details});
        m_hostLanguage->setActiveLanguage(language);

        test::TestDatabase db;
        db.exec(QStringLiteral("call zepra.define_senha_papel('zepra_user', '%1')").arg(QLatin1String(kRolePassword)));
        std::vector<Seen> seen;
        const auto record = [&](QWidget& window) {
            seen.push_back(
                {QStringLiteral("%1 \"%2\"").arg(QLatin1String(window.metaObject()->className()), window.windowTitle()),
                 test::visibleTexts(window)});
        };

        // What the host says before it has a window: a library that is not
        // there, a role password the database refuses.
        const QString missingLibrary = thrown([] { LibraryHandle{QStringLiteral("/nonexistent/libzepractb.so")}; });
        HostSession::Settings wrongPassword = settings(db, language);
        wrongPassword.rolePassword = QStringLiteral("outra senha");
        const QString refusedRole = thrown([&] { HostSession{wrongPassword}; });

        // Every modal window is read and closed as it shows.
        std::vector<QStringList> boxButtons;
        const test::ModalWatcher watcher([&](QWidget* modal) {
            record(*modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                boxButtons.push_back({});
                for (QAbstractButton* b : box->buttons())
                    boxButtons.back() << b->text();
            }
            modal->close();
        });

        // A login the server refuses is handed to the library all the same:
        // its error dialog speaks the host's language, though no session
        // told the library which.
        {
            HostSession::Settings refused = settings(db, language);
            refused.server = QStringLiteral("dbname=zepra_sem_tal_banco");
            HostSession noLogin(refused);
            ASSERT_FALSE(noLogin.loggedIn());
            EXPECT_FALSE(HostWindow(noLogin, *m_library).syncSession());
        }

        HostSession session(settings(db, language));
        ASSERT_TRUE(session.loggedIn()) << PQerrorMessage(session.connection());
        HostWindow window(session, *m_library);
        ASSERT_TRUE(window.syncSession());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kPatienceMs));
        record(window);

        // DBSync again, first on a database that refuses the hand-over rows
        // (the host's failure box), then on a session the server has ended
        // (handed to the library all the same: its error dialog says so).
        auto* again = window.findChild<QPushButton*>(QStringLiteral("SyncAgain"));
        ASSERT_NE(again, nullptr);
        db.exec(QStringLiteral("revoke insert on zepra.zepra_session from zepra_user"));
        again->click();
        db.exec(QStringLiteral("select pg_terminate_backend(%1)").arg(PQbackendPID(session.connection())));
        again->click();
        window.close();

        QStringList kinds;
        for (const Seen& s : seen)
            kinds << s.window.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(kinds,
                  (QStringList{QStringLiteral("zepra::errors::TF_Erro"), QStringLiteral("HostWindow"),
                               QStringLiteral("QMessageBox"), QStringLiteral("zepra::errors::TF_Erro")}));
        QStringList foreign;
        for (const Seen& s : seen) {
            for (const QString& text : s.texts) {
                if (!catalogue.allows(text))
                    foreign << s.window + QStringLiteral(": \"") + text + QLatin1Char('"');
            }
        }
        for (const QString& message : {missingLibrary, refusedRole}) {
            if (!catalogue.allows(message))
                foreign << QStringLiteral("thrown: \"") + message + QLatin1Char('"');
        }
        EXPECT_TRUE(foreign.isEmpty()) << "texts of another language:\n  "
                                       << foreign.join(QStringLiteral("\n  ")).toStdString();
        // The box's own buttons are Qt's, in the language too: OK, and the
        // one that shows the server's words.
        ASSERT_EQ(boxButtons.size(), 1u);
        EXPECT_EQ(boxButtons[0].size(), 2) << boxButtons[0].join(QStringLiteral(" | ")).toStdString();
        for (const QString& b : boxButtons[0])
            EXPECT_TRUE(qt.buttons.contains(b) || b == qt.details)
                << "message box button \"" << b.toStdString() << "\"";
    }
}

} // namespace
