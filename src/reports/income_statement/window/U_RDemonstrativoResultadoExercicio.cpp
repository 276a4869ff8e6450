/*
 * The income statement's parameter window: it keeps a company, a period and two options, and runs
 * the statement on them. Preview, print and export go through prepareReport, which runs the chain
 * under the run dialog and sets the report's options, and only then does the printer, preview or
 * export dialog open. The comparison buttons build a months or companies request and hand a runner
 * to previewComparison, which previews the result and lets each figure open into its documents.
 * Q_Empresa's current row follows the combo box through followCompanyChoice, and empresaListada
 * and the page frame read that row. A request that cannot run ends, after its message, in
 * app::SilentAbort.
 */
#include "U_RDemonstrativoResultadoExercicio.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "forms/drill/DocumentListDialog.h"
#include "forms/preview/U_Preview.h"
#include "forms/run/ReportRun.h"
#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/comparative/ComparativeStatement.h"
#include "platform/app/Application.h"
#include "platform/figures/FigureWriters.h"
#include "reports/income_statement/drill/IncomeStatementDocuments.h"
#include "reports/income_statement/export/IncomeStatementResult.h"
#include "reports/income_statement/export/IncomeStatementFigures.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/PendingInput.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/QueryTableModel.h"
#include "platform/widgets/WaitCursor.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QScopedPointer>

