#pragma once

#include "forms/base/Form.h"
#include "forms/base/PrintDialogOnDemand.h"
#include "forms/base/ToolbarPanel.h"
#include "forms/export/ReportExporter.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

namespace zepra::db {
class Query;
}
namespace zepra::report {
class Report;
}

namespace zepra::forms {

// The base of every report-parameter window: a fixed window whose toolbar
// holds "&Visualiza" (preview), "&Imprime" (print) and "&Sair", Enter moving
// between the parameter controls, a printer-setup dialog, a preview
// operation, the export operations, and the toolbar's texts in the three
// interface languages.
//
// A report window derives from it and, in its constructor:
//   - adds its parameter controls below the toolbar;
//   - binds its handler to both buttons when one handler serves both:
//         bindClick(B_Imprime, &TF_Print_Form5::B_VisualizaClick);
//     (B_Visualiza is already bound to B_VisualizaClick), and never rebinds
//     the two buttons after creation, since that would bypass the guard;
//   - overrides B_VisualizaClick(Sender), calling TF_Print_Form5's first,
//     and prints when Sender == B_Imprime, previews otherwise.
// It is made with Form::create<T>(), which installs the guard once the
// bindings are in place. The guard lets one preview, print or export run at
// a time: a click on any of the three buttons while a handler runs (the
// handler lets the window process events, for instance in a modal dialog)
// ends in the silent abort.
//
// A window that exports shows B_Exportar and overrides B_ExportarClick
// (bound to it here, and guarded like the other two): it runs the report and
// hands it to exportar_relatorio with the report's figures as a workbook.
//
// A derived window needs Q_OBJECT: the caption entry of the translation
// table belongs to this class only, and a derived window keeps its own.
class TF_Print_Form5 : public Form {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    ToolbarPanel* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    SpeedButton* B_Visualiza;
    SpeedButton* B_Imprime;
    SpeedButton* B_Exportar; // hidden; shown by windows that export
    SpeedButton* B_Envia;    // hidden, for derived windows
    SpeedButton* B_Sair;
    QWidget* ToolButton1;
    QPrintDialog& PrintDialog1() { return m_printDialog.dialog(); }

    // For derived windows; nothing here reads or writes them.
    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // Captures the handlers bound to B_Visualiza and B_Imprime and puts the
    // guard in front of them.
    void FormCreate() override;
    void FormShow() override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    // Nothing here; a window that exports overrides it, calling this first.
    virtual void B_ExportarClick(QObject* Sender);
    // Runs the printer-setup dialog; its answer is not used.
    virtual void B_ConfiguraClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void ToolButton6Click(QObject* Sender);
    // Shows the report in a preview window of its own, modally.
    void Preview(QObject* Sender, report::Report& Report);

    // Export, through the window's ReportExporter.
    //
    // The first NumeroTotalColunas fields of the query (0: all) into a new
    // workbook at caminho, each cell typed by its text, after asking before
    // overwriting an existing file. Failures reach the caller.
    void exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every field of the query into the sheet "Relatório" of a workbook at
    // caminho, typed by field type; then offers to open it. Failures end
    // in a message.
    void exportar_excel2(db::Query& Q_Registro, const QString& caminho);
    // The report as a PDF file at caminho, after asking before overwriting.
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    // Runs the export dialog for a query and a report.
    void exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas);

    using FigureWorkbook = ReportExporter::FigureWorkbook;
    // Runs the export dialog for a report window whose report is ready to
    // print: "Excel" writes the report's figures, "PDF" the report. The
    // report's output settings are as they were once the dialog closes.
    void exportar_relatorio(report::Report& ppRelatorio, FigureWorkbook figuras);
    // The report's figures as a workbook at caminho: asks before replacing
    // an existing file, writes the whole file or nothing, then offers to
    // open it. Failures end in a message naming the reason.
    void exportar_figuras(const FigureWorkbook& figuras, const QString& caminho);
    // The window the export messages open over while this one stays hidden.
    void setMessageParent(QWidget* window) { m_exporter.setMessageParent(window); }

protected:
    void changeEvent(QEvent* event) override;
    // Puts the guard in front of another button of a derived window's
    // toolbar as well; called from its constructor, after binding it.
    void guardAlso(SpeedButton* button);

private:
    void EventoVisualizaPai(QObject* Sender);
    void EventoImprimePai(QObject* Sender);
    void EventoExportarPai(QObject* Sender);
    void runGuarded(const SpeedButton::ClickHandler& handler, QObject* Sender);
    void retranslateUi();

    bool BotaoClicado = false;
    SpeedButton::ClickHandler EventoVisualizaFilho;
    SpeedButton::ClickHandler EventoImprimeFilho;
    SpeedButton::ClickHandler EventoExportarFilho;
    std::vector<SpeedButton*> m_alsoGuarded;
    PrintDialogOnDemand m_printDialog;
    ReportExporter m_exporter{*this};
};

// The hidden instance the export dialog exports through, while it exists.
extern QPointer<TF_Print_Form5> F_Print_Form5;

} // namespace zepra::forms
