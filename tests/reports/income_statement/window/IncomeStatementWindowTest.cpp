// The income statement window on a database of its own, as the host opens it
// after DBSync: its opening state, the refusals before any statement runs,
// the stop on a period without movements, the figures the chain hands to the
// report, the cost-object switch, printing, and a failing statement.
#include "ModalDriver.h"
#include "Patience.h"
#include "ReportExportDriver.h"
#include "PreviewDriver.h"
#include "ReportRunDriver.h"
#include "SlowFunction.h"
#include "ErpFixture.h"
#include "LibraryFixture.h"
#include "PrintedReport.h"
#include "forms/drill/DocumentListDialog.h"
#include "forms/drill/DocumentListModel.h"
#include "forms/preview/U_Preview.h"
#include "platform/lang/LanguageDispatcher.h"
#include "forms/preview/NumEdit.h"
#include "library/ReportWindows.h"
#include "platform/app/Application.h"
#include "platform/db/DbError.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/Navy.h"
#include "reports/income_statement/window/U_RDemonstrativoResultadoExercicio.h"

#include "QtPrinters.h"
#include "SpreadsheetReader.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <memory>

using namespace zepra;
using reports::income_statement::TF_RDemonstrativoResultadoExercicio;
using zepra::test::Amount;
using zepra::test::ErpFixture;

namespace {

QDate jan(int day)
{
    return QDate(2026, 1, day);
}

// What a test saw of the modal windows its click opened.
struct Shown {
    QStringList messages;                     // texts of the message boxes
    std::optional<report::PageModel> preview; // the pages the preview showed
    int previews = 0;
};

class IncomeStatementWindowTest : public test::LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_erp = std::make_unique<ErpFixture>(*m_testDb, ErpFixture::LedgerAccounts::CreatedOnFirstUse);
        for (int codigo : {1, 2, 3, 101})
            m_erp->empresa(codigo);
        // The user may see every company but 3.
        m_testDb->exec(QStringLiteral("insert into zepra.usuario_empresa (usuario, codigo_empresa) "
                                      "select session_user, c from unnest(array[1, 2, 101]) c"));
        setSessionCompany(2);
        library::dbSync(m_host);
        // Failures are collected instead of shown in the error dialog.
        app::Application::instance().setExceptionHandler([this](const std::exception& e) {
            m_errors << QString::fromUtf8(e.what());
            if (const auto* db = dynamic_cast<const db::DbError*>(&e))
                m_sqlStates << db->sqlState();
        });
    }

    void TearDown() override
    {
        m_window.reset();
        LibraryFixture::TearDown();
    }

    void setSessionCompany(int codigo)
    {
        test::execOn(m_host, QStringLiteral("call zepra.pkg_zepra_set_empresa(%1)").arg(codigo));
    }

    // The window as the library's report entry creates it, shown.
    TF_RDemonstrativoResultadoExercicio& shownWindow()
    {
        m_window.reset(qobject_cast<TF_RDemonstrativoResultadoExercicio*>(
            library::createReportWindow(library::Report::IncomeStatement).release()));
        EXPECT_EQ(m_window.get(), reports::income_statement::F_RDemonstrativoResultadoExercicio.data());
        m_window->show();
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get(), test::kPatienceMs));
        return *m_window;
    }

    // Types the period into the date boxes, as a user does.
    static void typePeriod(TF_RDemonstrativoResultadoExercicio& window, const QString& from,
                           const QString& to)
    {
        for (auto [box, text] :
             {std::pair{window.Edt_DataInicial, from}, std::pair{window.Edt_DataFinal, to}}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, text);
        }
    }

    // Clicks the button and answers what opens: message boxes with OK,
    // the preview (once it has produced the report) by closing it.
    static Shown click(QAbstractButton* button)
    {
        Shown shown;
        test::ModalWatcher watcher([&shown](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.messages << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* preview = qobject_cast<forms::TF_Preview*>(modal)) {
                ++shown.previews;
                if (QTest::qWaitFor([preview] { return preview->executed(); }, test::kPatienceMs))
                    shown.preview = preview->viewer()->pages();
                preview->close();
            } else {
                ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
                modal->close();
            }
        }, test::exceptRunProgress());
        button->click();
        return shown;
    }

    // Company 2: 10 in stock at 2.50 before January, 12 at its end; a
    // purchase of company 1 (which counts for every company) of 100 x
    // 300/900; sales of 1000 and another revenue of 10; an expense of 200
    // on cost object 10.
    void movements()
    {
        m_erp->almoxarifado(4, 2);
        const int material = m_erp->material({.familia = 1, .grupo = 1});
        m_erp->entradaEstoque(4, material, QDate(2025, 12, 15), "10");
        m_erp->entradaEstoque(4, material, jan(20), "2");
        m_erp->custoMedio(material, 2, QDate(2025, 12, 1), "2.50");
        const int nota = m_erp->notaEntrada({.empresa = 1, .entrada = jan(3), .valorTotal = "900"});
        m_erp->itemEntrada(nota, material, {.quantidade = "1", .mercadoria = "100"});
        const int titulo =
            m_erp->tituloPagar({.empresa = 1, .origem = "M", .valor = "300",
                                .emissao = QDate(2020, 6, 1), .notaEntrada = nota});
        m_erp->custoTitulo({.titulo = titulo, .empenho = 57, .valor = "300"});
        m_erp->tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "1000", .empenho = 1101});
        m_erp->tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(6), .valor = "10",
                              .empenho = 1101});
        m_erp->objetoCusto(10, QStringLiteral("LOJA"));
        despesa("200");
    }

    void despesa(Amount valor, const char* tipo = "D", int conta = 3001)
    {
        m_erp->movimento({.contaCorrente = m_erp->contaCorrente({.empresa = 2}), .tipo = tipo,
                          .data = jan(10), .valor = valor, .empenho = conta, .objetoCusto = 10});
    }

    std::unique_ptr<ErpFixture> m_erp;
    std::unique_ptr<TF_RDemonstrativoResultadoExercicio> m_window;
    QStringList m_errors;
    QStringList m_sqlStates;
};

