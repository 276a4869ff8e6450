// The balance sheet window on a database of its own, as the host opens it
// after DBSync: its defaults on every showing, the refusals before the
// statement runs, the preview, and printing.
#include "PrintedLines.h"

#include "../statements/BaseDate.h"
#include "ModalDriver.h"
#include "Patience.h"
#include "ReportExportDriver.h"
#include "PreviewDriver.h"
#include "ReportRunDriver.h"
#include "SlowFunction.h"
#include "LibraryFixture.h"

#include "forms/drill/DocumentListDialog.h"
#include "forms/drill/DocumentListModel.h"
#include "forms/preview/U_Preview.h"
#include "library/ReportWindows.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportViewer.h"
#include "reports/balance_sheet/window/DatesDialog.h"
#include "reports/balance_sheet/window/U_RBalancoPatrimonialFinanceiro.h"

#include "SpreadsheetReader.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace zepra;
using namespace zepra::reports::balance_sheet::test;
using reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro;

namespace {

// The company combo's text for company 1: the code in parentheses, padded with a blank to three
// places, then the name. The preview header and the workbook's "Empresa:" cell print the same
// text.
const QString kEmpresa1 = QStringLiteral("( 01) ZEPRA DISTRIBUIDORA DE ALIMENTOS LTDA");

// Adds to the library fixture the ERP data of one database, one window at a time and a temporary
// folder for printed and exported files. The window and the ERP fixture are built after the base
// fixture and dropped before it.
class BalanceSheetWindowTest : public test::LibraryFixture {
protected:
    // The four companies must exist, and the user's grants and session company must be set, before
    // dbSync runs on the host connection.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        // A skipped or failed base setup leaves no usable database, so nothing further is built on
        // it.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_erp = std::make_unique<ErpFixture>(*m_testDb);
        m_erp->empresa(1, QStringLiteral("ZEPRA DISTRIBUIDORA DE ALIMENTOS LTDA"));
        m_erp->empresa(2, QStringLiteral("ATACADO DOIS LTDA"));
        m_erp->empresa(3, QStringLiteral("SERVICOS TRES LTDA"));
        // Code 101 is the only three-digit code, the case the combo prints without padding.
        // Company 3 exists but is never granted, which the "session's company not listed" case
        // relies on.
        m_erp->empresa(101, QStringLiteral("HOLDING CENTO E UM SA"));
        // The user may see every company but 3.
        m_testDb->exec(QStringLiteral("insert into zepra.usuario_empresa (usuario, codigo_empresa) "
                                      "select session_user, c from unnest(array[1, 2, 101]) c"));
        // The window selects this company in its combo each time it is shown.
        setSessionCompany(1);
        library::dbSync(m_host);
    }

    void TearDown() override
    {
        // The window goes first, while the database and host connection of the base fixture still
        // exist.
        m_window.reset();
        LibraryFixture::TearDown();
    }

public:
    void setSessionCompany(int codigo)
    {
        // Runs on m_host, the same connection whose backend PID the slow-statement test watches
        // for a cancel.
        test::execOn(m_host, QStringLiteral("call zepra.pkg_zepra_set_empresa(%1)").arg(codigo));
    }

    TF_RBalancoPatrimonialFinanceiro& shownWindow()
    {
        // Assigning to m_window destroys any window from an earlier call, so each loop case works
        // on a fresh window. A reference from an earlier call dangles after this.
        m_window = forms::Form::create<TF_RBalancoPatrimonialFinanceiro>();
        m_window->show();
        return *m_window;
    }

    // Prints with the print dialog off into a PDF file of the test's own.
    void printToFile(TF_RBalancoPatrimonialFinanceiro& window, const QString& fileName)
    {
        // These device settings must be in place before the click, because the print button reads
        // them when it runs.
        report::DeviceSettings& device = window.ppReport().device();
        device.showPrintDialog = false;
        device.printToFileName = m_files.filePath(fileName);
        // Any modal window other than the run progress fails the test and is closed, so the click
        // cannot hang on it.
        test::ModalWatcher unexpected(
            [](QWidget* modal) {
                ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
                modal->close();
            },
            test::exceptRunProgress());
        window.B_Imprime->click();
    }

