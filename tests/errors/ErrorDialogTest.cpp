// The error dialog as the application's exception handler after DBSync:
// what the user sees for a database error, what support gets on the
// clipboard, and the accounting inconsistencies that take another road.
#include "ErrorDialogFixture.h"
#include "ModalDriver.h"

#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/app/SilentAbort.h"
#include "platform/db/DbError.h"
#include "platform/widgets/GridView.h"

#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <stdexcept>

using namespace zepra;
using errors::F_Erro;

namespace {

// The text the dialog shows for a division by zero; later tests also compare against it to prove
// that the dialog still holds this earlier text after errors that never reach it.
const QString kDivisionByZero =
    QStringLiteral("Divisão por zero: verifique os valores cadastrados (títulos ou notas com valor zero).");
// The user sees the same text whether the failed conversion comes as a plain exception carrying
// ORA-01722 or from the server as SQLSTATE 22P02, once the message lookup works.
const QString kInvalidNumber = QStringLiteral("Valor inválido: um texto não pôde ser convertido em número.");

// Tests read the system clipboard after the copy action to check the exact text handed to support.
QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// What the user does with the error dialog: reads it, may copy the
// technical information, and presses Enter in the message.
struct DialogVisit {
    // The dialog's text as it was when the watcher found it open, before the answer closed it.
    QString memo;
    // Whether this visit also triggered the copy action.
    bool copy = false;
};

// Builds a watcher answer that expects the error dialog, records its text, copies if asked and
// then closes it with Return. The list is captured by reference, so each test declares it before
// the watcher that holds the answer.
test::ModalWatcher::Answer readAndClose(QList<DialogVisit>& visits, bool copy)
{
    return [&visits, copy](QWidget* modal) {
        // Any other modal fails the test here and is left open; the watcher then reports it and
        // closes it.
        ASSERT_EQ(modal, F_Erro);
        visits.append({F_Erro->Memo1->toPlainText(), copy});
        if (copy)
            F_Erro->Copiarinformaestcnicas1->trigger();
        // Return goes to the read-only memo and reaches the Close action's shortcut, because the
        // watcher has already made the dialog the active window.
        QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
    };
}

class ErrorDialogTest : public test::ErrorDialogFixture {
protected:
    // Records one inconsistency through the procedure in the host's session; the key is used both
    // as the key and in the document number, so 101 gives 'NF 101'.
    void recordInconsistency(int chave, const QString& descricao)
    {
        onHostSession(QStringLiteral("call zepra_fis.pkg_inconsistencia_contabil_registra_inconsistencia("
                                     "1, date '2025-03-10', %1, 'NFE', 'NF %1', '%2')")
                          .arg(chave)
                          .arg(descricao));
    }
    // Compared as the text the scalar query returns, so an empty table reads "0".
    QString recordedRows() const
    {
        // Every session's rows: in a test's database only the host's session records.
        return m_testDb->scalar(
            QStringLiteral("select count(*) from zepra_fis.inconsistencia_contabilizacao_linha"));
    }
    // Rows that have been recorded but not yet listed; recordInconsistency adds one here and none
    // to the line table.
    QString pendingRows() const
    {
        return m_testDb->scalar(QStringLiteral("select count(*) from zepra_fis.inconsistencia_pendente"));
    }
};

// A server error while a window is open: the user reads the registered message, and the copy gives
// five CR LF lines: header, message, blank, header, technical text.
TEST_F(ErrorDialogTest, DatabaseErrorInAWindowShowsTheUserMessageAndCopiesFiveLines)
{
    QList<DialogVisit> visits;
    test::ModalWatcher watcher(readAndClose(visits, true));

    // The server rejects this with SQLSTATE 22012, which becomes the "code: text" technical
    // message checked below.
    failingHandler(QStringLiteral("select 1/0"));

    ASSERT_EQ(watcher.seen(), QStringList{QStringLiteral("F_Erro")});
    EXPECT_EQ(visits.at(0).memo, kDivisionByZero);
    EXPECT_FALSE(F_Erro->isVisible());
    // Closing through Return counts as accepting the dialog.
    EXPECT_EQ(F_Erro->result(), QDialog::Accepted);
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("22012: division by zero"));
    // Each block ends in CR LF, and an empty line separates the shown message from the technical
    // one.
    EXPECT_EQ(clipboardText(), QStringLiteral("****** Mensagem Exibida ******\r\n") + kDivisionByZero +
                                   QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\n"
                                                  "22012: division by zero\r\n"));
}