QStringList listed(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

TEST_F(IncomeStatementWindowTest, OpensOnTheCurrentCompanyWithAnEmptyPeriod)
{
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Demonstrativo do Resultado do Exercício"));
    EXPECT_EQ(window.size(), QSize(622, 198));
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Empresa"));
    EXPECT_EQ(window.Label7->text(), QStringLiteral("Período"));
    // The companies the user may see, in code order, each after its code in
    // two digits; a code above 99 is listed whole.
    EXPECT_EQ(listed(*window.cbxEmpresa),
              (QStringList{"( 01) EMPRESA 1", "( 02) EMPRESA 2", "(101) EMPRESA 101"}));
    EXPECT_EQ(window.cbxEmpresa->currentText(), QStringLiteral("( 02) EMPRESA 2"));
    EXPECT_EQ(window.cbxEmpresa->keyValue().toInt(), 2);
    EXPECT_EQ(window.Q_Empresa.field(QStringLiteral("RAZAO_SOCIAL")).asString(),
              QStringLiteral("( 02) EMPRESA 2"));
    EXPECT_TRUE(window.Edt_DataInicial->isEmpty());
    EXPECT_TRUE(window.Edt_DataFinal->isEmpty());
    EXPECT_FALSE(window.Edt_DataInicial->date().isValid());
    EXPECT_FALSE(window.ChkBxQuebrarObjetoCusto->isChecked());
    EXPECT_EQ(window.ChkBxQuebrarObjetoCusto->text(),
              QStringLiteral("Quebrar por Objeto de Custo"));
    EXPECT_TRUE(window.B_Visualiza->isVisible());
    EXPECT_TRUE(window.B_Imprime->isVisible());
    EXPECT_TRUE(window.B_Sair->isVisible());
    EXPECT_TRUE(window.B_Exportar->isVisible());
    EXPECT_EQ(window.B_Exportar->text(), QStringLiteral("E&xportar"));
    EXPECT_FALSE(window.B_Envia->isVisible());

    // Enter moves through the controls in tab order: company, start, end,
    // check box.
    window.cbxEmpresa->setFocus();
    for (QWidget* next : {static_cast<QWidget*>(window.Edt_DataInicial),
                          static_cast<QWidget*>(window.Edt_DataFinal),
                          static_cast<QWidget*>(window.ChkBxQuebrarObjetoCusto)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }

    // Choosing another company moves the list's current row with it.
    window.cbxEmpresa->setCurrentIndex(2);
    EXPECT_EQ(window.cbxEmpresa->keyValue().toInt(), 101);
    EXPECT_EQ(window.Q_Empresa.field(QStringLiteral("RAZAO_SOCIAL")).asString(),
              QStringLiteral("(101) EMPRESA 101"));
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(IncomeStatementWindowTest, IncompleteRequestIsRefusedBeforeAnyStatementRuns)
{
    movements();
    struct Caso {
        const char* nome;
        int sessionCompany; // 3: one the user may not see, so none is chosen
        const char* from;
        const char* to;
        const char* message;
        const char* focus; // the box the user is sent back to
    };
    const Caso casos[] = {
        {"no company", 3, "01012026", "31012026", "Selecione a empresa.", "cbxEmpresa"},
        {"empty start", 2, "", "31012026", "Informe uma data inicial válida para o período.",
         "Edt_DataInicial"},
        {"incomplete start", 2, "0101", "31012026",
         "Informe uma data inicial válida para o período.", "Edt_DataInicial"},
        {"unreadable end", 2, "01012026", "31022026",
         "Informe uma data final válida para o período.", "Edt_DataFinal"},
        {"end the day before the start", 2, "01032026", "28022026",
         "A data final do período é anterior à data inicial.", "Edt_DataFinal"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        setSessionCompany(caso.sessionCompany);
        TF_RDemonstrativoResultadoExercicio& window = shownWindow();
        typePeriod(window, QString::fromLatin1(caso.from), QString::fromLatin1(caso.to));

        const Shown shown = click(window.B_Visualiza);

        EXPECT_EQ(shown.messages, QStringList{QString::fromUtf8(caso.message)});
        EXPECT_EQ(shown.previews, 0);
        EXPECT_FALSE(window.Qr_Relatorio().isActive()) << "a statement was sent";
        ASSERT_TRUE(window.focusWidget());
        EXPECT_EQ(window.focusWidget()->objectName(), QLatin1String(caso.focus));
        EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(IncomeStatementWindowTest, PeriodWithoutMovementsShowsTheMessageAndNoReport)
{
    // Expenses and another revenue, but no stock, purchase or sale.
    despesa("200");
    m_erp->tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(6), .valor = "10",
                          .empenho = 1101});
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));

    for (QAbstractButton* button : {static_cast<QAbstractButton*>(window.B_Visualiza),
                                    static_cast<QAbstractButton*>(window.B_Imprime)}) {
        const Shown shown = click(button);
        EXPECT_EQ(shown.messages, QStringList{QStringLiteral(
                                      "Atenção! Não há dados para a Impressão do Relatório para "
                                      "os parâmetros informados!.")});
        EXPECT_EQ(shown.previews, 0);
        EXPECT_FALSE(window.Qr_DespesaContabil().isActive());
        EXPECT_FALSE(window.Qr_LucroBrutoAtualizado().isActive());
        EXPECT_TRUE(m_errors.isEmpty()) << "the stop is silent";
    }

    // The stop leaves the buttons free: with movements the next click runs.
    movements();
    const Shown shown = click(window.B_Visualiza);
    EXPECT_TRUE(shown.messages.isEmpty());
    EXPECT_EQ(shown.previews, 1);
}

TEST_F(IncomeStatementWindowTest, PreviewShowsTheFiguresTheChainPassedOn)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));

    const Shown shown = click(window.B_Visualiza);

    ASSERT_TRUE(shown.messages.isEmpty()) << shown.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(shown.preview);
    const report::PageModel& model = *shown.preview;
    using reports::income_statement::test::textOf;
    // The movement totals became the gross profit's figures: opening stock
    // 10 x 2.50, purchases 100 x 300/900, closing stock 12 x 2.50, sales
    // 1000; CMV 28.33..., gross profit 971.66..., updated with the other
    // revenue of 10: 981.66...; the expense total -200 and the sales gave
    // the net profit 781.66..., 78.17 % of the sales.
    const std::pair<const char*, const char*> figures[] = {
        {"ppDBText_RECEITAS_VENDAS", "1.000,00"},
        {"ppDBText_ESTOQUE_INICIAL", "25,00"},
        {"ppDBText_COMPRAS", "33,33"},
        {"ppDBText_ESTOQUE_FINAL", "30,00"},
        {"ppDBText_CMV", "28,33"},
        {"ppDBText_LUCRO_BRUTO", "971,67"},
        {"ppDBText_LUCRO_BRUTO_ATUALIZADO", "981,67"},
        {"ppDBText_VALOR_TOTAL", "-200,00"},
        {"ppDBText_LUCRO_LIQUIDO", "781,67"},
        {"ppDBText_PERC_SOBRE_FATURAMENTO", "78,17"},
        {"ppDBCalcValor", "-200,00"},
    };
    for (const auto& [name, expected] : figures)
        EXPECT_EQ(textOf(model, QLatin1String(name)), QLatin1String(expected)) << name;
    // The frame: the company as listed, the period as typed, the user.
    EXPECT_EQ(textOf(model, QStringLiteral("ppEmpresa")), QStringLiteral("( 02) EMPRESA 2"));
    EXPECT_EQ(textOf(model, QStringLiteral("ppDataBase")),
              QStringLiteral("01/01/2026 a 31/01/2026"));
    EXPECT_EQ(textOf(model, QStringLiteral("ppNomeUsuario")),
              hostScalar(QStringLiteral("select session_user")));
    // The queries stay open for the preview's own printing.
    EXPECT_TRUE(window.Qr_LucroLiquido().isActive());
    EXPECT_EQ(window.ppReport().deviceType(), report::DeviceType::Screen);
}