    // The pages of the result the window holds, as it prints them.
    static report::PageModel pagesOf(TF_RBalancoPatrimonialFinanceiro& window)
    {
        // A fresh generator lays out the report as the window holds it after its last run. The
        // pages compared are therefore those of the most recent preview or print.
        return report::ReportGenerator().generate(window.ppReport());
    }

    ErpFixture& erp() const { return *m_erp; }

    std::unique_ptr<ErpFixture> m_erp;
    std::unique_ptr<TF_RBalancoPatrimonialFinanceiro> m_window;
    // Removed with the fixture, together with every PDF and workbook written into it.
    QTemporaryDir m_files;
};

// The combo's item texts in list order; an empty combo gives an empty list.
QStringList listed(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Company 1: 800.00 in the bank and 2,034.56 owed to suppliers; company 2:
// a bank balance that company 1's balance sheet must not show.
void bankAndSupplier(ErpFixture& erp)
{
    erp.contaCorrente({.chave = 10, .empresa = 1, .banco = 341, .nomeBanco = QStringLiteral("ITAU"),
                       .numero = QStringLiteral("12345"), .digito = QStringLiteral("6"),
                       .nome = QStringLiteral("CONTA MOVIMENTO")});
    // Two figures on 30/03; the preview test reads the bank's balance as 1,000.00 less 200.00, so
    // 800.00. The day before has no balance, which the printing test uses.
    erp.saldoConta(10, day(3, 30), QStringLiteral("200.00"), QStringLiteral("1000.00"));
    // Account 12 belongs to company 2. Its 20.00 must stay out of company 1's totals.
    erp.contaCorrente({.chave = 12, .empresa = 2, .banco = 2,
                       .nomeBanco = QStringLiteral("BRADESCO"), .numero = QStringLiteral("300"),
                       .nome = QStringLiteral("CONTA B")});
    erp.saldoConta(12, day(3, 1), QStringLiteral("0"), QStringLiteral("20.00"));

    erp.grupoEmpenho(1, QStringLiteral("P"));
    // Account 57 in group 1 gives the supplier line its code and name, "57 | FORNECEDORES A
    // PAGAR".
    erp.contaContabil(57, QStringLiteral("FORNECEDORES A PAGAR"), 1);
    erp.tituloPagar({.chave = 1, .origem = QStringLiteral("M"), .valor = QStringLiteral("2034.56")});
    // Ties the whole 2,034.56 of payable 1 to account 57, so the supplier line and its document
    // list both add up to that amount.
    erp.custoTitulo({.chave = 1, .titulo = 1, .empenho = 57, .valor = QStringLiteral("2034.56")});
}

// What every balance sheet prints around its own lines: the seven lines the
// statement always delivers, amounts empty but for the sales returns' 0.
std::vector<std::string> withAlwaysPresentLines(const std::vector<std::string>& banks,
                                                const std::vector<std::string>& suppliers, const std::string& ativo,
                                                const std::string& passivo, const std::string& resultado)
{
    // Lines come in print order: the ATIVO heading, the given bank lines, the fixed asset lines
    // and the asset total, then the same shape for PASSIVO, then the result. Brackets mark report
    // sums and " ~" a ruled subtotal, as printedLines writes them. With no banks and no suppliers,
    // only the fixed lines and the three totals remain.
    std::vector<std::string> lines{"ATIVO"};
    lines.insert(lines.end(), banks.begin(), banks.end());
    lines.insert(lines.end(), {
                                  "ADIANTAMENTOS | 1 | ANDIANTAMENTO FORNECEDORES | [0,00] ~",
                                  "COMPENSAÇÕES | 9998 | RECEBIMENTOS A REGULARIZAR",
                                  "9999 | DEVOLUÇÕES DE COMPRAS | [0,00] ~",
                                  "DIVERSOS | 9997 | RENEGOCIACOES (TITULOS CONVERTIDOS) | [0,00] ~",
                                  "[" + ativo + "]",
                                  "PASSIVO",
                              });
    lines.insert(lines.end(), suppliers.begin(), suppliers.end());
    lines.insert(lines.end(), {
                                  "ADIANTAMENTOS | 1 | ADIANTAMENTO CLIENTES",
                                  "2 | CREDITOS NÃO IDENTIFICADOS | [0,00] ~",
                                  "COMPENSAÇÕES | 1 | DEVOLUCOES DE VENDAS | 0,00 | [0,00] ~",
                                  "[" + passivo + "]",
                                  "RESULTADO DO BALANÇO | [" + resultado + "]",
                              });
    return lines;
}

TEST_F(BalanceSheetWindowTest, TheReportEntryCreatesThisWindowUnderItsReference)
{
    // Goes through the library's report entry rather than constructing the class, so the test also
    // checks which class the entry builds.
    std::unique_ptr<QDialog> created(library::createReportWindow(library::Report::BalanceSheet));
    auto* window = qobject_cast<TF_RBalancoPatrimonialFinanceiro*>(created.get());
    ASSERT_NE(window, nullptr);
    // The global window reference must point at this very instance.
    EXPECT_EQ(reports::balance_sheet::F_RBalancoPatrimonialFinanceiro, window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Balanço Patrimonial (Financeiro)"));
    // The test fixes the window's title and size as it is first created.
    EXPECT_EQ(window->size(), QSize(542, 189));
}

TEST_F(BalanceSheetWindowTest, EveryShowingStartsFromTodayAndTheSessionsCompany)
{
    // Each test run gets a new window, with session company 1 from SetUp.
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();

    // Only the companies the user may see, as "(code) name": two digits with
    // a blank before them, or a code of three digits whole.
    EXPECT_EQ(listed(*window.cbxEmpresa),
              (QStringList{kEmpresa1, QStringLiteral("( 02) ATACADO DOIS LTDA"),
                           QStringLiteral("(101) HOLDING CENTO E UM SA")}));
    EXPECT_EQ(window.cbxEmpresa->currentText(), kEmpresa1);
    EXPECT_EQ(window.Edt_DataBase->date(), QDate::currentDate());
    // The company first, then the date: Enter moves on in that order.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::kPatienceMs));
    EXPECT_EQ(QApplication::focusWidget(), window.cbxEmpresa);
    // Return in the company combo must move focus on to the date field.
    QTest::keyClick(window.cbxEmpresa, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.Edt_DataBase);

    // Both fields are moved away from their defaults. The next showing, with session company 2,
    // must reset them rather than keep them.
    window.cbxEmpresa->setCurrentIndex(2);
    window.Edt_DataBase->setDate(QDate(2020, 1, 31));
    window.hide();
    setSessionCompany(2);
    window.show();

    EXPECT_EQ(window.cbxEmpresa->currentText(), QStringLiteral("( 02) ATACADO DOIS LTDA"));
    // The key value is the bare company code, not the shown text.
    EXPECT_EQ(window.cbxEmpresa->keyValue().toInt(), 2);
    EXPECT_EQ(window.Edt_DataBase->date(), QDate::currentDate());
}

TEST_F(BalanceSheetWindowTest, AMissingCompanyOrBaseDateIsRefusedWithAMessageBeforeTheStatementRuns)
{
    // Every case expects one of these two warnings, word for word.
    const QString chooseCompany = QStringLiteral("Selecione a empresa.");
    const QString validDate = QStringLiteral("Informe uma data base válida (dd/mm/aaaa).");
    struct Case {
        const char* name;
        std::function<void(BalanceSheetWindowTest&, TF_RBalancoPatrimonialFinanceiro&)> arrange;
        QString message;
    };
    // Each case spoils exactly one input, either the company or the date, so the window must
    // refuse it with a warning before any statement runs.
    const Case cases[] = {
        {"no company chosen", [](auto&, auto& w) { w.cbxEmpresa->setCurrentIndex(-1); }, chooseCompany},
        // The session's company is one the user may not see: the list
        // chooses nothing rather than a company it does not show.
        {"session's company not listed",
         [](auto& test, auto& w) {
             w.hide();
             test.setSessionCompany(3);
             w.show();
             // An ASSERT inside a lambda only leaves the lambda. A failure is still recorded, and
             // the loop goes on to the next case.
             ASSERT_EQ(w.cbxEmpresa->currentIndex(), -1);
         },
         chooseCompany},
        {"empty date", [](auto&, auto& w) { w.Edt_DataBase->setText(QString()); }, validDate},
        {"unfinished date", [](auto&, auto& w) { w.Edt_DataBase->setText(QStringLiteral("31/03")); }, validDate},
        {"not a date", [](auto&, auto& w) { w.Edt_DataBase->setText(QStringLiteral("31/02/2026")); }, validDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left session company 3. Resetting the session company first
        // keeps that case from leaking into the ones after it.
        setSessionCompany(1);
        TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
        c.arrange(*this, window);

        QStringList messages;
        // Every modal must be a warning box. Accepting it lets the button's click return so that
        // the next button can be tried.
        test::ModalWatcher watcher([&messages](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << modal->metaObject()->className();
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            messages << box->text();
            box->accept();
        });
        // Preview and print must refuse alike, one warning each.
        for (forms::SpeedButton* button : {window.B_Visualiza, window.B_Imprime})
            button->click();

        EXPECT_EQ(messages, (QStringList{c.message, c.message}));
        // The report never opened, so no statement ran.
        EXPECT_FALSE(window.Qr_Relatorio().isActive());
    }
}

TEST_F(BalanceSheetWindowTest, PreviewShowsTheChosenCompanysBalanceSheetAtTheBaseDate)
{
    bankAndSupplier(erp());
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    // kBase is the base date whose header prints as 31/03/2026.
    window.Edt_DataBase->setDate(kBase);

    std::vector<std::string> lines;
    QStringList header;
    QPointer<forms::TF_Preview> preview;
    // Everything is read while the preview is still modal, because closing it ends the click and
    // later deletes the preview.
    test::ModalWatcher watcher([&](QWidget* modal) {
        preview = qobject_cast<forms::TF_Preview*>(modal);
        ASSERT_NE(preview, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(forms::F_Preview, preview);
        EXPECT_EQ(preview->parent(), &window);
        EXPECT_EQ(window.ppReport().deviceType(), report::DeviceType::Screen);
        // Pages can arrive after the preview appears, so the wait lasts until at least one page
        // exists.
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview->viewer()->pageCount() > 0; }, test::kPatienceMs));
        const report::PageModel& pages = preview->viewer()->pages();
        lines = printedLines(pages);
        // The header's company, date and user fields are read from the first page, by their item
        // names.
        for (const char* name : {"ppEmpresa", "ppDataBase", "ppNomeUsuario"})
            header << pages.pages.front().find(QLatin1String(name))->text();
        // Closing the preview ends the modal loop, so B_Visualiza's click returns.
        preview->close();
    }, test::exceptRunProgress());
    window.B_Visualiza->click();

    // 1,000.00 - 200.00 in the bank; the result is 800.00 - 2,034.56.
    EXPECT_EQ(lines, withAlwaysPresentLines({"BANCOS | 341 | CONTA MOVIMENTO | 12345-6 | 800,00 | [800,00] ~"},
                                            {"FORNECEDORES | 57 | FORNECEDORES A PAGAR | 2.034,56 | [2.034,56] ~"},
                                            "800,00", "2.034,56", "(1.234,56)"));
    // The user name must match the database session's own user.
    EXPECT_EQ(header, (QStringList{kEmpresa1, QStringLiteral("31/03/2026"),
                                   m_testDb->scalar(QStringLiteral("select session_user"))}));
    // The preview lives for one showing only.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
    EXPECT_TRUE(forms::F_Preview.isNull());
    // The result stays open for printing from the preview.
    EXPECT_TRUE(window.Qr_Relatorio().isActive());
}

// A double-click on a line's amount in the preview lists the documents
// behind it, with the company and base date of the run, adding up to it.
TEST_F(BalanceSheetWindowTest, ALineOfThePreviewOpensIntoItsDocuments)
{
    bankAndSupplier(erp());
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    window.Edt_DataBase->setDate(kBase);

    QString printed;
    QString caption;
    QString total;
    int rows = -1;
    test::ModalWatcher watcher(
        [&](QWidget* modal) {
            // Modals that give no paged preview are passed over here.
            forms::TF_Preview* preview = test::pagedPreview(modal);
            if (!preview)
                return;
            report::ReportViewer* viewer = preview->viewer();
            const report::DrawItem* figure = nullptr;
            for (const report::DrawItem& item : viewer->pages().pages.front().items) {
                // The drill data of an amount carries its grouping line. The last item with group
                // code 201 is the one that gets opened.
                if (item.drill && item.drill->line.value(QStringLiteral("CODIGO_GRUPO")).toString() == "201")
                    figure = &item;
            }
            ASSERT_TRUE(figure) << "no amount of FORNECEDORES to open";
            printed = figure->text();
            // The watcher records the caption, total label and row count of the document list that
            // the double-click opens.
            test::DocumentListWatcher lists([&](forms::DocumentListDialog& list) {
                caption = list.model().list().caption;
                total = list.totalLabel()->text();
                rows = list.model().rowCount();
            });
            test::doubleClick(*viewer, *figure);
            // Closing the preview after the drill lets B_Visualiza's click return.
            preview->close();
        },
        test::exceptRunProgress());
    window.B_Visualiza->click();

    EXPECT_EQ(printed, QStringLiteral("2.034,56"));
    EXPECT_EQ(caption, QStringLiteral("FORNECEDORES - 57 FORNECEDORES A PAGAR"));
    EXPECT_TRUE(total.endsWith(QStringLiteral("Total: 2.034,56"))) << total.toStdString();
    // At least one document must stand behind the amount. The exact count is not checked.
    EXPECT_GT(rows, 0);
}

// "Datas" asks for the dates beside the base date and previews the balance
// sheets side by side; an amount of a date column opens into the documents
// of the single report at that date.
TEST_F(BalanceSheetWindowTest, DatasPreviewsTheDatesSideBySideAndAColumnOpensAtItsDate)
{
    bankAndSupplier(erp());
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    window.Edt_DataBase->setDate(kBase);
    // For a base date of 31/03/2026, the suggested dates are the ends of the two months before it,
    // oldest first.
    EXPECT_EQ(reports::balance_sheet::DatesDialog::suggestedDates(kBase), QStringLiteral("31/01/2026, 28/02/2026"));

    QStringList headings;
    QString printed;
    QString total;
    QString caption;
    test::ModalWatcher watcher(
        [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<reports::balance_sheet::DatesDialog*>(modal)) {
                // Only 28/02/2026 is typed, so the preview holds two columns: that date and the
                // base date.
                dialog->Edt_Datas->setText(QStringLiteral("28/02/2026"));
                dialog->accept();
                return;
            }
            forms::TF_Preview* preview = test::pagedPreview(modal);
            if (!preview)
                return;
            report::ReportViewer* viewer = preview->viewer();
            const report::DrawItem* figure = nullptr;
            for (const report::DrawItem& item : viewer->pages().pages.front().items) {
                const QString text = item.text();
                // Column headings are gathered in the order the page holds its items.
                if (text == QStringLiteral("28/02/2026") || text == QStringLiteral("31/03/2026"))
                    headings << text;
                // The second date's column is the base date's: FORNECEDORES there.
                if (item.drill && item.drill->figure == QStringLiteral("SALDO_2") && text == QStringLiteral("2.034,56"))
                    figure = &item;
            }
            ASSERT_TRUE(figure) << "no amount of FORNECEDORES at 31/03/2026 to open";
            printed = figure->text();
            test::DocumentListWatcher lists([&](forms::DocumentListDialog& list) {
                total = list.totalLabel()->text();
                caption = list.model().list().caption;
            });
            test::doubleClick(*viewer, *figure);
            preview->close();
        },
        test::exceptRunProgress());
    window.B_Datas->click();

    // Ascending, the base date last.
    EXPECT_EQ(headings.mid(0, 2), (QStringList{"28/02/2026", "31/03/2026"}));
    EXPECT_EQ(printed, QStringLiteral("2.034,56"));
    EXPECT_TRUE(total.endsWith(QStringLiteral("Total: 2.034,56"))) << total.toStdString();
    // A date column's document list names its date in the caption. The single report's caption in
    // the drill test has no date.
    EXPECT_EQ(caption, QStringLiteral("FORNECEDORES - 57 FORNECEDORES A PAGAR em 31/03/2026"));
}