// The second error replaces both texts, so a copy made after it holds only the second one.
TEST_F(ErrorDialogTest, TwoErrorsInARowLeaveTheSecondOnesTexts)
{
    // A registered message of two lines keeps its line break, as CR LF on
    // the clipboard.
    m_testDb->exec(QStringLiteral("insert into zepra.mensagem_erro (codigo, mensagem) values "
                                  "('ERRO_TESTE', E'Primeira linha.\\nSegunda linha.')"));
    QList<DialogVisit> visits;
    // Nothing is copied while the dialog is open; the clipboard is filled only by the direct call
    // below.
    test::ModalWatcher watcher(readAndClose(visits, false));

    failingHandler(QStringLiteral("select 1/0"));
    // An exception raised without a code gets SQLSTATE P0001; its text starts with the code
    // registered above, and the dialog shows that row's message.
    failingHandler(QStringLiteral("do $$ begin raise exception 'ERRO_TESTE na rotina'; end $$"));
    // Called after the dialog has closed, the copy still uses the texts the last error left.
    F_Erro->Copiarinformaestcnicas1Click();

    ASSERT_EQ(visits.size(), 2);
    // The dialog keeps the plain line break; the copy turns it into CR LF.
    EXPECT_EQ(visits.at(1).memo, QStringLiteral("Primeira linha.\nSegunda linha."));
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("P0001: ERRO_TESTE na rotina"));
    EXPECT_EQ(clipboardText(), QStringLiteral("****** Mensagem Exibida ******\r\n"
                                              "Primeira linha.\r\nSegunda linha.\r\n"
                                              "\r\n"
                                              "****** Mensagem Técnica ******\r\n"
                                              "P0001: ERRO_TESTE na rotina\r\n"));
}

// Exceptions that do not come from the database pass through app::guard and are looked up by their
// text alone.
TEST_F(ErrorDialogTest, ErrorsThatAreNotFromTheDatabaseAreLookedUpByTheirText)
{
    QList<DialogVisit> visits;
    test::ModalWatcher watcher(readAndClose(visits, false));

    // The ORA-01722 prefix in the text is enough for the lookup to find the invalid-number
    // message.
    app::guard([] { throw std::runtime_error("ORA-01722: invalid number"); });
    app::guard([] { throw std::runtime_error("Arquivo não encontrado"); });

    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits.at(0).memo, kInvalidNumber);
    // No code the ERP knows: the text itself.
    EXPECT_EQ(visits.at(1).memo, QStringLiteral("Arquivo não encontrado"));
}

TEST_F(ErrorDialogTest, ContextMenuOffersCopyAndCloseWithEnter)
{
    const QList<QAction*> items = F_Erro->PopupMenu1->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("Copiar informações técnicas"));
    EXPECT_EQ(items.at(1)->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(items.at(1)->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    // The menu is raised by the dialog itself, not by the memo's default editing menu.
    EXPECT_EQ(F_Erro->Memo1->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_TRUE(F_Erro->Memo1->isReadOnly());
    EXPECT_TRUE(F_Erro->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(F_Erro->size(), QSize(479, 208));
    EXPECT_EQ(F_Erro->SpeedButton1->text(), QStringLiteral("&OK"));
    EXPECT_FALSE(F_Erro->Image1->pixmap().isNull());
    EXPECT_EQ(F_Erro->Image2->pixmap().size(), QSize(53, 57));

    // The OK button closes the dialog as well.
    test::ModalWatcher watcher([](QWidget*) { QTest::mouseClick(F_Erro->SpeedButton1, Qt::LeftButton); });
    // This time the answer clicks OK instead of pressing Return, and the dialog still ends
    // accepted.
    failingHandler(QStringLiteral("select 1/0"));
    EXPECT_EQ(watcher.seen().size(), 1);
    EXPECT_EQ(F_Erro->result(), QDialog::Accepted);
}

TEST_F(ErrorDialogTest, SilentAbortShowsNothing)
{
    // Any window that opens by mistake is closed at once, so the test reports it instead of
    // hanging.
    test::ModalWatcher watcher([](QWidget* modal) { modal->close(); });
    app::guard([] { throw app::SilentAbort(); });
    // Lets posted events run before checking that nothing was shown.
    QCoreApplication::processEvents();
    EXPECT_TRUE(watcher.seen().isEmpty());
    // The technical text is not even set: the abort never reaches the dialog.
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
}

TEST_F(ErrorDialogTest, FailingMessageLookupFallsBackToAPlainMessageAndTheLibraryStaysUsable)
{
    QList<DialogVisit> visits;
    QStringList plainMessages;
    // The error dialog gets the usual answer; any other window must be a plain message box, whose
    // text is kept before it is closed.
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (modal == F_Erro) {
            readAndClose(visits, false)(modal);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_TRUE(box);
        plainMessages.append(box->text());
        box->close();
    });
    failingHandler(QStringLiteral("select 1/0"));
    ASSERT_EQ(visits.size(), 1);

    // Renaming the server's message function makes the next lookup fail.
    m_testDb->exec(QStringLiteral("alter function zepra.pkg_erro_mensagem_erro(text) rename to mensagem_ausente"));
    // A failed conversion gives SQLSTATE 22P02, whose technical text is stored even though the
    // dialog stays hidden.
    failingHandler(QStringLiteral("select 'x'::int"));
    EXPECT_EQ(visits.size(), 1); // the dialog is not shown without its message...
    EXPECT_TRUE(F_Erro->sMensagemTecnica.startsWith(QStringLiteral("22P02: ")));
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), kDivisionByZero); // the last message shown
    // ... but the error still reaches the user, in a plain message box.
    ASSERT_EQ(plainMessages.size(), 1);
    EXPECT_TRUE(plainMessages.at(0).contains(QStringLiteral("invalid input syntax for type integer")))
        << plainMessages.at(0).toStdString();

    // With the function restored, the next error goes through the dialog again with no other
    // reset.
    m_testDb->exec(QStringLiteral("alter function zepra.mensagem_ausente(text) rename to pkg_erro_mensagem_erro"));
    failingHandler(QStringLiteral("select 'x'::int"));
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits.at(1).memo, kInvalidNumber);
    // The seen order proves the plain box opened between the two dialog visits.
    EXPECT_EQ(watcher.seen(), (QStringList{F_Erro->objectName(), QStringLiteral("zepractb_plain_error"),
                                           F_Erro->objectName()}));
}

