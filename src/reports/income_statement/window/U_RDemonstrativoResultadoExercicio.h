#pragma once

#include "forms/print/C_Print_Form5.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/db/Query.h"
#include "reports/income_statement/comparative/ComparativeStatement.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QPointer>

class QCheckBox;
class QLabel;

namespace zepra::figures {
struct FigureHeading;
}
namespace zepra::report {
struct DrillKey;
}
namespace zepra::widgets {
class DateEdit;
class LookupComboBox;
class QueryTableModel;
} // namespace zepra::widgets

namespace zepra::reports::income_statement {

// The income statement's parameter window: a company from those the user may
// see (the session's current company chosen when the window shows), the
// period, and whether the expenses are broken down by cost object. Preview,
// print and export run the chain of the four statements with these values,
// then show the report in a preview window, send it to the printer, or open
// the export dialog on the report and its figures.
//
// Made with forms::Form::create<TF_RDemonstrativoResultadoExercicio>().
class TF_RDemonstrativoResultadoExercicio : public forms::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RDemonstrativoResultadoExercicio(QWidget* parent = nullptr);
    ~TF_RDemonstrativoResultadoExercicio() override;

    widgets::CaptionLabel* Label1;
    widgets::LookupComboBox* cbxEmpresa;
    widgets::CaptionLabel* Label7;
    widgets::DateEdit* Edt_DataInicial;
    widgets::DateEdit* Edt_DataFinal;
    QCheckBox* ChkBxQuebrarObjetoCusto;
    // "&Comparativo": the months of the period side by side. Enabled while
    // the period runs over 2 to 12 whole months.
    forms::SpeedButton* B_Comparativo;
    // "&Empresas": the companies the user may see side by side over the
    // typed period, with their sum. Enabled while the list holds two or more.
    forms::SpeedButton* B_Empresas;
    // The months view's horizontal analysis (AH%).
    QCheckBox* ChkBxAnaliseHorizontal;

    // The company list; its current row is the company chosen in cbxEmpresa.
    db::Query Q_Empresa;
    widgets::QueryTableModel* DS_Empresa;

    // The statements; all four stay open after a run for the report to read.
    db::Query& Qr_Relatorio() { return m_chain.Qr_Relatorio(); }
    db::Query& Qr_DespesaContabil() { return m_chain.Qr_DespesaContabil(); }
    db::Query& Qr_LucroBrutoAtualizado() { return m_chain.Qr_LucroBrutoAtualizado(); }
    db::Query& Qr_LucroLiquido() { return m_chain.Qr_LucroLiquido(); }

    report::Report& ppReport() { return m_relatorio.ppReport(); }

    // Lists the companies and chooses the session's current one.
    void FormShow() override;
    // Serves both "&Visualiza" and "&Imprime": runs the chain, sets the
    // report's options, then prints (Sender is B_Imprime) or previews.
    void B_VisualizaClick(QObject* Sender) override;
    // "E&xportar": runs the chain as "&Visualiza" does, then opens the export
    // dialog on the report and its figures.
    void B_ExportarClick(QObject* Sender) override;
    // Runs the chain once per month of the period and previews the months
    // side by side.
    void B_ComparativoClick(QObject* Sender);
    // Runs the chain once per company the user may see over the period and
    // previews the companies side by side.
    void B_EmpresasClick(QObject* Sender);
    // Fills the page frame before every generation of the report.
    void ppReportBeforePrint();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Runs the chain on what the window shows. A request that cannot run
    // and a period without movements end, after their message, in the
    // silent abort.
    void runChain();
    // Runs the chain and sets the report's options for this run.
    void prepareReport();
    IncomeStatementRequest request() const;
    QString empresaListada() const;
    QString periodoDigitado() const;
    void followCompanyChoice(int row);
    // "&Comparativo" follows the period as it is typed.
    void offerComparative();
    void hintComparative();
    // "&Empresas" follows the company list.
    void offerCompanies();
    // Runs a comparison (the months', the companies') under the run dialog
    // and previews it; each column's figure opens into its documents.
    void previewComparison(const QString& title, QString empresa,
                           const std::function<comparative::ComparativeStatement(const db::StepObserver&)>& run,
                           comparative::Analyses analyses);
    void retranslateUi();
    // The documents behind a figure of the preview, in a window over it.
    static void openDocuments(QWidget* parent, const QString& reportName, const IncomeStatementRequest& ran,
                              const report::DrillKey& key, const figures::FigureHeading& heading);

    IncomeStatementChain m_chain;
    IncomeStatementReport m_relatorio;
};

// The window of the income statement entry while it exists.
extern QPointer<TF_RDemonstrativoResultadoExercicio> F_RDemonstrativoResultadoExercicio;

} // namespace zepra::reports::income_statement
