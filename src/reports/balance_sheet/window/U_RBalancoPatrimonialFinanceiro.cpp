/*
 * Window for the financial balance sheet. The constructor builds the company list and base-date
 * box, adds the "&Datas" button and hooks the report's before-print step; FormShow reloads the
 * companies and resets the inputs. Preview, print and export each rerun the statement through
 * ReportRun before handing the shared report on; "&Datas" runs a separate side-by-side report with
 * its own preview. Refused input becomes a warning plus SilentAbort, which stops the action with
 * no further message. The preview openers capture the run's parameters, so drilling into documents
 * follows what was run, not what the boxes show later.
 */
#include "U_RBalancoPatrimonialFinanceiro.h"

#include "DatesDialog.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "forms/drill/DocumentListDialog.h"
#include "forms/preview/U_Preview.h"
#include "reports/balance_sheet/across_dates/BalanceSheetDates.h"
#include "reports/balance_sheet/across_dates/DatesFigures.h"
#include "reports/balance_sheet/across_dates/DatesReport.h"
#include "reports/balance_sheet/drill/BalanceSheetDocuments.h"
#include "reports/balance_sheet/export/BalanceSheetResult.h"
#include "forms/run/ReportRun.h"
#include "platform/app/SilentAbort.h"
#include "platform/figures/FigureWriters.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/widgets/PendingInput.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/QueryTableModel.h"
#include "reports/balance_sheet/export/BalanceSheetFigures.h"

#include <QEvent>
#include <QLabel>
#include <QScopedPointer>

#include <algorithm>

