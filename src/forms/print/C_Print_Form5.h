#pragma once

#include "forms/base/Form.h"
#include "forms/base/PrintDialogOnDemand.h"
#include "forms/base/ToolbarPanel.h"

#include <QPointer>
#include <QString>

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
// bindings are in place. The guard lets one preview or print run at a time:
// a click on either button while a handler runs (the handler lets the window
// process events, for instance in a modal dialog) ends in the silent abort.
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
    SpeedButton* B_Exportar; // hidden, for derived windows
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
    // Runs the printer-setup dialog; its answer is not used.
    virtual void B_ConfiguraClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void ToolButton6Click(QObject* Sender);
    // Shows the report in a preview window of its own, modally.
    void Preview(QObject* Sender, report::Report& Report);

    // Export. These are built in forms/export (zepra_forms_export), which
    // a window that exports links; see Exportar.cpp there.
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

protected:
    void changeEvent(QEvent* event) override;

private:
    void EventoVisualizaPai(QObject* Sender);
    void EventoImprimePai(QObject* Sender);
    void runGuarded(const SpeedButton::ClickHandler& handler, QObject* Sender);
    void retranslateUi();
    // Opens a written workbook for the user (forms/export).
    void abrir_planilha(const QString& fileName);

    bool BotaoClicado = false;
    SpeedButton::ClickHandler EventoVisualizaFilho;
    SpeedButton::ClickHandler EventoImprimeFilho;
    PrintDialogOnDemand m_printDialog;
};

// The hidden instance the export dialog exports through, while it exists.
extern QPointer<TF_Print_Form5> F_Print_Form5;

} // namespace zepra::forms
