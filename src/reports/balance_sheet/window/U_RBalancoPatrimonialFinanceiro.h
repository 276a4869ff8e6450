#pragma once

#include "forms/print/C_Print_Form5.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/db/Query.h"
#include "platform/report/QueryPipeline.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/LookupComboBox.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <QPointer>

class QLabel;

namespace zepra::widgets {
class QueryTableModel;
}

namespace zepra::reports::balance_sheet {

// "Balanço Patrimonial (Financeiro)": asks for a company and a base date,
// runs the balance sheet statement and previews, prints or exports the
// balance sheet. One handler serves "&Visualiza" and "&Imprime"; the clicked
// button tells which; "E&xportar" opens the export dialog on the report and
// its figures. A company the user may not see, or a date that is
// empty or not a date, is refused with a message before anything reaches
// the database. "&Datas" asks for up to five more dates and previews the
// balance sheets at the base date and those side by side; each amount of a
// date column opens into its documents as the single report at that date.
class TF_RBalancoPatrimonialFinanceiro : public forms::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RBalancoPatrimonialFinanceiro(QWidget* parent = nullptr);
    ~TF_RBalancoPatrimonialFinanceiro() override;

    widgets::CaptionLabel* Label1;
    widgets::LookupComboBox* cbxEmpresa;
    widgets::CaptionLabel* Label7;
    widgets::DateEdit* Edt_DataBase;
    forms::SpeedButton* B_Datas;

    // The companies cbxEmpresa lists, and the list's copy of their rows.
    db::Query Q_Empresa;
    widgets::QueryTableModel* DS_Empresa;

    db::Query& Qr_Relatorio() { return m_statement.Qr_Relatorio(); }
    report::Report& ppReport() { return m_layout.ppReport(); }

    // Each showing starts again from today and the session's company.
    void FormShow() override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ExportarClick(QObject* Sender) override;
    void B_DatasClick(QObject* Sender);
    // Fills the page frame before every generation of the report: on
    // preview, on printing from the preview and on printing.
    void ppReportBeforePrint(report::Report& Sender);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    // Runs the statement afresh on what the window shows.
    void runStatement();
    void openStatement();
    // The company as the list shows it, as the page frame prints it.
    QString empresaListada() const;
    void print();
    void preview();

    BalanceSheetStatement m_statement;
    report::QueryPipeline m_ppBDEPipeline;
    BalanceSheetReport m_layout;
};

// The window while it exists.
extern QPointer<TF_RBalancoPatrimonialFinanceiro> F_RBalancoPatrimonialFinanceiro;

} // namespace zepra::reports::balance_sheet
