// Every window, dialog and message box of the library, walked in each
// interface language as the host sets it (the hand-over row LANGUAGE):
// every text it shows must be one of that language's, from the library's
// catalogue or from Qt's own translations for the standard buttons and
// the file dialog. A Portuguese source text left in an English window fails,
// and so does an English text of Qt's in a Portuguese one.
#include "LibraryFixture.h"
#include "ModalDriver.h"
#include "Patience.h"
#include "WindowTexts.h"

#include "data/DataModule_Library.h"
#include "errors/U_Erro.h"
#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "forms/drill/DocumentListDialog.h"
#include "forms/preview/U_Preview.h"
#include "forms/print/U_RelatorioExportar.h"
#include "forms/run/RunProgressDialog.h"
#include "library/ReportWindows.h"
#include "lookup/U_PesquisaGlobal.h"
#include "lookup/U_PesquisaGlobal2.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "lookup/U_PesquisaGlobal5Report.h"
#include "platform/db/DbError.h"
#include "platform/lang/LanguageDispatcher.h"
#include "platform/report/Band.h"
#include "platform/report/Components.h"
#include "platform/report/Report.h"
#include "reports/balance_sheet/window/U_RBalancoPatrimonialFinanceiro.h"
#include "reports/income_statement/window/U_RDemonstrativoResultadoExercicio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zepra;

namespace {

using test::LanguageCatalogue;
using test::QtTexts;
using test::qtTexts;
using test::visibleTexts;

struct Seen {
    QString window; // class and caption, for the failure message
    QStringList texts;
};

// A small report to preview and export: one page with a caption.
std::unique_ptr<report::Report> smallReport()
{
    auto relatorio = std::make_unique<report::Report>(QStringLiteral("teste"));
    report::Band& header = relatorio->addBand(report::BandKind::PageHeader, QStringLiteral("cabecalho"), 10);
    header.add<report::Label>(QStringLiteral("titulo")).setCaption(QStringLiteral("RELATORIO"));
    return relatorio;
}

class WindowLanguage : public test::LibraryFixture {
protected:
    static constexpr const char* kCompany = "EMPRESA DE TESTE LTDA";

    void SetUp() override
    {
        LibraryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_testDb->exec(QStringLiteral(
                           "insert into zepra_fis.empresa (codigo_empresa, razao_social) values (1, '%1');"
                           "insert into zepra.usuario_empresa (usuario, codigo_empresa) values (session_user, 1)")
                           .arg(QLatin1String(kCompany)));
        test::execOn(m_host, QStringLiteral("call zepra.pkg_zepra_set_empresa(1)"));
    }

    // The language as the host hands it over.
    void handOverLanguage(int language)
    {
        handOver(QStringLiteral("*BDE*LANGUAGE"), QString::number(language), 1);
        library::dbSync(m_host);
        ASSERT_EQ(data::DataModule_Library->siLangDispatcher_Main->activeLanguage(), language);
    }

    // Records what a modal window shows, then closes it the way a user
    // would: No where there is a No, else its default answer.
    test::ModalWatcher::Answer recordAndClose()
    {
        return [this](QWidget* modal) {
            record(*modal);
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                m_boxButtons.push_back({});
                for (QAbstractButton* b : box->buttons())
                    m_boxButtons.back() << b->text();
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->accept();
            } else if (auto* ask = qobject_cast<QFileDialog*>(modal)) {
                m_fileDialogs.push_back(visibleTexts(*ask));
                ask->reject();
            } else {
                modal->close();
            }
        };
    }

    void record(QWidget& window)
    {
        m_seen.push_back({QStringLiteral("%1 \"%2\"").arg(QLatin1String(window.metaObject()->className()),
                                                          window.windowTitle()),
                          visibleTexts(window)});
        // For a look by eye when asked to: each window as it was read.
        const QString folder = qEnvironmentVariable("ZEPRA_SCREENSHOTS");
        if (!folder.isEmpty() && window.isVisible()) {
            const QString name = QStringLiteral("%1-%2-%3.png")
                                     .arg(lang::LanguageDispatcher::languageName(m_language))
                                     .arg(m_seen.size(), 2, 10, QLatin1Char('0'))
                                     .arg(QString::fromLatin1(window.metaObject()->className())
                                              .section(QStringLiteral("::"), -1));
            window.grab().save(QDir(folder).filePath(name));
        }
    }

