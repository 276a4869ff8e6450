// The report-parameter window: its toolbar, the guard in front of preview
// and print, its translations, and the preview operation.
#include "FormsTestSupport.h"
#include "Patience.h"
#include "TestWindows.h"

#include "forms/preview/U_Preview.h"

#include "platform/app/SilentAbort.h"
#include "platform/lang/LanguageDispatcher.h"
#include "platform/report/Report.h"
#include "platform/widgets/MessageDialog.h"

#include <QEventLoop>
#include <QSignalSpy>

#include <memory>
#include <stdexcept>

using namespace zepra;

namespace {

QStringList visibleButtons(const forms::TF_Print_Form5& window)
{
    QStringList shown;
    for (auto* button : window.ToolBar1->findChildren<forms::SpeedButton*>()) {
        if (button->isVisibleTo(const_cast<forms::TF_Print_Form5*>(&window)))
            shown << button->text();
    }
    return shown;
}

TEST(ReportWindow, ToolbarShowsPreviewPrintAndExitOnly)
{
    std::unique_ptr<test::ReportWindow> window(forms::Form::create<test::ReportWindow>());
    EXPECT_EQ(visibleButtons(*window),
              (QStringList{QStringLiteral("&Visualiza"), QStringLiteral("&Imprime"), QStringLiteral("&Sair")}));
    EXPECT_EQ(window->B_Exportar->text(), QStringLiteral("E&xportar"));
    EXPECT_FALSE(window->B_Exportar->isVisibleTo(window.get()));
    EXPECT_FALSE(window->B_Envia->isVisibleTo(window.get()));
    EXPECT_EQ(window->size(), QSize(481, 199));
}

class Guard : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = forms::Form::create<test::ReportWindow>();
        ASSERT_TRUE(test::showActive(*window));
    }

    // While the handler runs it lets the window process events, as a modal
    // preview does; `during` runs inside that loop.
    void whileHandlerRuns(std::function<void()> during)
    {
        window->body = [this, during] {
            if (window->runs > 1)
                return; // later runs end at once
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                during();
                loop.quit();
            });
            loop.exec();
        };
    }

    test::ErrorRecorder errors;
    std::unique_ptr<test::ReportWindow> window;
};

TEST_F(Guard, ASecondClickWhileTheFirstRunsIsRefusedSilentlyAndTheNextOneRuns)
{
    int runsSeenInside = -1;
    whileHandlerRuns([&] {
        window->B_Visualiza->click();
        window->B_Imprime->click();
        window->B_Exportar->click();
        runsSeenInside = window->runs;
    });

    window->B_Visualiza->click();

    EXPECT_EQ(runsSeenInside, 1);
    EXPECT_EQ(window->runs, 1);
    EXPECT_EQ(window->exports, 0);
    EXPECT_TRUE(errors.errors().isEmpty()); // the refusal shows nothing
    window->B_Imprime->click();
    EXPECT_EQ(window->runs, 2);
    EXPECT_EQ(window->printed, (std::vector<bool>{false, true}));
}

TEST_F(Guard, AnExportRunsThroughTheSameGuardAsPreviewAndPrint)
{
    int runsSeenInside = -1;
    whileHandlerRuns([&] {
        window->B_Visualiza->click();
        window->B_Imprime->click();
        window->B_Exportar->click();
        runsSeenInside = window->runs;
    });

    window->B_Exportar->click();

    EXPECT_EQ(runsSeenInside, 1);
    EXPECT_EQ(window->exports, 1);
    EXPECT_TRUE(window->printed.empty());
    EXPECT_TRUE(errors.errors().isEmpty());
    // The guard is free again after the export.
    window->B_Visualiza->click();
    EXPECT_EQ(window->runs, 2);
}