TEST_F(IncomeStatementWindowTest, CheckBoxSwitchesTheCostObjectColumns)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    using reports::income_statement::test::boundsOf;
    using reports::income_statement::test::kMargin;
    using reports::income_statement::test::textsOf;

    for (bool quebrar : {true, false}) {
        SCOPED_TRACE(quebrar ? "checked" : "unchecked");
        window.ChkBxQuebrarObjetoCusto->setChecked(quebrar);
        const Shown shown = click(window.B_Visualiza);
        ASSERT_TRUE(shown.preview);
        const report::PageModel& model = *shown.preview;

        EXPECT_EQ(textsOf(model, QStringLiteral("ppDBTextDescricaoObjetoCusto")),
                  quebrar ? QStringList{"LOJA"} : QStringList{});
        EXPECT_EQ(textsOf(model, QStringLiteral("pplblCodigoObjetoCusto")),
                  quebrar ? QStringList{"Código"} : QStringList{});
        EXPECT_NEAR(boundsOf(model, QStringLiteral("ppDBTextCodigoConta"))->left(),
                    kMargin + (quebrar ? 89.30 : 2.38), 0.01);
        EXPECT_NEAR(boundsOf(model, QStringLiteral("ppDBTextDescricaoConta"))->left(),
                    kMargin + (quebrar ? 100.19 : 13.27), 0.01);
        const auto* check = std::get_if<report::CheckBoxItem>(
            &model.pages.front().find(QStringLiteral("myCheckBoxQuebrarObjetoCusto"))->shape);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->checked, quebrar);
    }
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(IncomeStatementWindowTest, PrintFromTheToolbarRunsTheChainAgain)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    QTemporaryDir files;
    report::DeviceSettings& device = window.ppReport().device();
    device.showPrintDialog = false;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const auto printedText = [&pdftotext](const QString& pdf) {
        QProcess process;
        process.start(pdftotext, {pdf, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    };

    struct Run {
        const char* total;
        const char* lucroLiquido;
    };
    for (const Run& run : {Run{"-200,00", "781,67"}, Run{"-250,00", "731,67"}}) {
        SCOPED_TRACE(run.total);
        const QString pdf = files.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(run.total)));
        device.printToFileName = pdf;

        const Shown shown = click(window.B_Imprime);

        EXPECT_TRUE(shown.messages.isEmpty());
        EXPECT_EQ(shown.previews, 0) << "printing shows no preview";
        ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window.ppReport().deviceType(), report::DeviceType::Printer);
        EXPECT_TRUE(device.allowPrintToFile);
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);
        if (!pdftotext.isEmpty()) {
            const QString text = printedText(pdf);
            EXPECT_TRUE(text.contains(QLatin1String(run.total))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(run.lucroLiquido))) << text.toStdString();
        }
        // Another expense before the next print: the print shows it.
        despesa("50", "D", 3002);
    }
}

TEST_F(IncomeStatementWindowTest, FailingStatementReachesTheErrorHandlerAndShowsNoReport)
{
    movements();
    // A credit that cancels the expense: its share divides by a total of 0.
    despesa("200", "C", 3002);
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));

    const Shown shown = click(window.B_Visualiza);

    EXPECT_EQ(shown.previews, 0);
    EXPECT_TRUE(shown.messages.isEmpty());
    EXPECT_EQ(m_sqlStates, QStringList{QStringLiteral("22012")}); // division_by_zero
    EXPECT_TRUE(window.Qr_Relatorio().isActive());
    EXPECT_FALSE(window.Qr_DespesaContabil().isActive());
}