// After the server ends the host's session, the user is told the connection was lost, and the
// database is not asked for a message.
TEST_F(ErrorDialogTest, LostConnectionIsToldWithoutAskingTheDeadConnection)
{
    // A report window is open when the server ends the session.
    QDialog window;
    window.setObjectName(QStringLiteral("ReportWindow"));
    window.show();
    // The host's backend pid is read in its own session and then ended from the test's separate
    // connection.
    const QString pid = hostScalar(QStringLiteral("select pg_backend_pid()"));
    m_testDb->exec(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));

    QList<DialogVisit> visits;
    test::ModalWatcher watcher(readAndClose(visits, true));
    // A statement that cannot fail on its own fails here only because the session is gone.
    failingHandler(QStringLiteral("select 1"));
    ASSERT_EQ(visits.size(), 1);
    EXPECT_EQ(visits.at(0).memo, db::connectionLostUserMessage());
    EXPECT_TRUE(visits.at(0).memo.contains(QStringLiteral("conexão com o banco de dados foi perdida")));
    // Support still gets the server's own words.
    EXPECT_FALSE(F_Erro->sMensagemTecnica.isEmpty());
    // The technical text is the server's error, not the user message.
    EXPECT_NE(F_Erro->sMensagemTecnica, db::connectionLostUserMessage());
    EXPECT_TRUE(clipboardText().contains(F_Erro->sMensagemTecnica));
    EXPECT_TRUE(clipboardText().contains(QStringLiteral("conexão com o banco de dados foi perdida")));

    // An ordinary failure afterwards cannot be looked up either: the user is
    // told the same, and nothing falls back to the plain message box.
    app::guard([] { throw std::runtime_error("falha qualquer"); });
    // A plain exception after the connection loss gets the same user message, and its own text
    // becomes the technical one.
    ASSERT_EQ(visits.size(), 2);
    EXPECT_EQ(visits.at(1).memo, db::connectionLostUserMessage());
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("falha qualquer"));
    EXPECT_FALSE(watcher.seen().contains(QStringLiteral("zepractb_plain_error")));

    // The window stays open and usable, the dialog closed.
    EXPECT_TRUE(window.isVisible());
    // The dialog's modality has ended, so the report window accepts input again.
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErrorDialogTest, InconsistenciesAreListedOnlyWhenRecordedAndAlwaysCleared)
{
    // The dialog's texts from an earlier error stay as they were.
    QList<DialogVisit> visits;
    // -1 means the list window never opened for the current case.
    int listedRows = -1;
    QString total;
    test::ModalWatcher watcher([&](QWidget* modal) {
        if (modal == F_Erro) {
            readAndClose(visits, false)(modal);
            return;
        }
        auto* window = qobject_cast<errors::TF_ProcessarContabilizacaoInconsistencia*>(modal);
        ASSERT_NE(window, nullptr);
        // Rows and total are read before Escape closes the window.
        listedRows = window->cxGrid1->model()->rowCount();
        total = window->cxGrid1Total->text();
        QTest::keyClick(window->cxGrid1, Qt::Key_Escape);
    });
    // This first error sets the texts that every case below must leave as they are.
    failingHandler(QStringLiteral("select 1/0"));
    ASSERT_EQ(visits.size(), 1);

    struct Case {
        const char* name;
        int pending;        // inconsistencies the session found before the error
        const char* error;  // thrown by a window; null: the ERP's check raises it
        // Whether the list window is expected for this case.
        bool listed;
    };
    // Only the ERP's own check opens the list; a thrown CTB_ONLINE text with nothing recorded
    // opens nothing, yet each case must leave both tables empty.
    const Case cases[] = {
        {"the ERP's check, rows recorded", 2, nullptr, true},
        {"marker after an error number, nothing recorded", 0, "ORA-20100: CTB_ONLINE", false},
        {"marker inside the text, nothing recorded", 0, "Falha CTB_ONLINE: contabilização", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listedRows = -1;
        // Only windows seen during this case are compared.
        const qsizetype shownBefore = watcher.seen().size();
        // Case one records keys 101 and 102.
        for (int i = 1; i <= c.pending; ++i)
            recordInconsistency(100 + i, QStringLiteral("Conta contábil inexistente"));

        // A thrown DbError carries only the given text, without a server code.
        if (c.error)
            app::guard([&] { throw db::DbError(QString::fromUtf8(c.error)); });
        else
            failingHandler(QStringLiteral("call zepra_fis.pkg_inconsistencia_contabil_verifica_inconsistencia()"));
        // Deferred deletions run now, so a window scheduled for deletion is gone before the
        // pointer check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (c.listed) {
            ASSERT_EQ(watcher.seen().mid(shownBefore),
                      QStringList{QStringLiteral("F_ProcessarContabilizacaoInconsistencia")});
            EXPECT_EQ(listedRows, c.pending);
            // The total caption has no space: two rows give "Total:2".
            EXPECT_EQ(total, QStringLiteral("Total:%1").arg(c.pending));
        } else {
            EXPECT_EQ(watcher.seen().size(), shownBefore);
        }
        // Both tables are emptied whether or not the list was shown.
        EXPECT_EQ(recordedRows(), QStringLiteral("0"));
        EXPECT_EQ(pendingRows(), QStringLiteral("0"));
        EXPECT_TRUE(errors::F_ProcessarContabilizacaoInconsistencia.isNull());
        // The error dialog was not used for the inconsistency: its texts still belong to the
        // division by zero.
        EXPECT_EQ(F_Erro->Memo1->toPlainText(), kDivisionByZero);
        EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("22012: division by zero"));
    }
}