TEST_F(Guard, AltShortcutsGoThroughTheGuardAndTellPrintFromPreview)
{
    int runsSeenInside = -1;
    whileHandlerRuns([&] {
        // A shortcut clicks after a short animation: wait for the click
        // itself, which the guard has met by the time the spy sees it.
        QSignalSpy printClicks(window->B_Imprime, &QAbstractButton::clicked);
        QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return printClicks.count() == 1; }, test::kPatienceMs));
        runsSeenInside = window->runs;
    });

    QTest::keyClick(window.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->runs == 1 && runsSeenInside >= 0; }, test::kPatienceMs));
    EXPECT_EQ(runsSeenInside, 1);

    QTest::keyClick(window.get(), Qt::Key_I, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->runs == 2; }, test::kPatienceMs));
    EXPECT_EQ(window->printed, (std::vector<bool>{false, true}));
    EXPECT_TRUE(errors.errors().isEmpty());
}

TEST_F(Guard, ARefusedClickStillTakesTheFocusOffTheFocusedControl)
{
    bool focusedBefore = false;
    bool focusedAfter = true;
    whileHandlerRuns([&] {
        window->controls.edit->setFocus();
        focusedBefore = window->controls.edit->hasFocus();
        window->B_Visualiza->click();
        focusedAfter = window->controls.edit->hasFocus();
    });

    window->B_Visualiza->click();

    EXPECT_TRUE(focusedBefore);
    EXPECT_FALSE(focusedAfter);
    EXPECT_EQ(window->runs, 1);
}

TEST_F(Guard, AHandlerThatFailsOrAbortsLeavesTheButtonsWorking)
{
    window->body = [this] {
        if (window->runs == 1)
            throw app::SilentAbort(); // after a message of its own, as "no data" does
        if (window->runs == 2)
            throw std::runtime_error("falha do relatório");
    };

    window->B_Visualiza->click();
    window->B_Imprime->click();
    window->B_Visualiza->click();

    EXPECT_EQ(window->runs, 3);
    EXPECT_EQ(errors.errors(), QStringList{QStringLiteral("falha do relatório")});
}

// Switches the interface language for the life of the object.
class Language {
public:
    explicit Language(int language) { m_dispatcher.setActiveLanguage(language); }
    ~Language() { m_dispatcher.setActiveLanguage(lang::LanguageDispatcher::Portuguese); }

private:
    lang::LanguageDispatcher m_dispatcher;
};

TEST(ReportWindowTranslations, ToolbarCaptionsAndHintsFollowTheInterfaceLanguage)
{
    struct Case {
        int language;
        QString caption;
        QStringList buttons;
        QStringList hints;
    };
    const Case cases[] = {
        {lang::LanguageDispatcher::Portuguese, QStringLiteral("Relatorio"),
         {QStringLiteral("&Visualiza"), QStringLiteral("&Imprime"), QStringLiteral("&Sair"), QStringLiteral("&Envia"),
          QStringLiteral("E&xportar")},
         {QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Imprimir o relatório"),
          QStringLiteral("Fechar a janela"), QStringLiteral("Enviar E-mail"), QStringLiteral("Exportar")}},
        {lang::LanguageDispatcher::Spanish, QStringLiteral("Reporte"),
         {QStringLiteral("&Ver"), QStringLiteral("&Imprime"), QStringLiteral("&Salir"), QStringLiteral("&Envia"),
          QStringLiteral("E&xportar")},
         {QStringLiteral("Vea el informe en video"), QStringLiteral("Imprimir el informe"),
          QStringLiteral("Cierre la ventana"), QStringLiteral("Enviar correo"), QStringLiteral("Exportar")}},
        {lang::LanguageDispatcher::English, QStringLiteral("Report"),
         // "E&xit" holds Alt+X in English: the export takes Alt+T.
         {QStringLiteral("&View"), QStringLiteral("&Print"), QStringLiteral("E&xit"), QStringLiteral("&Send"),
          QStringLiteral("Expor&t")},
         {QStringLiteral("View the report on video"), QStringLiteral("Print the report"),
          QStringLiteral("Close the window"), QStringLiteral("Send E-mail"), QStringLiteral("Export")}},
    };
    // One window open before the switch, one created after it.
    std::unique_ptr<forms::TF_Print_Form5> open(forms::Form::create<forms::TF_Print_Form5>());
    std::unique_ptr<test::ReportWindow> derived(forms::Form::create<test::ReportWindow>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Language language(c.language);
        std::unique_ptr<forms::TF_Print_Form5> created(forms::Form::create<forms::TF_Print_Form5>());
        for (forms::TF_Print_Form5* window : {open.get(), created.get()}) {
            EXPECT_EQ(window->windowTitle(), c.caption);
            EXPECT_EQ((QStringList{window->B_Visualiza->text(), window->B_Imprime->text(), window->B_Sair->text(),
                                   window->B_Envia->text(), window->B_Exportar->text()}),
                      c.buttons);
            EXPECT_EQ((QStringList{window->B_Visualiza->hint(), window->B_Imprime->hint(), window->B_Sair->hint(),
                                   window->B_Envia->hint(), window->B_Exportar->hint()}),
                      c.hints);
        }
        // A report window's caption is its own; its toolbar follows.
        EXPECT_EQ(derived->windowTitle(), QStringLiteral("Relatório de teste"));
        EXPECT_EQ(derived->B_Visualiza->text(), c.buttons.first());
    }
}