TEST_F(IncomeStatementWindowTest, ExportWritesTheFiguresWorkbookAndThePdfOfTheSameRun)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    window.ChkBxQuebrarObjetoCusto->setChecked(true);
    const report::DeviceSettings deviceBefore = window.ppReport().device();
    QTemporaryDir files;
    const QString workbook = files.filePath(QStringLiteral("dre.xlsx"));
    const QString pdf = files.filePath(QStringLiteral("dre"));

    bool previewDuringExport = false;
    const test::ExportOutcome outcome = test::exportThroughDialog(
        [&] { window.B_Exportar->click(); },
        {{QStringLiteral("Excel"), workbook, {QMessageBox::No}},
         {QStringLiteral("PDF"), pdf, {}},
         // The same path again: the question, and No keeps the first file.
         {QStringLiteral("Excel"), workbook, {QMessageBox::No}}},
        [&] {
            // A second run while the dialog is open meets the guard.
            test::ModalWatcher preview([&](QWidget* modal) {
                previewDuringExport = true;
                modal->close();
            });
            window.B_Visualiza->click();
            window.B_Exportar->click();
        });

    ASSERT_TRUE(outcome.dialogShown);
    EXPECT_FALSE(previewDuringExport);
    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(outcome.messages.size(), 3u);
    EXPECT_EQ(outcome.messages[0],
              QStringList{QStringLiteral(".:: Processo Concluído ::.: Exportação concluída! \nDeseja visualizar a planilha?")});
    ASSERT_EQ(outcome.messages[1].size(), 1);
    EXPECT_TRUE(outcome.messages[1][0].endsWith(QStringLiteral("Relatório exportado com sucesso")));
    ASSERT_EQ(outcome.messages[2].size(), 1);
    EXPECT_TRUE(outcome.messages[2][0].endsWith(
        QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?")));
    EXPECT_TRUE(test::fileContents(pdf + QStringLiteral(".pdf")).startsWith("%PDF"));
    // The window's own output settings survive the export.
    EXPECT_EQ(window.ppReport().device().type, deviceBefore.type);
    EXPECT_EQ(window.ppReport().device().showPrintDialog, deviceBefore.showPrintDialog);
    EXPECT_EQ(window.ppReport().device().outputFileName, deviceBefore.outputFileName);

    // The printed totals of the same run, against the workbook's figures
    // as a spreadsheet recalculates them.
    const report::PageModel printed = report::ReportGenerator().generate(window.ppReport());
    using reports::income_statement::test::textOf;
    const std::vector<test::SheetRows> sheets = test::SpreadsheetReader::allSheets(workbook);
    ASSERT_EQ(sheets.size(), 3u);
    const auto cellBeside = [](const test::SheetRows& rows, const QString& caption, int captionColumn,
                               int column) -> QString {
        for (const auto& row : rows)
            if (int(row.size()) > column && row[size_t(captionColumn)].shown == caption)
                return row[size_t(column)].shown;
        return QStringLiteral("<no row %1>").arg(caption);
    };
    const std::pair<const char*, const char*> statement[] = {
        {"Receitas de Vendas", "ppDBText_RECEITAS_VENDAS"},
        {"(+) Estoque Inicial", "ppDBText_ESTOQUE_INICIAL"},
        {"(+) Compras", "ppDBText_COMPRAS"},
        {"(-) Estoque Final", "ppDBText_ESTOQUE_FINAL"},
        {"CMV", "ppDBText_CMV"},
        {"LUCRO BRUTO", "ppDBText_LUCRO_BRUTO"},
        {"LUCRO BRUTO ATUALIZADO", "ppDBText_LUCRO_BRUTO_ATUALIZADO"},
        {"TOTAL DESPESAS", "ppDBText_VALOR_TOTAL"},
        {"LUCRO LIQUIDO", "ppDBText_LUCRO_LIQUIDO"},
        {"% sobre Faturamento", "ppDBText_PERC_SOBRE_FATURAMENTO"},
    };
    for (const auto& [caption, component] : statement)
        EXPECT_EQ(cellBeside(sheets[0], QString::fromUtf8(caption), 1, 3),
                  test::asShownInEnglish(textOf(printed, QLatin1String(component))))
            << caption;
    // By hand: 1000 of sales, CMV 28.33..., the expense of 200.
    EXPECT_EQ(cellBeside(sheets[0], QStringLiteral("LUCRO LIQUIDO"), 1, 3), QStringLiteral("781.67"));

    const char* familyTotals[] = {"ppDBCalc2",  "ppDBCalc3",  "ppDBCalc5",  "ppDBCalc6",
                                  "ppDBCalc20", "ppDBCalc23", "ppDBCalc7",  "ppDBCalc21",
                                  "ppDBCalc24", "ppDBCalc19", "ppDBCalc22", "ppDBCalc25"};
    for (int m = 0; m < 12; ++m)
        EXPECT_EQ(cellBeside(sheets[1], QStringLiteral("TOTAL"), 0, 3 + m),
                  test::asShownInEnglish(textOf(printed, QLatin1String(familyTotals[m]))))
            << familyTotals[m];

    // Broken down by cost object: its code and name, then the account.
    const char* expenseTotals[] = {"ppDBCalcTotalCredito", "ppDBCalc4", "ppDBCalcValor", "ppDBCalcPercentual"};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(cellBeside(sheets[2], QStringLiteral("TOTAL"), 0, 4 + f),
                  test::asShownInEnglish(textOf(printed, QLatin1String(expenseTotals[f]))))
            << expenseTotals[f];
    EXPECT_EQ(cellBeside(sheets[2], QStringLiteral("TOTAL"), 0, 6), QStringLiteral("-200.00"));
    EXPECT_EQ(cellBeside(sheets[2], QStringLiteral("10"), 0, 1), QStringLiteral("LOJA"));

    // The heading as the page frame prints it.
    EXPECT_EQ(cellBeside(sheets[0], QStringLiteral("Empresa:"), 0, 1), QStringLiteral("( 02) EMPRESA 2"));
    EXPECT_EQ(cellBeside(sheets[0], QStringLiteral("Período:"), 0, 1), QStringLiteral("01/01/2026 a 31/01/2026"));
    EXPECT_EQ(cellBeside(sheets[0], QStringLiteral("Usuário:"), 0, 1), hostScalar(QStringLiteral("select session_user")));

    // The guard is free again: the next preview runs.
    const Shown shown = click(window.B_Visualiza);
    EXPECT_EQ(shown.previews, 1);
    EXPECT_EQ(window.ppReport().deviceType(), report::DeviceType::Screen);
}

TEST_F(IncomeStatementWindowTest, ASlowRunShowsItsProgressAndCancelsOnTheServerSilently)
{
    movements();
    // The stock valuation of the movement statement sleeps while switched on.
    const test::SlowFunction slow(*m_testDb, QStringLiteral("zepra_mat.custo_medio"),
                                  QStringLiteral("p_material numeric, p_data date, p_empresa numeric"),
                                  QStringLiteral("numeric"));
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    const int backend = PQbackendPID(m_host);
    const QString jitBefore = hostScalar(QStringLiteral("show jit"));

    struct Caso {
        const char* nome;
        bool comparative; // "&Comparativo" over three months, else "&Visualiza" over January
        test::CancelBy cancelBy;
        bool hostInTransaction; // the run then works inside a savepoint
        const char* step;
    };
    const Caso casos[] = {
        {"Cancelar", false, test::CancelBy::Button, false, "Movimentos por família e grupo"},
        {"Esc", false, test::CancelBy::Escape, false, "Movimentos por família e grupo"},
        {"Cancelar inside the host's transaction", false, test::CancelBy::Button, true,
         "Movimentos por família e grupo"},
        {"Cancelar on the comparative", true, test::CancelBy::Button, false,
         "jan/2026 (1 de 3): Movimentos por família e grupo"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        typePeriod(window, QStringLiteral("01012026"),
                   caso.comparative ? QStringLiteral("31032026") : QStringLiteral("31012026"));
        QAbstractButton* start = caso.comparative ? static_cast<QAbstractButton*>(window.B_Comparativo)
                                                  : window.B_Visualiza;
        if (caso.hostInTransaction)
            test::execOn(m_host, QStringLiteral("begin; create temporary table host_work (n int)"));
        slow.setSlow(true);

        const test::RunInFlight seen = test::cancelInFlight(
            window, *start, *m_testDb, backend, caso.cancelBy,
            caso.hostInTransaction ? QStringLiteral("idle in transaction") : QStringLiteral("idle"),
            [&] {
                // Clicks on the window's buttons meet the guard: no second
                // statement is sent on the busy connection (that would fail
                // and reach the error handler), and nothing opens.
                for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                         window.B_Visualiza, window.B_Imprime, window.B_Exportar, window.B_Comparativo})
                    button->click();
            });

        ASSERT_TRUE(seen.progressShown);
        EXPECT_GE(seen.shownAfterMs, 500);
        EXPECT_EQ(seen.reportName, caso.comparative ? QStringLiteral("Demonstrativo do Resultado - Comparativo Mensal")
                                                    : QStringLiteral("Demonstrativo do Resultado do Exercício"));
        EXPECT_EQ(seen.step, QString::fromUtf8(caso.step));
        EXPECT_TRUE(seen.backendActive);
        // The window's own timer and the repaints it asked for went on while
        // the statement ran, before the dialog showed: a frozen window sees
        // none. How many depends on how busy the machine is.
        EXPECT_GE(seen.ticksBeforeProgress, 3);
        EXPECT_GE(seen.repaintsBeforeProgress, 2);
        EXPECT_TRUE(seen.clockAdvanced);
        EXPECT_TRUE(seen.cancelDisabledAfterCancel);
        EXPECT_TRUE(seen.cancelledOnServer) << "the statement still runs on the server";
        EXPECT_TRUE(seen.otherWindows.isEmpty()) << seen.otherWindows.join(QLatin1Char(',')).toStdString();
        EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        // The session as it was: the host's transaction still usable, the
        // report's settings gone.
        if (caso.hostInTransaction) {
            EXPECT_EQ(PQtransactionStatus(m_host), PQTRANS_INTRANS);
            EXPECT_EQ(hostScalar(QStringLiteral("select count(*) from host_work")), QStringLiteral("0"));
            test::execOn(m_host, QStringLiteral("commit"));
        }
        EXPECT_EQ(PQtransactionStatus(m_host), PQTRANS_IDLE);
        EXPECT_EQ(hostScalar(QStringLiteral("show jit")), jitBefore);

        // The next click runs normally.
        slow.setSlow(false);
        const Shown shown = click(start);
        EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(shown.preview);
        EXPECT_TRUE(
            reports::income_statement::test::textsOf(*shown.preview, caso.comparative ? QStringLiteral("ppDBTextVT")
                                                                              : QStringLiteral("ppDBText_LUCRO_LIQUIDO"))
                .contains(QStringLiteral("781,67")));
    }
}

