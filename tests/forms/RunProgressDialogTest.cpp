// The progress dialog of a report run: its clock, the three ways to cancel
// (none of which closes it: the run does), and its captions in the three
// interface languages.
#include "Patience.h"

#include "forms/run/RunProgressDialog.h"
#include "platform/lang/LanguageDispatcher.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using zepra::forms::RunProgressDialog;
using zepra::lang::LanguageDispatcher;

namespace {

TEST(RunProgressDialog, ElapsedTimeReadsAsAClock)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0:00"},          {999, "0:00"},         {1000, "0:01"},    {59999, "0:59"},
        {60000, "1:00"},      {605000, "10:05"},     {3599999, "59:59"}, {3600000, "1:00:00"},
        {3909000, "1:05:09"}, {36000000, "10:00:00"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(RunProgressDialog::elapsedText(ms), QLatin1String(text)) << ms;
}

TEST(RunProgressDialog, ButtonEscAndCloseAskForTheCancelAndLeaveTheDialogToTheRun)
{
    RunProgressDialog dialog(QStringLiteral("Relatório"), nullptr);
    dialog.setStep(QStringLiteral("Lucro líquido"));
    dialog.setElapsed(61000);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, zepra::test::kPatienceMs));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog.L_Relatorio->text(), QStringLiteral("Relatório"));
    EXPECT_EQ(dialog.L_Etapa->text(), QStringLiteral("Lucro líquido"));
    EXPECT_EQ(dialog.L_Tempo->text(), QStringLiteral("1:01"));

    QSignalSpy cancels(&dialog, &RunProgressDialog::cancelRequested);
    dialog.B_Cancelar->click();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_EQ(cancels.count(), 3);
    EXPECT_TRUE(dialog.isVisible()) << "only the run closes the dialog";

    // Once cancelling, it says so and asks no more.
    dialog.showCancelling();
    EXPECT_FALSE(dialog.B_Cancelar->isEnabled());
    EXPECT_EQ(dialog.L_Etapa->text(), QStringLiteral("Cancelando..."));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    EXPECT_EQ(cancels.count(), 3);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(RunProgressDialog, CaptionsFollowTheInterfaceLanguage)
{
    struct Case {
        int language;
        const char* title;
        const char* cancel;
        const char* cancelling;
    };
    const Case cases[] = {
        {LanguageDispatcher::Portuguese, "Processando", "Cancelar", "Cancelando..."},
        {LanguageDispatcher::Spanish, "Procesando", "Cancelar", "Cancelando..."},
        {LanguageDispatcher::English, "Running", "Cancel", "Cancelling..."},
    };
    LanguageDispatcher dispatcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        RunProgressDialog dialog(QStringLiteral("Relatório"), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.title));
        EXPECT_EQ(dialog.B_Cancelar->text(), QLatin1String(c.cancel));
        dialog.showCancelling();
        EXPECT_EQ(dialog.L_Etapa->text(), QLatin1String(c.cancelling));
    }
    dispatcher.setActiveLanguage(LanguageDispatcher::Portuguese);
}

} // namespace