namespace zepra::reports::income_statement {

// QPointer turns null by itself once the window is destroyed, so holders of this pointer can test
// it before use.
QPointer<TF_RDemonstrativoResultadoExercicio> F_RDemonstrativoResultadoExercicio;

// m_chain is declared before m_relatorio, so the chain exists when the report is bound to it; the
// logo is read through a lambda each time the report asks for it, not once here.
TF_RDemonstrativoResultadoExercicio::TF_RDemonstrativoResultadoExercicio(QWidget* parent)
    : TF_Print_Form5(parent)
    , Label1(new widgets::CaptionLabel(QStringLiteral("Label1"), {},
                                       QRect(122, 77, 41, 13), this))
    , cbxEmpresa(new widgets::LookupComboBox(this))
    , Label7(new widgets::CaptionLabel(QStringLiteral("Label7"), {},
                                       QRect(125, 101, 38, 13), this))
    , Edt_DataInicial(new widgets::DateEdit(this))
    , Edt_DataFinal(new widgets::DateEdit(this))
    , ChkBxQuebrarObjetoCusto(new QCheckBox(this))
    , B_Comparativo(Panel_ToolBar->insertButton(QStringLiteral("B_Comparativo"), {}, {}, B_Sair))
    , B_Empresas(Panel_ToolBar->insertButton(QStringLiteral("B_Empresas"), {}, {}, B_Sair))
    , ChkBxAnaliseHorizontal(new QCheckBox(this))
    , DS_Empresa(new widgets::QueryTableModel(this))
    , m_relatorio(m_chain, [] { return data::LogotipoEmpresa(); })
{
    setObjectName(QStringLiteral("F_RDemonstrativoResultadoExercicio"));
    setFixedSize(622, 198);

    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    // Only prepares the query; FormShow opens it and loads it into DS_Empresa.
    data::prepareCompanyList(Q_Empresa);

    cbxEmpresa->setObjectName(QStringLiteral("cbxEmpresa"));
    cbxEmpresa->setGeometry(168, 71, 356, 21);
    cbxEmpresa->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // The box shows RAZAO_SOCIAL and stands for CODIGO_EMPRESA, which request() reads back as a
    // double.
    cbxEmpresa->setListSource(DS_Empresa, QStringLiteral("CODIGO_EMPRESA"),
                              QStringLiteral("RAZAO_SOCIAL"));
    // Each change of the chosen row moves Q_Empresa to that row, so the header and empresaListada
    // print the company the box shows.
    connect(cbxEmpresa, &QComboBox::currentIndexChanged, this,
            &TF_RDemonstrativoResultadoExercicio::followCompanyChoice);

    Edt_DataInicial->setObjectName(QStringLiteral("Edt_DataInicial"));
    Edt_DataInicial->setGeometry(168, 98, 122, 21);
    Edt_DataFinal->setObjectName(QStringLiteral("Edt_DataFinal"));
    Edt_DataFinal->setGeometry(296, 98, 122, 21);

    ChkBxQuebrarObjetoCusto->setObjectName(QStringLiteral("ChkBxQuebrarObjetoCusto"));
    ChkBxQuebrarObjetoCusto->setGeometry(168, 138, 217, 17);
    ChkBxQuebrarObjetoCusto->setChecked(false);
    ChkBxAnaliseHorizontal->setObjectName(QStringLiteral("ChkBxAnaliseHorizontal"));
    ChkBxAnaliseHorizontal->setGeometry(168, 160, 260, 17);
    ChkBxAnaliseHorizontal->setChecked(false);

    setTabOrder(cbxEmpresa, Edt_DataInicial);
    setTabOrder(Edt_DataInicial, Edt_DataFinal);
    setTabOrder(Edt_DataFinal, ChkBxQuebrarObjetoCusto);
    setTabOrder(ChkBxQuebrarObjetoCusto, ChkBxAnaliseHorizontal);

    // One handler serves both buttons; the guard of the base is put in front
    // of it when the window is created.
    bindClick(B_Imprime, &TF_Print_Form5::B_VisualizaClick);
    B_Exportar->setVisible(true);
    bindClick(B_Comparativo, &TF_RDemonstrativoResultadoExercicio::B_ComparativoClick);
    guardAlso(B_Comparativo);
    bindClick(B_Empresas, &TF_RDemonstrativoResultadoExercicio::B_EmpresasClick);
    guardAlso(B_Empresas);
    // The dates are watched as they are typed, so the comparison button's state follows the
    // period; the handler runs under app::guarded.
    for (QLineEdit* box : {static_cast<QLineEdit*>(Edt_DataInicial), static_cast<QLineEdit*>(Edt_DataFinal)})
        connect(box, &QLineEdit::textChanged, this, app::guarded([this] { offerComparative(); }));
    // Q_Empresa is not open yet here, so offerCompanies leaves B_Empresas disabled until FormShow
    // opens the list.
    offerComparative();
    offerCompanies();
    retranslateUi();

    // The page frame is filled on every generation of the report, so it reflects the boxes as they
    // read at print time.
    ppReport().setBeforePrint([this](report::Report&) { ppReportBeforePrint(); });
}

TF_RDemonstrativoResultadoExercicio::~TF_RDemonstrativoResultadoExercicio() = default;

void TF_RDemonstrativoResultadoExercicio::retranslateUi()
{
    setWindowTitle(tr("Demonstrativo do Resultado do Exercício"));
    Label1->setCaption(tr("Empresa"));
    Label7->setCaption(tr("Período"));
    ChkBxQuebrarObjetoCusto->setText(tr("Quebrar por Objeto de Custo"));
    B_Comparativo->setText(tr("&Comparativo"));
    B_Empresas->setText(tr("&Empresas"));
    ChkBxAnaliseHorizontal->setText(tr("Análise horizontal no comparativo"));
    ChkBxAnaliseHorizontal->setToolTip(tr("No comparativo mensal, a variação de cada linha sobre o mês anterior (AH%)"));
    // The hint depends on whether the button is enabled, so it is chosen again in the new language
    // rather than set once.
    hintComparative();
    offerCompanies();
}

void TF_RDemonstrativoResultadoExercicio::hintComparative()
{
    // A disabled button takes no click, so its hint says what it waits for.
    B_Comparativo->setHint(B_Comparativo->isEnabled()
                               ? tr("Os meses do período lado a lado (de 2 a 12 meses inteiros)")
                               : tr("Informe um período de 2 a 12 meses inteiros, do primeiro dia de um mês "
                                    "ao último dia de outro, para comparar os meses lado a lado"));
}

void TF_RDemonstrativoResultadoExercicio::changeEvent(QEvent* event)
{
    // The base handles the event first; only a language change redraws the captions and hints.
    TF_Print_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_RDemonstrativoResultadoExercicio::offerComparative()
{
    // Disabled rather than hidden: the toolbar keeps its shape while the
    // period is typed, and the hint tells what the button needs.
    B_Comparativo->setEnabled(
        comparative::MonthRange::ofWholeMonths(Edt_DataInicial->date(), Edt_DataFinal->date()).has_value());
    hintComparative();
}

void TF_RDemonstrativoResultadoExercicio::offerCompanies()
{
    // Side by side only from two companies on; disabled rather than hidden,
    // as "&Comparativo" is.
    const bool several = Q_Empresa.isActive() && Q_Empresa.recordCount() >= comparative::CompaniesRequest::kFewest;
    B_Empresas->setEnabled(several);
    B_Empresas->setHint(several ? tr("As empresas que você pode ver lado a lado no período, com o total")
                                : tr("Disponível para quem pode ver duas empresas ou mais"));
}

void TF_RDemonstrativoResultadoExercicio::FormShow()
{
    TF_Print_Form5::FormShow();
    // The list is opened and loaded only on the first show; later shows keep it and only choose
    // the session's company again.
    if (!Q_Empresa.isActive()) {
        Q_Empresa.open();
        DS_Empresa->load(Q_Empresa);
    }
    // When this changes the box's row, currentIndexChanged moves Q_Empresa along through
    // followCompanyChoice.
    cbxEmpresa->setKeyValue(data::EmpresaAtual());
    offerCompanies();
}

void TF_RDemonstrativoResultadoExercicio::followCompanyChoice(int row)
{
    // The report's header prints the company of the list's current row.
    app::guard([&] {
        // A row of -1 (nothing chosen) or past the list's end leaves Q_Empresa where it is.
        if (row >= 0 && Q_Empresa.isActive() && row < Q_Empresa.recordCount())
            Q_Empresa.setRecNo(row);
    });
}

IncomeStatementRequest TF_RDemonstrativoResultadoExercicio::request() const
{
    IncomeStatementRequest request;
    bool ok = false;
    const double codigo = cbxEmpresa->keyValue().toDouble(&ok);
    // With no row chosen the key is invalid, so the conversion fails and codigoEmpresa keeps its
    // default for validateRequest to judge.
    if (ok)
        request.codigoEmpresa = codigo;
    request.dataInicial = Edt_DataInicial->date();
    request.dataFinal = Edt_DataFinal->date();
    request.quebrarObjetoCusto = ChkBxQuebrarObjetoCusto->isChecked();
    return request;
}

void TF_RDemonstrativoResultadoExercicio::runChain()
{
    IncomeStatementChain::Outcome outcome{};
    try {
        const IncomeStatementRequest asked = request();
        // Validation comes before the run dialog, so a request that cannot run never starts a run.
        validateRequest(asked);
        forms::ReportRun::execute(this, windowTitle(), [&](const db::StepObserver& step) {
            // Stop makes a period without movements come back as NoData, which is reported below
            // instead of printing an empty report.
            outcome = m_chain.run(asked, IncomeStatementChain::WithoutMovements::Stop, step);
        });
    } catch (const InvalidIncomeStatementRequest& e) {
        using Reason = InvalidIncomeStatementRequest::Reason;
        widgets::messageDlg(e.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        // The focus goes to the box at fault: NoCompany to the company, InvalidStartDate to the
        // start date, any other reason to the end date.
        QWidget* culprit = e.reason() == Reason::NoCompany ? static_cast<QWidget*>(cbxEmpresa)
                           : e.reason() == Reason::InvalidStartDate ? Edt_DataInicial
                                                                    : Edt_DataFinal;
        culprit->setFocus();
        // The user has already been told, so the abort ends the click with no further message.
        throw app::SilentAbort();
    }
    if (outcome == IncomeStatementChain::Outcome::NoData) {
        widgets::messageDlg(IncomeStatementChain::noDataMessage(),
                            widgets::MessageType::Information, QMessageBox::Ok, this);
        throw app::SilentAbort();
    }
}

void TF_RDemonstrativoResultadoExercicio::prepareReport()
{
    runChain();
    // Applied after the run, so the report's options match the statements it now reads.
    m_relatorio.applyOptions(ChkBxQuebrarObjetoCusto->isChecked());
    // What the user typed during the run is not meant for the preview, the
    // print dialog or the export dialog that opens now.
    widgets::discardPendingInput();
}

void TF_RDemonstrativoResultadoExercicio::B_ExportarClick(QObject* Sender)
{
    TF_Print_Form5::B_ExportarClick(Sender);
    // The base's handler runs first; if prepareReport aborts, the export dialog never opens.
    prepareReport();
    // The figures of this run, with the parameters as they were when it ran,
    // as the command line writes them.
    exportar_relatorio(ppReport(), [this, ran = request(), empresa = empresaListada()] {
        IncomeStatementResult result(m_chain, ran);
        return figures::figureWorkbook(result.heading({empresa, data::UsuarioBanco(), QDateTime::currentDateTime()}),
                                       result.figureTables());
    });
}

void TF_RDemonstrativoResultadoExercicio::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    prepareReport();

    report::Report& relatorio = ppReport();
    // One handler serves both buttons; only B_Imprime goes to the printer, and any other sender
    // previews.
    if (Sender == B_Imprime) {
        relatorio.device().allowPrintToFile = true;
        relatorio.setDeviceType(report::DeviceType::Printer);
        report::printReport(relatorio, report::PrintJob{this, 0});
        return;
    }
    relatorio.setDeviceType(report::DeviceType::Screen);
    // Released (deferred) however the preview ends.
    const QScopedPointer<forms::TF_Preview, QScopedPointerDeleteLater> preview(
        new forms::TF_Preview(this));
    // The documents behind a figure, with the parameters of the run on
    // display, whatever the boxes say by then.
    preview->setFigureOpener(
        [ran = request(), titulo = windowTitle(), empresa = empresaListada(),
         periodo = periodText(Edt_DataInicial->displayText(), Edt_DataFinal->displayText())](
            QWidget* parent, const report::DrillKey& key) {
            openDocuments(parent, titulo, ran, key,
                          incomeStatementHeading(empresa, periodo, data::UsuarioBanco(),
                                                 QDateTime::currentDateTime(), {}));
        });
    preview->Execute(relatorio);
}

void TF_RDemonstrativoResultadoExercicio::B_ComparativoClick(QObject*)
{
    using namespace comparative;
    const IncomeStatementRequest asked = request();
    // Computed again from the current request rather than trusted from the button's enabled state.
    const std::optional<MonthRange> months = MonthRange::ofWholeMonths(asked.dataInicial, asked.dataFinal);
    if (!months) // typed over since the button was enabled
        return;
    try {
        validateRequest(asked);
    } catch (const InvalidIncomeStatementRequest& e) {
        widgets::messageDlg(e.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        throw app::SilentAbort();
    }
    // Vertical analysis is always on; the horizontal analysis (AH%) is offered only for the
    // months, and only when its box is checked.
    previewComparison(
        ComparativeReport::title(ColumnKind::Months), empresaListada(),
        [&](const db::StepObserver& step) { return ComparativeRunner().run({asked.codigoEmpresa, *months}, {}, step); },
        {.vertical = true, .horizontal = ChkBxAnaliseHorizontal->isChecked()});
}

void TF_RDemonstrativoResultadoExercicio::B_EmpresasClick(QObject*)
{
    using namespace comparative;
    // The loop leaves Q_Empresa at its end, where empresaListada reads nothing; the call below
    // puts the row back.
    CompaniesRequest asked{{}, Edt_DataInicial->date(), Edt_DataFinal->date()};
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        asked.companies.append(Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    // Back on the company the box shows, which the other reports print.
    followCompanyChoice(cbxEmpresa->currentIndex());
    try {
        validateCompanies(asked);
    } catch (const InvalidIncomeStatementRequest& e) {
        widgets::messageDlg(e.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        (e.reason() == InvalidIncomeStatementRequest::Reason::InvalidStartDate ? Edt_DataInicial : Edt_DataFinal)
            ->setFocus();
        throw app::SilentAbort();
    } catch (const InvalidComparativeRequest& e) {
        widgets::messageDlg(e.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        // A comparison-specific rejection has no single box to point at, so only the message is
        // shown.
        throw app::SilentAbort();
    }
    // No company name is given; previewComparison writes the companies' names in when the
    // statement's kind is Companies.
    previewComparison(
        ComparativeReport::title(ColumnKind::Companies), {},
        [&](const db::StepObserver& step) { return ComparativeRunner().run(asked, {}, step); }, {.vertical = true});
}

void TF_RDemonstrativoResultadoExercicio::previewComparison(
    const QString& title, QString empresa,
    const std::function<comparative::ComparativeStatement(const db::StepObserver&)>& run,
    comparative::Analyses analyses)
{
    using namespace comparative;
    ComparativeStatement statement;
    // The runner runs inside the run dialog; an empty statement is reported as a period without
    // data, just as a single run is.
    forms::ReportRun::execute(this, title, [&](const db::StepObserver& step) { statement = run(step); });
    if (statement.isEmpty()) {
        widgets::messageDlg(IncomeStatementChain::noDataMessage(), widgets::MessageType::Information,
                            QMessageBox::Ok, this);
        throw app::SilentAbort();
    }
    // Input typed while the comparison ran is dropped before the preview opens.
    widgets::discardPendingInput();
    if (statement.kind == ColumnKind::Companies)
        empresa = companiesText(statement);

    // The before-print and figure-opener lambdas hold statement, empresa and comparativo by
    // reference, so they may only be called while this function is still running; the preview is
    // released when it returns.
    ComparativeReport comparativo(statement, analyses, [] { return data::LogotipoEmpresa(); });
    comparativo.ppReport().setBeforePrint([&](report::Report&) {
        comparativo.frame().fill(
            forms::PageFrameTexts{empresa, rangeText(statement), data::UsuarioBanco(), statement.moment});
    });
    comparativo.ppReport().setDeviceType(report::DeviceType::Screen);
    const QScopedPointer<forms::TF_Preview, QScopedPointerDeleteLater> preview(new forms::TF_Preview(this));
    // A figure opens as the same figure of the single reports it stands
    // for: its column's company and period, or all of them for the total.
    preview->setFigureOpener([&statement, title, empresa](QWidget* parent, const report::DrillKey& key) {
        const std::optional<ColumnFigure> figure = columnFigure(statement, key);
        // A key outside every column, or a figure that has no documents behind it, opens nothing.
        if (!figure || !opensIntoDocuments(figure->key))
            return;
        QList<forms::DocumentRequest> requests;
        // One document request for each run the figure stands for: one for a month's or a
        // company's column, several for the companies' total.
        for (const IncomeStatementRequest& ran : figure->requests)
            requests.append(documentRequest(ran, figure->key));
        const IncomeStatementRequest& first = figure->requests.first();
        const QString format = QStringLiteral("dd/MM/yyyy");
        // A company's column names that company; the months and the
        // companies' total name what the comparison's header names.
        const bool ofOneCompanyOfMany = statement.kind == ColumnKind::Companies && figure->requests.size() == 1;
        const figures::FigureHeading heading = incomeStatementHeading(
            ofOneCompanyOfMany ? data::companyListText(first.codigoEmpresa.value_or(0)) : empresa,
            periodText(first.dataInicial.toString(format), first.dataFinal.toString(format)), data::UsuarioBanco(),
            QDateTime::currentDateTime(), {});
        forms::DocumentListDialog::open(
            parent, title, [&] { return incomeStatementDocuments(requests, false); }, heading);
    });
    preview->Execute(comparativo.ppReport());
}

void TF_RDemonstrativoResultadoExercicio::openDocuments(QWidget* parent, const QString& reportName,
                                                        const IncomeStatementRequest& ran,
                                                        const report::DrillKey& key,
                                                        const figures::FigureHeading& heading)
{
    // Figures that do not open into documents are ignored, so a click on them does nothing.
    if (!opensIntoDocuments(key))
        return;
    const forms::DocumentRequest request = documentRequest(ran, key);
    forms::DocumentListDialog::open(
        parent, reportName, [&] { return incomeStatementDocuments(request, ran.quebrarObjetoCusto); },
        heading);
}

QString TF_RDemonstrativoResultadoExercicio::empresaListada() const
{
    // Empty when the list is closed or its row is past the end, as it is right after
    // B_EmpresasClick's loop.
    if (!Q_Empresa.isActive() || Q_Empresa.eof())
        return {};
    return Q_Empresa.field(QStringLiteral("RAZAO_SOCIAL")).asString();
}

void TF_RDemonstrativoResultadoExercicio::ppReportBeforePrint()
{
    // The period as the boxes show it, not as dates: the header repeats
    // what the user sees.
    m_relatorio.frame().fill(forms::PageFrameTexts{
        empresaListada(), periodText(Edt_DataInicial->displayText(), Edt_DataFinal->displayText()),
        data::UsuarioBanco(), m_chain.moment()});
}

} // namespace zepra::reports::income_statement