// The window's own button follows the interface language, like the
// toolbar it sits on.
TEST_F(IncomeStatementWindowTest, TheComparativeButtonFollowsTheInterfaceLanguage)
{
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    struct Caso {
        int language;
        const char* caption;
        const char* hint;         // offered
        const char* waitingHint;  // not offered: what it needs
    };
    const Caso casos[] = {
        {lang::LanguageDispatcher::English, "&Comparative",
         "The months of the period side by side (2 to 12 whole months)",
         "Enter a period of 2 to 12 whole months, from the first day of one month to the last day of another, to "
         "compare the months side by side"},
        {lang::LanguageDispatcher::Spanish, "&Comparativo",
         "Los meses del período lado a lado (de 2 a 12 meses enteros)",
         "Informe un período de 2 a 12 meses enteros, del primer día de un mes al último día de otro, para comparar "
         "los meses lado a lado"},
        {lang::LanguageDispatcher::Portuguese, "&Comparativo",
         "Os meses do período lado a lado (de 2 a 12 meses inteiros)",
         "Informe um período de 2 a 12 meses inteiros, do primeiro dia de um mês ao último dia de outro, para "
         "comparar os meses lado a lado"},
    };
    lang::LanguageDispatcher dispatcher;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.language);
        dispatcher.setActiveLanguage(caso.language);
        typePeriod(window, QStringLiteral("01012026"), QStringLiteral("28022026"));
        EXPECT_EQ(window.B_Comparativo->text(), QString::fromUtf8(caso.caption));
        EXPECT_EQ(window.B_Comparativo->hint(), QString::fromUtf8(caso.hint));
        typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
        EXPECT_EQ(window.B_Comparativo->hint(), QString::fromUtf8(caso.waitingHint));
    }
}