    void show(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::kPatienceMs))
            << window.objectName().toStdString();
        record(window);
    }

    // Every window and dialog, with the message boxes the common mistakes
    // bring up.
    void walk(const QTemporaryDir& dir)
    {
        // The preview is met by a driver of its own, once it has its pages;
        // the progress dialog is the run's to close, and read as it shows.
        const test::ModalWatcher watcher(recordAndClose(), [](QWidget* modal) {
            return !qobject_cast<forms::TF_Preview*>(modal) && !qobject_cast<forms::RunProgressDialog*>(modal);
        });

        // The report windows, and what they say about a period or date left
        // empty.
        std::unique_ptr<QWidget> dre(library::createReportWindow(library::Report::IncomeStatement));
        show(*dre);
        static_cast<reports::income_statement::TF_RDemonstrativoResultadoExercicio&>(*dre).B_Visualiza->click();
        std::unique_ptr<QWidget> balanco(library::createReportWindow(library::Report::BalanceSheet));
        show(*balanco);
        auto& balancoWindow = static_cast<reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro&>(*balanco);
        balancoWindow.Edt_DataBase->clear();
        balancoWindow.B_Visualiza->click();

        // The preview of a report, on its first page.
        const std::unique_ptr<report::Report> relatorio = smallReport();
        test::whenModal<forms::TF_Preview>([this](forms::TF_Preview* preview) {
            ASSERT_TRUE(QTest::qWaitFor([preview] { return preview->executed(); }, test::kPatienceMs));
            record(*preview);
            preview->close();
        });
        forms::TF_Preview().Execute(*relatorio);

        // The export dialog: a save without a path, a PDF written, written
        // again over itself, and the file chooser.
        std::unique_ptr<forms::TF_RelatorioExportar> exportar(forms::Form::create<forms::TF_RelatorioExportar>());
        exportar->ppRelatorio = relatorio.get();
        show(*exportar);
        exportar->B_Localiza->click();
        exportar->cxComboFormaExportar->setCurrentIndex(1);
        exportar->caminho->setText(dir.filePath(QStringLiteral("relatorio")));
        exportar->B_Localiza->click();
        exportar->B_Localiza->click();
        exportar->b_arquivo->click();

        // The documents behind a figure.
        forms::DocumentList list{QStringLiteral("RECEITAS DE VENDAS"),
                                 {{QStringLiteral("vendas"), QStringLiteral("NOTA DE SAIDA"), QStringLiteral("15"),
                                   QDate(2026, 1, 2), QStringLiteral("1"), QStringLiteral("CLIENTE UM"),
                                   *report::Decimal::parse(QStringLiteral("10.5"))}}};
        forms::DocumentListDialog documentos(list, figures::FigureHeading{}, nullptr);
        show(documentos);
        documentos.exportButton()->click();

        // A run on its way, and the error dialog for a lost connection.
        forms::RunProgressDialog progress(dre->windowTitle(), nullptr);
        progress.setStep(QCoreApplication::translate("IncomeStatementChain", "Lucro líquido"));
        show(progress);
        progress.hide();
        errors::F_Erro->Translate(db::ConnectionLost(QStringLiteral("server closed the connection unexpectedly")));

        // The inconsistency list and the lookup dialogs, as laid out.
        std::unique_ptr<QWidget> inconsistencias(
            forms::Form::create<errors::TF_ProcessarContabilizacaoInconsistencia>());
        show(*inconsistencias);
        for (QWidget* lookup : std::initializer_list<QWidget*>{new lookup::TF_PesquisaGlobal(),
                                                               new lookup::TF_PesquisaGlobal2(),
                                                               new lookup::TF_PesquisaGlobal5(),
                                                               new lookup::TF_PesquisaGlobal5Report()}) {
            const std::unique_ptr<QWidget> owned(lookup);
            owned->ensurePolished();
            record(*owned);
        }
    }

    int m_language = LanguageCatalogue::Portuguese;
    std::vector<Seen> m_seen;
    std::vector<QStringList> m_boxButtons;
    std::vector<QStringList> m_fileDialogs;
};