TEST(ReportWindowTranslations, StandardMessageDialogsInEveryLanguage)
{
    struct Case {
        int language;
        QStringList titles; // warning, error, information, confirmation
        QStringList buttons; // yes, no, ok, cancel
    };
    // Titles from the library's catalogue, buttons from Qt's.
    const Case cases[] = {
        {lang::LanguageDispatcher::Portuguese,
         {QStringLiteral("Aviso"), QStringLiteral("Erro"), QStringLiteral("Informação"),
          QStringLiteral("Confirmação")},
         {QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("OK"), QStringLiteral("Cancelar")}},
        {lang::LanguageDispatcher::English,
         {QStringLiteral("Warning"), QStringLiteral("Error"), QStringLiteral("Information"),
          QStringLiteral("Confirm")},
         {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("OK"), QStringLiteral("Cancel")}},
        {lang::LanguageDispatcher::Spanish,
         {QStringLiteral("Advertencia"), QStringLiteral("Error"), QStringLiteral("Información"),
          QStringLiteral("Confirmar")},
         {QStringLiteral("&Sí"), QStringLiteral("&No"), QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const Language language(c.language);
        using widgets::MessageType;
        EXPECT_EQ((QStringList{widgets::messageTitle(MessageType::Warning), widgets::messageTitle(MessageType::Error),
                               widgets::messageTitle(MessageType::Information),
                               widgets::messageTitle(MessageType::Confirmation)}),
                  c.titles);
        QStringList captions;
        test::whenModal<QMessageBox>([&](QMessageBox* box) {
            for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
                captions << box->button(b)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        widgets::messageDlg(QStringLiteral("?"), MessageType::Confirmation,
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(captions, c.buttons);
    }
}

TEST(ReportWindowPreview, ShowsTheReportModallyAndReleasesThePreviewWindow)
{
    report::Report report(QStringLiteral("teste"));
    report.addBand(report::BandKind::PageHeader, QStringLiteral("cabecalho"), 10);
    std::unique_ptr<forms::TF_Print_Form5> window(forms::Form::create<forms::TF_Print_Form5>());

    QPointer<forms::TF_Preview> seen;
    test::whenModal<forms::TF_Preview>([&](forms::TF_Preview* preview) {
        seen = preview;
        EXPECT_EQ(forms::F_Preview, seen);
        seen->close();
    });
    window->Preview(window.get(), report);

    ASSERT_FALSE(seen.isNull()); // released, not destroyed on the spot
    test::processDeferredDeletes();
    EXPECT_TRUE(seen.isNull());
}

} // namespace