TEST_F(IncomeStatementWindowTest, ADisabledComparativeLooksDisabledAndSaysWhatItNeeds)
{
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    forms::SpeedButton& button = *window.B_Comparativo;
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("28022026"));
    ASSERT_TRUE(button.isEnabled());
    const QImage offered = button.grab().toImage();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    ASSERT_FALSE(button.isEnabled());
    const QImage waiting = button.grab().toImage();

    // Drawn in the style's disabled colour, not in the toolbar's navy.
    EXPECT_NE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), widgets::kNavy);
    EXPECT_NE(offered, waiting) << "the disabled button is drawn like the enabled one";
    const auto navyPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == widgets::kNavy;
        return count;
    };
    EXPECT_GT(navyPixels(offered), 0);
    EXPECT_EQ(navyPixels(waiting), 0);

    // Pointing at it shows what it needs, disabled as it is.
    const QPoint centre = button.rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, button.mapToGlobal(centre));
    QCoreApplication::sendEvent(&button, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, test::kPatienceMs));
    EXPECT_EQ(QToolTip::text(), button.toolTip());
    EXPECT_TRUE(button.toolTip().contains(QStringLiteral("2 a 12 meses inteiros"))) << button.toolTip().toStdString();
    QToolTip::hideText();
}

TEST_F(IncomeStatementWindowTest, ComparativeIsOfferedForTwoToTwelveWholeMonths)
{
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    EXPECT_TRUE(window.B_Comparativo->isVisible());
    EXPECT_EQ(window.B_Comparativo->text(), QStringLiteral("&Comparativo"));
    EXPECT_FALSE(window.B_Comparativo->isEnabled()) << "no period yet";
    struct Caso {
        const char* from;
        const char* to;
        bool offered;
    };
    const Caso casos[] = {
        {"01012026", "31012026", false}, // one month
        {"01012026", "28022026", true},  // two, February's last day
        {"01012026", "27022026", false}, // the day before
        {"02012026", "31032026", false}, // the day after the first
        {"01012026", "31122026", true},  // twelve
        {"01012026", "31012027", false}, // thirteen
        {"01122025", "31012026", true},  // across the year
        {"01032026", "31012026", false}, // backwards
        {"0101", "31032026", false},     // incomplete
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.from) + " " + caso.to);
        typePeriod(window, QLatin1String(caso.from), QLatin1String(caso.to));
        EXPECT_EQ(window.B_Comparativo->isEnabled(), caso.offered);
    }
}

TEST_F(IncomeStatementWindowTest, ComparativePreviewsTheMonthsOfThePeriodSideBySide)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31032026"));
    ASSERT_TRUE(window.B_Comparativo->isEnabled());

    const Shown shown = click(window.B_Comparativo);

    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(shown.messages.isEmpty()) << shown.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(shown.previews, 1);
    ASSERT_TRUE(shown.preview);
    const report::PageModel& model = *shown.preview;
    using reports::income_statement::test::textsOf;
    // The figure printed on the line's row in the given column.
    const auto row = [&](const char* field, const char* line) -> QString {
        for (const report::Page& page : model.pages)
            for (const report::DrawItem* caption : page.findAll(QStringLiteral("ppDBTextLinha")))
                if (caption->text() == QString::fromUtf8(line))
                    for (const report::DrawItem* value : page.findAll(QLatin1String(field)))
                        if (qAbs(value->bounds().top() - caption->bounds().top()) < 0.01)
                            return value->text();
        return QStringLiteral("<none>");
    };
    // By hand, as the single month's report: January's sales of 1000, its
    // opening stock 10 x 2.50 and closing 12 x 2.50, purchases 100 x
    // 300/900, the other revenue of 10 and the expense of 200; February and
    // March move nothing. The total's stock lines are January's opening and
    // March's closing stock.
    const struct {
        const char* line;
        const char* jan;
        const char* fev;
        const char* mar;
        const char* total;
    } expected[] = {
        {"Receitas de Vendas", "1.000,00", "0,00", "0,00", "1.000,00"},
        {"Estoque Inicial", "25,00", "30,00", "30,00", "25,00"},
        {"Compras", "33,33", "0,00", "0,00", "33,33"},
        {"Estoque Final", "30,00", "30,00", "30,00", "30,00"},
        {"LUCRO LIQUIDO", "781,67", "0,00", "0,00", "781,67"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(row("ppDBTextV1", e.line), QString::fromUtf8(e.jan));
        EXPECT_EQ(row("ppDBTextV2", e.line), QString::fromUtf8(e.fev));
        EXPECT_EQ(row("ppDBTextV3", e.line), QString::fromUtf8(e.mar));
        EXPECT_EQ(row("ppDBTextVT", e.line), QString::fromUtf8(e.total));
    }
    EXPECT_TRUE(textsOf(model, QStringLiteral("ppDBTextV4")).isEmpty()) << "three months only";
    EXPECT_EQ(reports::income_statement::test::textOf(model, QStringLiteral("ppDataBase")),
              QStringLiteral("01/01/2026 a 31/03/2026"));

    // The guard is free again: the single report runs next.
    EXPECT_EQ(click(window.B_Visualiza).previews, 1);
}

TEST_F(IncomeStatementWindowTest, ExportOfAPeriodWithoutMovementsShowsTheMessageAndNoDialog)
{
    despesa("200");
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));

    const Shown shown = click(window.B_Exportar);

    EXPECT_EQ(shown.messages, QStringList{QStringLiteral("Atenção! Não há dados para a Impressão do Relatório para "
                                                         "os parâmetros informados!.")});
    EXPECT_TRUE(m_errors.isEmpty()) << "the stop is silent";
}

} // namespace