TEST_F(WindowLanguage, EveryTextShownBelongsToTheInterfaceLanguage)
{
    for (int language : {LanguageCatalogue::Portuguese, LanguageCatalogue::Spanish, LanguageCatalogue::English}) {
        SCOPED_TRACE(lang::LanguageDispatcher::languageName(language).toStdString());
        LanguageCatalogue catalogue =
            LanguageCatalogue::read(QStringLiteral(ZEPRA_SOURCE_DIR "/i18n"), language);
        ASSERT_TRUE(catalogue.error().isEmpty()) << catalogue.error().toStdString();
        EXPECT_TRUE(catalogue.unfinished().isEmpty())
            << "untranslated: " << catalogue.unfinished().join(QStringLiteral("; ")).toStdString();
        ASSERT_GT(catalogue.size(), 0) << "nothing read from the translation sources";
        const QtTexts& qt = qtTexts().at(language);
        // The company as the list shows it, and names that read the same in
        // every language.
        catalogue.allowAlso({QStringLiteral("( 01) ") + QLatin1String(kCompany), QStringLiteral("Excel"),
                             QStringLiteral("PDF"), QStringLiteral("RECEITAS DE VENDAS"),
                             QStringLiteral("NOTA DE SAIDA"), QStringLiteral("CLIENTE UM")});
        catalogue.allowAlso(qt.buttons);

        m_language = language;
        handOverLanguage(language);
        if (HasFatalFailure())
            return;
        m_seen.clear();
        m_boxButtons.clear();
        m_fileDialogs.clear();
        const QTemporaryDir dir;
        walk(dir);

        // Every kind of window was met: nothing of the walk went unseen.
        QStringList kinds;
        for (const Seen& seen : m_seen)
            kinds << seen.window.section(QLatin1Char(' '), 0, 0);
        for (const char* kind : {"zepra::reports::income_statement::TF_RDemonstrativoResultadoExercicio",
                                 "zepra::reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro",
                                 "zepra::forms::TF_Preview", "zepra::forms::TF_RelatorioExportar",
                                 "zepra::forms::DocumentListDialog", "zepra::forms::RunProgressDialog",
                                 "zepra::errors::TF_Erro", "zepra::errors::TF_ProcessarContabilizacaoInconsistencia",
                                 "zepra::lookup::TF_PesquisaGlobal5Report", "QMessageBox", "QFileDialog"})
            EXPECT_TRUE(kinds.contains(QLatin1String(kind)))
                << kind << " not shown; seen " << kinds.join(QStringLiteral(", ")).toStdString();
        // Two warnings, the missing path, the export done, the question
        // before writing over it.
        EXPECT_EQ(kinds.count(QStringLiteral("QMessageBox")), 5);

        QStringList foreign;
        for (const Seen& seen : m_seen) {
            if (seen.window.startsWith(QStringLiteral("QFileDialog ")))
                continue; // Qt's own, checked below against Qt's translations
            for (const QString& text : seen.texts) {
                if (!catalogue.allows(text))
                    foreign << seen.window + QStringLiteral(": \"") + text + QLatin1Char('"');
            }
        }
        EXPECT_TRUE(foreign.isEmpty()) << "texts of another language:\n  "
                                       << foreign.join(QStringLiteral("\n  ")).toStdString();

        // Qt's standard buttons and file dialog speak the language too.
        for (const QStringList& buttons : m_boxButtons) {
            for (const QString& b : buttons)
                EXPECT_TRUE(qt.buttons.contains(b)) << "message box button \"" << b.toStdString() << "\"";
        }
        ASSERT_EQ(m_fileDialogs.size(), 2u);
        for (const QStringList& texts : m_fileDialogs) {
            for (const QString& expected : {qt.lookIn, qt.fileName, qt.save})
                EXPECT_TRUE(texts.contains(expected)) << "file dialog without \"" << expected.toStdString()
                                                      << "\": " << texts.join(QStringLiteral(" | ")).toStdString();
        }
    }
}

} // namespace