TEST_F(ErrorDialogTest, InconsistenciesAreClearedWhenTheListCannotBeShown)
{
    // The session's role may record and delete the rows but not read them,
    // so the window cannot open its query.
    onHostSession(QStringLiteral("set role zepra_user"));
    // Without read rights the list cannot open its query, yet the rows can still be recorded and
    // deleted.
    m_testDb->exec(QStringLiteral("revoke select on zepra_fis.inconsistencia_contabilizacao from zepra_user"));
    recordInconsistency(7, QStringLiteral("Histórico sem conta"));
    // Closes whatever opens, so the only check is which windows appeared.
    test::ModalWatcher watcher([](QWidget* modal) { modal->close(); });

    failingHandler(QStringLiteral("call zepra_fis.pkg_inconsistencia_contabil_verifica_inconsistencia()"));
    // Lets a window scheduled for deletion go before the tables are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No list, but the failure itself is shown in a plain message box.
    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("zepractb_plain_error")});
    // The rows are cleared even though the list never opened.
    EXPECT_EQ(recordedRows(), QStringLiteral("0"));
    EXPECT_EQ(pendingRows(), QStringLiteral("0"));
}

TEST_F(ErrorDialogTest, LowerCaseMarkerIsAnOrdinaryError)
{
    recordInconsistency(1, QStringLiteral("Conta contábil inexistente"));
    QList<DialogVisit> visits;
    test::ModalWatcher watcher(readAndClose(visits, false));

    // The marker in lower case does not take the inconsistency road.
    failingHandler(QStringLiteral("do $$ begin raise exception 'ctb_online: 1 inconsistência'; end $$"));

    ASSERT_EQ(watcher.seen(), QStringList{QStringLiteral("F_Erro")});
    // With no registered message, a database error shows its code and text as they are.
    EXPECT_EQ(visits.at(0).memo, QStringLiteral("P0001: ctb_online: 1 inconsistência"));
    EXPECT_EQ(pendingRows(), QStringLiteral("1")); // nothing recorded or cleared
    // Nothing is moved from the pending table to the line table.
    EXPECT_EQ(recordedRows(), QStringLiteral("0"));
}

} // namespace
