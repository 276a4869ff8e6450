// Every window and dialog of the library, in each interface language, at the
// application's default font: no label, check box, button or list box shows
// a text wider than its box.
#include "LibraryFixture.h"
#include "Patience.h"
#include "TextFit.h"

#include "data/DataModule_Library.h"
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "forms/print/U_RelatorioExportar.h"
#include "forms/preview/U_Preview.h"
#include "library/ReportWindows.h"
#include "lookup/U_PesquisaGlobal.h"
#include "lookup/U_PesquisaGlobal2.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "lookup/U_PesquisaGlobal5Report.h"
#include "platform/lang/LanguageDispatcher.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QTest>

#include <memory>

using namespace zepra;

namespace {

TEST(TextFit, MeasuresTheTextWithTheStyleAroundIt)
{
    QWidget window;
    auto* narrow = new QLabel(QStringLiteral("Empresa"), &window);
    narrow->setObjectName(QStringLiteral("narrow"));
    narrow->setGeometry(0, 0, narrow->fontMetrics().horizontalAdvance(QStringLiteral("Empresa")) - 1, 20);
    auto* exact = new QLabel(QStringLiteral("Período"), &window);
    exact->setObjectName(QStringLiteral("exact"));
    exact->setGeometry(0, 30, exact->fontMetrics().horizontalAdvance(QStringLiteral("Período")), 20);
    // The text alone would fit; the indicator in front of it does not.
    auto* box = new QCheckBox(QStringLiteral("Inativos"), &window);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(0, 60, box->fontMetrics().horizontalAdvance(QStringLiteral("Inativos")) + 2, 20);
    // The mnemonic's '&' takes no room.
    auto* button = new QToolButton(&window);
    button->setObjectName(QStringLiteral("button"));
    button->setText(QStringLiteral("&Sair"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setGeometry(0, 90, 200, 20);
    // Each item of a list counts, not only the one shown.
    auto* combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("combo"));
    combo->addItems({QStringLiteral("10%"), QStringLiteral("Largura da Página")});
    combo->setGeometry(0, 120, 60, 20);
    auto* hidden = new QLabel(QStringLiteral("Escondido"), &window);
    hidden->setGeometry(0, 150, 5, 20);
    hidden->hide();

    QStringList overflowing;
    for (const test::TextOverflow& o : test::textOverflows(window))
        overflowing << o.widget + QLatin1Char(':') + o.text;
    EXPECT_EQ(overflowing, (QStringList{"narrow:Empresa", "box:Inativos", "combo:Largura da Página"}));
}

// The library loaded and handed a session whose user sees one company.
class WindowTextFit : public test::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_testDb->exec(QStringLiteral(
            "insert into zepra_fis.empresa (codigo_empresa, razao_social) values (1, 'EMPRESA DE TESTE LTDA');"
            "insert into zepra.usuario_empresa (usuario, codigo_empresa) values (session_user, 1)"));
        test::execOn(m_host, QStringLiteral("call zepra.pkg_zepra_set_empresa(1)"));
        library::dbSync(m_host);
    }

    // Every window and dialog the library shows. The report windows, the
    // preview and the error and export dialogs are shown; a lookup dialog
    // searches its caller's query as it shows, so it is only laid out as it
    // would be shown.
    std::vector<std::unique_ptr<QWidget>> everyWindow()
    {
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.emplace_back(library::createReportWindow(library::Report::IncomeStatement));
        windows.emplace_back(library::createReportWindow(library::Report::BalanceSheet));
        windows.emplace_back(new forms::TF_Preview());
        windows.emplace_back(forms::Form::create<forms::TF_RelatorioExportar>());
        windows.emplace_back(new errors::TF_Erro());
        windows.emplace_back(forms::Form::create<errors::TF_ProcessarContabilizacaoInconsistencia>());
        for (const auto& window : windows) {
            window->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), test::kPatienceMs))
                << window->objectName().toStdString();
        }
        windows.emplace_back(new lookup::TF_PesquisaGlobal());
        windows.emplace_back(new lookup::TF_PesquisaGlobal2());
        windows.emplace_back(new lookup::TF_PesquisaGlobal5());
        windows.emplace_back(new lookup::TF_PesquisaGlobal5Report());
        return windows;
    }

    static void layOut(QWidget& window)
    {
        window.ensurePolished();
        // As show() does: a window never sized takes the size its layout asks.
        if (!window.isVisible() && !window.testAttribute(Qt::WA_Resized))
            window.adjustSize();
        // Each box lays out its children as it is resized, which a hidden
        // window's boxes are not: outer layouts first, then the inner ones.
        QList<QWidget*> boxes{&window};
        boxes += window.findChildren<QWidget*>();
        for (QWidget* box : boxes) {
            if (QLayout* layout = box->layout()) {
                layout->invalidate();
                layout->activate();
            }
        }
    }
};

TEST_F(WindowTextFit, EveryTextFitsItsBoxInEveryLanguage)
{
    const std::vector<std::unique_ptr<QWidget>> windows = everyWindow();
    lang::LanguageDispatcher& dispatcher = *data::DataModule_Library->siLangDispatcher_Main;
    for (int language : {lang::LanguageDispatcher::Portuguese, lang::LanguageDispatcher::Spanish,
                         lang::LanguageDispatcher::English}) {
        SCOPED_TRACE(lang::LanguageDispatcher::languageName(language).toStdString());
        dispatcher.setActiveLanguage(language);
        QApplication::processEvents();
        for (const auto& window : windows) {
            layOut(*window);
            QStringList overflowing;
            for (const test::TextOverflow& o : test::textOverflows(*window))
                overflowing << test::describe(o);
            EXPECT_TRUE(overflowing.isEmpty()) << window->metaObject()->className() << ":\n  "
                                               << overflowing.join(QStringLiteral("\n  ")).toStdString();
        }
    }
    dispatcher.setActiveLanguage(lang::LanguageDispatcher::Portuguese);
}

} // namespace