namespace zepra::reports::balance_sheet {

// QPointer clears itself when the window is destroyed, so a caller can test it before reusing the
// window.
QPointer<TF_RBalancoPatrimonialFinanceiro> F_RBalancoPatrimonialFinanceiro;

namespace {

// The company code as the statement takes it: decimal text, empty for none.
QString codigoEmpresaText(const QVariant& key)
{
    // 'g' with 15 significant digits prints whole codes without a decimal part or exponent: a key
    // of 42 gives "42".
    return key.isValid() ? QString::number(key.toDouble(), 'g', 15) : QString();
}

} // namespace

TF_RBalancoPatrimonialFinanceiro::TF_RBalancoPatrimonialFinanceiro(QWidget* parent)
    : TF_Print_Form5(parent)
    , Label1(new widgets::CaptionLabel(QStringLiteral("Label1"), {}, QRect(72, 79, 41, 13), this))
    , cbxEmpresa(new widgets::LookupComboBox(this))
    , Label7(new widgets::CaptionLabel(QStringLiteral("Label7"), {}, QRect(63, 105, 50, 13), this))
    , Edt_DataBase(new widgets::DateEdit(this))
    , B_Datas(Panel_ToolBar->insertButton(QStringLiteral("B_Datas"), {}, {}, B_Sair))
    , DS_Empresa(new widgets::QueryTableModel(this))
    , m_ppBDEPipeline(QStringLiteral("BDEPipeline"), m_statement.Qr_Relatorio())
    , m_layout(m_ppBDEPipeline, [] { return data::LogotipoEmpresa(); })
{
    setObjectName(QStringLiteral("F_RBalancoPatrimonialFinanceiro"));
    setFixedSize(542, 189);

    cbxEmpresa->setObjectName(QStringLiteral("cbxEmpresa"));
    cbxEmpresa->setGeometry(118, 75, 356, 21);
    // The query is prepared here but opened only in FormShow, so the list stays empty until the
    // window is shown.
    data::prepareCompanyList(Q_Empresa);
    cbxEmpresa->setListSource(DS_Empresa, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
    Label1->setBuddy(cbxEmpresa);

    Edt_DataBase->setObjectName(QStringLiteral("Edt_DataBase"));
    Edt_DataBase->setGeometry(118, 102, 122, 21);
    Label7->setBuddy(Edt_DataBase);

    setTabOrder(cbxEmpresa, Edt_DataBase);
    setTabOrder(Edt_DataBase, Panel_ToolBar);

    // The hook fills the page frame each time the report is generated, with the values current at
    // that moment.
    ppReport().setBeforePrint([this](report::Report& sender) { ppReportBeforePrint(sender); });
    // Both buttons call through the base's virtual handler, which dispatches to this class's
    // override, where the Sender picks print or preview.
    bindClick(B_Imprime, &TF_Print_Form5::B_VisualizaClick);
    B_Exportar->setVisible(true);
    bindClick(B_Datas, &TF_RBalancoPatrimonialFinanceiro::B_DatasClick);
    guardAlso(B_Datas);
    // Sets the captions once at construction; changeEvent repeats it whenever the language
    // changes.
    retranslateUi();
}

TF_RBalancoPatrimonialFinanceiro::~TF_RBalancoPatrimonialFinanceiro() = default;

void TF_RBalancoPatrimonialFinanceiro::retranslateUi()
{
    setWindowTitle(tr("Balanço Patrimonial (Financeiro)"));
    Label1->setCaption(tr("Empresa"));
    Label7->setCaption(tr("Data Base"));
    B_Datas->setText(tr("&Datas"));
    B_Datas->setHint(tr("O balanço na data base e em até 5 outras datas, lado a lado"));
}

void TF_RBalancoPatrimonialFinanceiro::changeEvent(QEvent* event)
{
    TF_Print_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void TF_RBalancoPatrimonialFinanceiro::FormShow()
{
    TF_Print_Form5::FormShow();
    Edt_DataBase->setDate(QDate::currentDate());
    // Closing before opening requeries, so companies added since the last showing appear.
    Q_Empresa.close();
    Q_Empresa.open();
    // Loading resets the model, which clears the combo's choice, so the session's company must be
    // chosen after this line and not before.
    DS_Empresa->load(Q_Empresa);
    cbxEmpresa->setKeyValue(data::EmpresaAtual());
}

void TF_RBalancoPatrimonialFinanceiro::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    // The base handler runs first, then the statement; a refused input throws out of runStatement,
    // so neither print nor preview happens.
    runStatement();
    if (Sender == B_Imprime)
        print();
    else
        preview();
}

void TF_RBalancoPatrimonialFinanceiro::B_ExportarClick(QObject* Sender)
{
    TF_Print_Form5::B_ExportarClick(Sender);
    runStatement();
    // The figures of this run, with the parameters as they were when it ran,
    // as the command line writes them.
    exportar_relatorio(ppReport(), [this, empresa = empresaListada(), dataBase = Edt_DataBase->date()] {
        // Reads the figures from m_statement, which runStatement has just opened.
        BalanceSheetResult result(m_statement, dataBase);
        return figures::figureWorkbook(result.heading({empresa, data::UsuarioBanco(), QDateTime::currentDateTime()}),
                                       result.figureTables());
    });
}

void TF_RBalancoPatrimonialFinanceiro::B_DatasClick(QObject*)
{
    using namespace across_dates;
    const QString empresa = codigoEmpresaText(cbxEmpresa->keyValue());
    const QDate dataBase = Edt_DataBase->date();
    BalanceSheetDates view;
    try {
        // The company and the base date first: the dialog asks for more.
        BalanceSheetStatement::checkedCompany(empresa, dataBase);
        DatesDialog dialog(dataBase, this);
        // Cancelling the dialog ends the action silently.
        if (dialog.exec() != QDialog::Accepted)
            throw app::SilentAbort();
        // The base date always comes first, followed by the typed dates; BaseDates::checked then
        // throws InvalidDates for a list it refuses.
        const QList<QDate> dates = QList<QDate>{dataBase} + BaseDates::parse(dialog.typed());
        BaseDates::checked(dates);
        forms::ReportRun::execute(this, DatesReport::title(), [&](const db::StepObserver& step) {
            view = runBalanceSheetDates(empresa, dates, QStringLiteral("Data_Base"), step);
        });
    } catch (const InvalidStatementInput& refused) {
        widgets::messageDlg(refused.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        // Rethrown as SilentAbort so callers stop without showing a second message.
        throw app::SilentAbort();
    } catch (const InvalidDates& refused) {
        widgets::messageDlg(refused.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        throw app::SilentAbort();
    }
    // Keystrokes typed while the dates ran are dropped before the preview opens.
    widgets::discardPendingInput();

    // printed, texts and view are captured by reference below, so the hooks and the opener may
    // only run before this function returns, which happens after window->Execute.
    DatesReport printed(view, [] { return data::LogotipoEmpresa(); });
    const forms::PageFrameTexts texts{empresaListada(), datesText(view.dates), data::UsuarioBanco(), view.moment};
    printed.ppReport().setBeforePrint([&](report::Report&) { printed.frame().fill(texts); });
    printed.ppReport().setDeviceType(report::DeviceType::Screen);
    const QScopedPointer<forms::TF_Preview, QScopedPointerDeleteLater> window(new forms::TF_Preview(this));
    // A date column is the single report at that date: its amount opens as
    // that report's line would.
    window->setFigureOpener([&view, titulo = windowTitle(), razao = texts.empresa,
                             empresaCode = report::Decimal::parse(empresa)](QWidget* parent,
                                                                            const report::DrillKey& key) {
        // Keys outside a date column, or lines that do not open into documents, do nothing.
        const std::optional<DateDrill> drill = drillOf(view, key);
        if (!drill || !opensIntoDocuments(drill->key))
            return;
        // The request uses the column's own date, not the window's base date.
        const forms::DocumentRequest request =
            forms::DocumentRequest::atBaseDate(empresaCode, drill->dataBase, drill->key);
        // Several dates are on display: the list names the one it is of.
        const auto documents = [&] {
            forms::DocumentList list = balanceSheetDocuments(request);
            list.caption = tr("%1 em %2").arg(list.caption, dateHeading(drill->dataBase));
            return list;
        };
        // The list is passed as a callable, so the documents are fetched when the dialog asks for
        // them.
        forms::DocumentListDialog::open(parent, titulo, documents,
                                        balanceSheetHeading(razao, dateHeading(drill->dataBase),
                                                            data::UsuarioBanco(), QDateTime::currentDateTime(), {}));
    });
    window->Execute(printed.ppReport());
}

void TF_RBalancoPatrimonialFinanceiro::runStatement()
{
    // Closing first makes the open rerun the statement instead of keeping the previous figures.
    m_statement.close();
    openStatement();
    // What the user typed during the run is not meant for the preview, the
    // print dialog or the export dialog that opens now.
    widgets::discardPendingInput();
}

QString TF_RBalancoPatrimonialFinanceiro::empresaListada() const
{
    // Empty when no company is chosen, since an invalid QVariant converts to an empty string.
    return cbxEmpresa->listValue(QStringLiteral("RAZAO_SOCIAL")).toString();
}

void TF_RBalancoPatrimonialFinanceiro::openStatement()
{
    try {
        // Parameters are read at run time; an empty company or an invalid date reaches
        // m_statement.open, which may refuse them with InvalidStatementInput.
        const QString empresa = codigoEmpresaText(cbxEmpresa->keyValue());
        const QDate dataBase = Edt_DataBase->date();
        forms::ReportRun::execute(this, windowTitle(), [&](const db::StepObserver& step) {
            m_statement.open(empresa, dataBase, step);
        });
    } catch (const InvalidStatementInput& refused) {
        widgets::messageDlg(refused.message(), widgets::MessageType::Warning, QMessageBox::Ok, this);
        // The SilentAbort passes through runStatement and the click handler, cutting off the
        // print, preview or export that would follow.
        throw app::SilentAbort();
    }
}

void TF_RBalancoPatrimonialFinanceiro::print()
{
    report::Report& report = ppReport();
    // The shared report keeps its device settings between uses, so the printer device is set on
    // every print.
    report.device().allowPrintToFile = true;
    report.setDeviceType(report::DeviceType::Printer);
    report::printReport(report, report::PrintJob{this, 0});
}

void TF_RBalancoPatrimonialFinanceiro::preview()
{
    // Set on every preview because print() leaves the shared report on the printer device.
    ppReport().setDeviceType(report::DeviceType::Screen);
    // Released, not destroyed at once: the preview may still be unwinding
    // its own event handling when Execute returns.
    const QScopedPointer<forms::TF_Preview, QScopedPointerDeleteLater> window(new forms::TF_Preview(this));
    // A line opens into its documents with the parameters of the run on
    // display, whatever the boxes say by then.
    window->setFigureOpener([titulo = windowTitle(),
                             empresa = report::Decimal::parse(codigoEmpresaText(cbxEmpresa->keyValue())),
                             dataBase = Edt_DataBase->date(), razao = empresaListada(),
                             dataBaseText = Edt_DataBase->text()](QWidget* parent, const report::DrillKey& key) {
        // Lines whose key does not open into documents are ignored.
        if (!opensIntoDocuments(key))
            return;
        const forms::DocumentRequest request = forms::DocumentRequest::atBaseDate(empresa, dataBase, key);
        forms::DocumentListDialog::open(
            parent, titulo, [&] { return balanceSheetDocuments(request); },
            balanceSheetHeading(razao, dataBaseText, data::UsuarioBanco(), QDateTime::currentDateTime(), {}));
    });
    window->Execute(ppReport());
}

void TF_RBalancoPatrimonialFinanceiro::ppReportBeforePrint(report::Report&)
{
    // Company and date text come from the boxes at generation time; the moment comes from the
    // statement last opened.
    m_layout.frame().fill(forms::PageFrameTexts{empresaListada(), Edt_DataBase->text(), data::UsuarioBanco(),
                                                m_statement.moment()});
}

} // namespace zepra::reports::balance_sheet