TEST_F(IncomeStatementWindowTest, KeysTypedWhileTheReportIsPreparedDoNotReachThePreview)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));

    // Alt+I, the preview's print shortcut, typed while the chain runs: the
    // click below runs the whole chain before the event loop turns again, so
    // the keys wait in the queue for as long as the run lasts, as keys typed
    // during a long run do. Neither the preview nor the window's own
    // "&Imprime" may act on them.
    QStringList opened;
    int previews = 0;
    test::ModalWatcher watcher([&](QWidget* modal) {
        opened << QString::fromLatin1(modal->metaObject()->className());
        if (auto* preview = qobject_cast<forms::TF_Preview*>(modal)) {
            ++previews;
            EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->executed(); }, test::kPatienceMs));
            // Whatever is still queued has its turn now; a shortcut it met
            // holds its button down until the click, after a short animation.
            QCoreApplication::sendPostedEvents();
            EXPECT_TRUE(QTest::qWaitFor(
                [preview] {
                    const auto buttons = preview->findChildren<QAbstractButton*>();
                    return std::none_of(buttons.begin(), buttons.end(),
                                        [](const QAbstractButton* b) { return b->isDown(); });
                },
                test::kPatienceMs));
        }
        modal->close();
    });
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window.focusWidget() ? window.focusWidget() : &window,
                                    new QKeyEvent(type, Qt::Key_I, Qt::AltModifier, QStringLiteral("i")));
    window.B_Visualiza->click();

    EXPECT_EQ(previews, 1);
    EXPECT_EQ(opened, QStringList{QStringLiteral("zepra::forms::TF_Preview")})
        << "the keys acted on the preview";
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
}

namespace {

// What a document list showed: its rows as on screen, its total, and the
// rows of the workbook it exported, read back by a spreadsheet program.
struct ListSeen {
    QString caption;
    std::vector<QStringList> rows;
    QString total;
    test::SheetRows sheet;
};

ListSeen readList(forms::DocumentListDialog& list, const QString& workbook)
{
    ListSeen seen;
    seen.caption = list.model().list().caption;
    // Ordered by date, as a click on the heading orders it; the export
    // follows the order on screen.
    const int dateSection = list.table()->horizontalHeader()->sectionViewportPosition(
        forms::DocumentListModel::Date);
    QTest::mouseClick(list.table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(dateSection + 5, 5));
    const QAbstractItemModel* model = list.table()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        seen.rows.push_back(cells);
    }
    seen.total = list.totalLabel()->text();
    if (!workbook.isEmpty()) {
        // "Exportar..." asks for the file in the application's own dialog;
        // what it writes there is what exportTo writes, read back here.
        // (Qt's dialog takes a typed name only once it has listed its
        // folder, which on a loaded machine may not happen in time, so the
        // test leaves the dialog by its cancel.)
        bool asked = false;
        test::whenModal<QFileDialog>(
            [&asked](QFileDialog* ask) {
                asked = ask->acceptMode() == QFileDialog::AcceptSave;
                ask->reject();
            },
            std::chrono::seconds(60));
        list.exportButton()->click();
        EXPECT_TRUE(asked) << "no save dialog";
        list.exportTo(workbook);
        if (QFileInfo::exists(workbook))
            seen.sheet = test::SpreadsheetReader::firstSheet(workbook);
        else
            ADD_FAILURE() << "no workbook written";
    }
    list.close();
    return seen;
}

} // namespace

// A double-click on "Baixas de Títulos (Receber)" in the preview opens the
// write-offs of the period behind it (those of the first and the last day,
// not of the days around it); the list adds up to the figure and exports
// the same rows. A click selects the figure and Enter opens it too.
TEST_F(IncomeStatementWindowTest, AFigureOfThePreviewOpensIntoItsDocuments)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    movements();
    const int titulo = m_erp->tituloReceber({.empresa = 2, .emissao = QDate(2020, 6, 1), .valor = "500", .empenho = 1101});
    m_erp->recebimentoFatura({.titulo = titulo, .tipoBaixa = "C", .data = QDate(2025, 12, 31), .valorBruto = "1"});
    m_erp->recebimentoFatura({.titulo = titulo, .tipoBaixa = "C", .data = jan(1), .valorBruto = "100.25"});
    m_erp->recebimentoFatura({.titulo = titulo, .tipoBaixa = "C", .data = jan(31), .valorBruto = "23.40"});
    m_erp->recebimentoFatura({.titulo = titulo, .tipoBaixa = "C", .data = QDate(2026, 2, 1), .valorBruto = "4"});
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    QTemporaryDir dir;
    const QString workbook = dir.filePath(QStringLiteral("baixas.xlsx"));

    QString printed;
    QString hint;
    bool pointingHand = false;
    std::vector<ListSeen> lists;
    test::ModalWatcher watcher([&](QWidget* modal) {
        forms::TF_Preview* preview = test::pagedPreview(modal);
        if (!preview)
            return;
        report::ReportViewer* viewer = preview->viewer();
        const report::DrawItem* figure =
            viewer->pages().pages.front().find(QStringLiteral("ppDBText_BAIXA_CANCELAMENTO"));
        ASSERT_TRUE(figure && figure->drill);
        printed = figure->text();
        hint = preview->hintLabel()->isVisible() ? preview->hintLabel()->text() : QString();
        test::DocumentListWatcher listWatcher([&](forms::DocumentListDialog& list) {
            lists.push_back(readList(list, lists.empty() ? workbook : QString()));
        });
        const QPoint at = test::onScreen(*viewer, *figure);
        QTest::mouseMove(viewer->viewport(), at);
        pointingHand = viewer->viewport()->cursor().shape() == Qt::PointingHandCursor;
        QTest::mouseDClick(viewer->viewport(), Qt::LeftButton, {}, at);
        // Selected by a click, opened by Enter in the page box.
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_EQ(viewer->selectedFigure(), nullptr);
        QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(viewer->selectedFigure(), figure);
        QTest::keyClick(preview->pageBox(), Qt::Key_Return);
        preview->close();
    }, test::exceptRunProgress());
    window.B_Visualiza->click();

    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(printed, QStringLiteral("123,65")); // 100.25 + 23.40
    EXPECT_TRUE(pointingHand);
    EXPECT_EQ(hint, report::ReportViewer::figureHint());
    ASSERT_EQ(lists.size(), 2u) << "the double-click and Enter each open the list";
    const ListSeen& seen = lists.front();
    EXPECT_EQ(seen.caption, QStringLiteral("Baixas de Títulos (Receber)"));
    const std::vector<QStringList> expected = {
        {"BAIXA TITULO RECEBER", QStringLiteral("TR%1").arg(titulo), "01/01/2026", "2", "CLIENTE 1", "100,25"},
        {"BAIXA TITULO RECEBER", QStringLiteral("TR%1").arg(titulo), "31/01/2026", "2", "CLIENTE 1", "23,40"},
    };
    EXPECT_EQ(seen.rows, expected);
    EXPECT_TRUE(seen.total.endsWith(QStringLiteral("Total: ") + printed)) << seen.total.toStdString();
    EXPECT_EQ(lists.back().rows, expected);

    // The workbook: the same rows under the heading, then the total.
    std::vector<QStringList> sheetRows;
    for (const auto& row : seen.sheet) {
        if (row.size() >= 6 && row[0].shown == QLatin1String("BAIXA TITULO RECEBER")) {
            QStringList cells;
            for (size_t c = 0; c < 6; ++c)
                cells << row[c].shown;
            sheetRows.push_back(cells);
            // The date and the company are a date and a number a spreadsheet
            // sorts and filters as such, not texts.
            EXPECT_FALSE(row[2].text) << "date stored as text: " << row[2].shown.toStdString();
            EXPECT_FALSE(row[3].text) << "company stored as text: " << row[3].shown.toStdString();
        }
    }
    std::vector<QStringList> expectedInSheet = expected;
    for (QStringList& row : expectedInSheet)
        row[5] = test::asShownInEnglish(row[5]);
    EXPECT_EQ(sheetRows, expectedInSheet);
    const auto totalRow = std::find_if(seen.sheet.begin(), seen.sheet.end(), [](const auto& row) {
        return row.size() >= 6 && row[4].shown == QLatin1String("TOTAL");
    });
    ASSERT_NE(totalRow, seen.sheet.end());
    EXPECT_EQ((*totalRow)[5].shown, QStringLiteral("123.65"));
}