// What the dialog refuses: a date that is not one, the base date again, too
// many dates; a warning names the mistake and nothing runs.
TEST_F(BalanceSheetWindowTest, DatasRefusesABadListWithAMessage)
{
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    // The base date must be set, because one case repeats it in the list.
    window.Edt_DataBase->setDate(kBase);
    const struct {
        const char* typed;
        const char* named;
    } cases[] = {
        {"31/02/2026", "31/02/2026"},
        {"28/02/2026, 31/03/2026", "31/03/2026"},
        {"", "1"},
        {"31/01/2026 28/02/2026 31/12/2025 30/11/2025 31/10/2025 30/09/2025", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The driver answers only the next dates dialog, once per case, so each click meets
        // exactly one scripted dialog.
        test::ModalDriver::once(test::ModalDriver::ofType<reports::balance_sheet::DatesDialog>(), [&](QWidget* modal) {
            auto* dialog = static_cast<reports::balance_sheet::DatesDialog*>(modal);
            dialog->Edt_Datas->setText(QString::fromUtf8(c.typed));
            dialog->accept();
        });
        // Records every message box the click raises, for checking after the click returns.
        test::MessageBoxScript messages;
        window.B_Datas->click();
        // A bad list yields one warning. The test only checks that the warning's text contains the
        // named part.
        ASSERT_EQ(messages.seen().size(), 1u);
        EXPECT_TRUE(messages.seen().front().text.contains(QLatin1String(c.named)))
            << messages.seen().front().text.toStdString();
    }
}

TEST_F(BalanceSheetWindowTest, ASlowStatementShowsItsProgressAndCancelsOnTheServerSilently)
{
    bankAndSupplier(erp());
    // The bank balances sleep while switched on.
    const test::SlowFunction slow(*m_testDb, QStringLiteral("zepra_fin.saldo_anterior"),
                                  QStringLiteral("p_conta numeric, p_data date"), QStringLiteral("numeric"));
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    window.Edt_DataBase->setDate(kBase);
    // The PID of the host connection's backend lets the helper see whether the statement is still
    // running on the server.
    const int backend = PQbackendPID(m_host);

    // The same run is cancelled twice, once with the button and once with Escape, and each pass
    // ends with a normal print.
    for (test::CancelBy cancelBy : {test::CancelBy::Button, test::CancelBy::Escape}) {
        SCOPED_TRACE(cancelBy == test::CancelBy::Button ? "Cancelar" : "Esc");
        slow.setSlow(true);

        // Both clicks happen inside the run. The export click lands while the preview's statement
        // is still in flight.
        const test::RunInFlight seen =
            test::cancelInFlight(window, *window.B_Visualiza, *m_testDb, backend, cancelBy, QStringLiteral("idle"), [&] {
                window.B_Visualiza->click();
                window.B_Exportar->click();
            });

        ASSERT_TRUE(seen.progressShown);
        // The progress window appears only after the statement has run for at least 500 ms.
        EXPECT_GE(seen.shownAfterMs, 500);
        EXPECT_EQ(seen.reportName, window.windowTitle());
        EXPECT_EQ(seen.step, QStringLiteral("Saldos dos grupos do balanço"));
        EXPECT_TRUE(seen.backendActive);
        // The window kept turning its event loop while the statement ran.
        EXPECT_GE(seen.ticksBeforeProgress, 3);
        EXPECT_GE(seen.repaintsBeforeProgress, 2);
        EXPECT_TRUE(seen.clockAdvanced);
        EXPECT_TRUE(seen.cancelledOnServer) << "the statement still runs on the server";
        // No error dialog, no preview: the cancel ends silently.
        EXPECT_TRUE(seen.otherWindows.isEmpty()) << seen.otherWindows.join(QLatin1Char(',')).toStdString();
        // No transaction is left open on the host connection after the cancel.
        EXPECT_EQ(PQtransactionStatus(m_host), PQTRANS_IDLE);

        // The next run prints the balance sheet.
        slow.setSlow(false);
        printToFile(window, QStringLiteral("after-cancel.pdf"));
        // Index 1 is the first line after the ATIVO heading, so the bank line only shows when the
        // statement finished.
        EXPECT_EQ(printedLines(pagesOf(window))[1], "BANCOS | 341 | CONTA MOVIMENTO | 12345-6 | 800,00 | [800,00] ~");
    }
}

TEST_F(BalanceSheetWindowTest, PrintingRunsTheStatementAgainWithTheParametersOfThatMoment)
{
    bankAndSupplier(erp());
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();

    window.Edt_DataBase->setDate(kBase);
    // The first print runs with the base date that was just set.
    printToFile(window, QStringLiteral("first.pdf"));
    EXPECT_GT(QFileInfo(m_files.filePath(QStringLiteral("first.pdf"))).size(), 0);
    // Printing leaves the report set to the printer device and still allows printing to a file.
    EXPECT_EQ(window.ppReport().deviceType(), report::DeviceType::Printer);
    EXPECT_TRUE(window.ppReport().device().allowPrintToFile);
    EXPECT_EQ(printedLines(pagesOf(window))[1], "BANCOS | 341 | CONTA MOVIMENTO | 12345-6 | 800,00 | [800,00] ~");

    // The day before the bank's only balance: no bank line.
    window.Edt_DataBase->setDate(day(3, 29));
    printToFile(window, QStringLiteral("second.pdf"));
    EXPECT_GT(QFileInfo(m_files.filePath(QStringLiteral("second.pdf"))).size(), 0);
    const report::PageModel pages = pagesOf(window);
    // With no bank line, index 1 falls on the first fixed asset line.
    EXPECT_EQ(printedLines(pages)[1], "ADIANTAMENTOS | 1 | ANDIANTAMENTO FORNECEDORES | [0,00] ~");
    // The header date follows the date of the second print, so the statement ran again rather than
    // reusing the earlier result.
    EXPECT_EQ(pages.pages.front().find(QStringLiteral("ppDataBase"))->text(), QStringLiteral("29/03/2026"));
}

TEST_F(BalanceSheetWindowTest, WithNothingInTheDatabaseTheSevenAlwaysPresentLinesPrintAndTheResultIsZero)
{
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    window.Edt_DataBase->setDate(kBase);

    printToFile(window, QStringLiteral("empty.pdf"));

    EXPECT_GT(QFileInfo(m_files.filePath(QStringLiteral("empty.pdf"))).size(), 0);
    // Every total prints 0,00, and the result is zero as well.
    EXPECT_EQ(printedLines(pagesOf(window)), withAlwaysPresentLines({}, {}, "0,00", "0,00", "0,00"));
}

TEST_F(BalanceSheetWindowTest, AltXExportsTheFiguresWorkbookAndThePdfOfTheSameRun)
{
    // The test is skipped where no spreadsheet reader is available.
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    bankAndSupplier(erp());
    TF_RBalancoPatrimonialFinanceiro& window = shownWindow();
    // The window must be active for the Alt+X key click to reach it.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::kPatienceMs));
    window.Edt_DataBase->setDate(kBase);
    EXPECT_TRUE(window.B_Exportar->isVisible());
    const QString workbook = m_files.filePath(QStringLiteral("balanco.xlsx"));
    // Given without an extension, the PDF export writes the file with ".pdf" appended, as the
    // later check shows.
    const QString pdf = m_files.filePath(QStringLiteral("balanco"));
    // The target folder does not exist, so this export must fail.
    const QString noFolder = m_files.filePath(QStringLiteral("nao-existe/balanco.xlsx"));

    test::ExportOutcome outcome;
    {
        // Scoped so that only errors raised during the exports are counted.
        test::ErrorRecorder errors;
        // The three exports run in order, each with its format, path and scripted answers. The
        // first Excel export answers No to the one box it raises.
        outcome = test::exportThroughDialog([&] { QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier); },
                                            {{QStringLiteral("Excel"), workbook, {QMessageBox::No}},
                                             {QStringLiteral("PDF"), pdf, {}},
                                             // A folder that does not exist: the reason, and no file.
                                             {QStringLiteral("Excel"), noFolder, {}}},
                                            [&] {
                                                // Another export while this one runs meets the guard.
                                                QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
                                                window.B_Exportar->click();
                                            });
        EXPECT_TRUE(errors.errors().isEmpty()) << errors.errors().join(QLatin1Char('\n')).toStdString();
    }
    ASSERT_TRUE(outcome.dialogShown);
    // One list of message texts per export, in the same order as the exports.
    ASSERT_EQ(outcome.messages.size(), 3u);
    EXPECT_EQ(outcome.messages[0].size(), 1);
    ASSERT_EQ(outcome.messages[1].size(), 1);
    EXPECT_TRUE(outcome.messages[1][0].endsWith(QStringLiteral("Relatório exportado com sucesso")));
    ASSERT_EQ(outcome.messages[2].size(), 1);
    EXPECT_TRUE(outcome.messages[2][0].contains(QStringLiteral("Erro ao gerar a planilha")));
    EXPECT_FALSE(QFileInfo::exists(noFolder));
    EXPECT_TRUE(test::fileContents(pdf + QStringLiteral(".pdf")).startsWith("%PDF"));
    // Only the workbook and the PDF exist: the failed export wrote nothing anywhere in the folder.
    EXPECT_EQ(QDir(m_files.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("balanco.pdf"), QStringLiteral("balanco.xlsx")}));

    // The printed totals of the same run against the workbook's formulas.
    const report::PageModel pages = pagesOf(window);
    QStringList printedTotals; // ATIVO, PASSIVO, then the result
    // Sum items named ppDBCalc2 and ppDBCalc3 are collected from every page. Three are expected:
    // the ATIVO total, the PASSIVO total and the result.
    for (const char* name : {"ppDBCalc2", "ppDBCalc3"})
        for (const report::Page& page : pages.pages)
            for (const report::DrawItem* item : page.findAll(QLatin1String(name)))
                printedTotals << test::asShownInEnglish(item->text());
    ASSERT_EQ(printedTotals.size(), 3);
    const std::vector<test::SheetRows> sheets = test::SpreadsheetReader::allSheets(workbook);
    ASSERT_EQ(sheets.size(), 1u);
    // Returns the cell in the given column of the first row whose first cell is the caption. When
    // no row matches, it returns a marker that names the caption, so the mismatch is easy to read.
    const auto cellBeside = [&](const QString& caption, int column) -> QString {
        for (const auto& row : sheets[0])
            if (int(row.size()) > column && row[0].shown == caption)
                return row[size_t(column)].shown;
        return QStringLiteral("<no row %1>").arg(caption);
    };
    // Column 5 holds the amounts that the workbook's formulas compute.
    EXPECT_EQ((QStringList{cellBeside(QStringLiteral("Total ATIVO"), 5), cellBeside(QStringLiteral("Total PASSIVO"), 5),
                           cellBeside(QStringLiteral("RESULTADO DO BALANÇO"), 5)}),
              printedTotals);
    // By hand: 800.00 in the bank less 2,034.56 owed.
    EXPECT_EQ(cellBeside(QStringLiteral("RESULTADO DO BALANÇO"), 5), QStringLiteral("(1,234.56)"));
    // Column 1 holds the parameter beside each heading row.
    EXPECT_EQ(cellBeside(QStringLiteral("Empresa:"), 1), kEmpresa1);
    EXPECT_EQ(cellBeside(QStringLiteral("Data Base:"), 1), QStringLiteral("31/03/2026"));
}

} // namespace