// "Empresas" is offered to a user who may see two companies or more, and
// disabled, saying why, for one who may see only one.
TEST_F(IncomeStatementWindowTest, CompaniesAreOfferedFromTwoVisibleCompaniesOn)
{
    TF_RDemonstrativoResultadoExercicio& several = shownWindow();
    EXPECT_TRUE(several.B_Empresas->isVisible());
    EXPECT_EQ(several.B_Empresas->text(), QStringLiteral("&Empresas"));
    EXPECT_TRUE(several.B_Empresas->isEnabled()) << "the user may see 1, 2 and 101";

    m_testDb->exec(QStringLiteral("delete from zepra.usuario_empresa where codigo_empresa <> 2"));
    m_window.reset();
    TF_RDemonstrativoResultadoExercicio& one = shownWindow();
    EXPECT_EQ(one.cbxEmpresa->count(), 1);
    EXPECT_FALSE(one.B_Empresas->isEnabled()) << "the user may see company 2 only";
    EXPECT_TRUE(one.B_Empresas->toolTip().contains(QStringLiteral("duas empresas"))) << one.B_Empresas->toolTip().toStdString();
}

// "Empresas" previews the companies the user may see over the typed period,
// a column each and their sum, and a company's figure opens into that
// company's documents, which add up to it.
TEST_F(IncomeStatementWindowTest, CompaniesPreviewSideBySideAndAFigureOpensIntoItsCompanysDocuments)
{
    movements();
    TF_RDemonstrativoResultadoExercicio& window = shownWindow();
    typePeriod(window, QStringLiteral("01012026"), QStringLiteral("31012026"));
    ASSERT_TRUE(window.B_Empresas->isEnabled());

    std::optional<report::PageModel> pages;
    std::vector<ListSeen> lists;
    test::ModalWatcher watcher([&](QWidget* modal) {
        forms::TF_Preview* preview = test::pagedPreview(modal);
        if (!preview)
            return;
        report::ReportViewer* viewer = preview->viewer();
        pages = viewer->pages();
        // Company 2's sales: the second column on the sales' row.
        const report::Page& page = pages->pages.front();
        const report::DrawItem* sales = nullptr;
        for (const report::DrawItem* caption : page.findAll(QStringLiteral("ppDBTextLinha")))
            if (caption->text() == QStringLiteral("Receitas de Vendas"))
                for (const report::DrawItem* value : page.findAll(QStringLiteral("ppDBTextV2")))
                    if (qAbs(value->bounds().top() - caption->bounds().top()) < 0.01)
                        sales = value;
        ASSERT_TRUE(sales && sales->drill);
        test::DocumentListWatcher listWatcher(
            [&](forms::DocumentListDialog& list) { lists.push_back(readList(list, QString())); });
        test::doubleClick(*viewer, *sales);
        preview->close();
    }, test::exceptRunProgress());
    window.B_Empresas->click();

    ASSERT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(pages);
    using reports::income_statement::test::textsOf;
    EXPECT_EQ(textsOf(*pages, QStringLiteral("ppLabelMes1")), QStringList{QStringLiteral("Empresa 1")});
    EXPECT_EQ(textsOf(*pages, QStringLiteral("ppLabelMes2")), QStringList{QStringLiteral("Empresa 2")});
    EXPECT_EQ(textsOf(*pages, QStringLiteral("ppLabelMes3")), QStringList{QStringLiteral("Empresa 101")});
    EXPECT_TRUE(textsOf(*pages, QStringLiteral("ppDBTextV4")).isEmpty()) << "the three companies the user may see";
    // Company 2 sold 1000 in January, the others nothing: the total is 1000.
    const auto row = [&](const char* field, const char* line) -> QString {
        for (const report::Page& page : pages->pages)
            for (const report::DrawItem* caption : page.findAll(QStringLiteral("ppDBTextLinha")))
                if (caption->text() == QString::fromUtf8(line))
                    for (const report::DrawItem* value : page.findAll(QLatin1String(field)))
                        if (qAbs(value->bounds().top() - caption->bounds().top()) < 0.01)
                            return value->text();
        return QStringLiteral("<none>");
    };
    EXPECT_EQ(row("ppDBTextV2", "Receitas de Vendas"), QStringLiteral("1.000,00"));
    EXPECT_EQ(row("ppDBTextVT", "Receitas de Vendas"), QStringLiteral("1.000,00"));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.front().caption, QStringLiteral("Receitas de Vendas"));
    EXPECT_FALSE(lists.front().rows.empty());
    EXPECT_TRUE(lists.front().total.endsWith(QStringLiteral("Total: 1.000,00"))) << lists.front().total.toStdString();
}
