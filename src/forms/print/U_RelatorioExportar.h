#pragma once

#include "forms/base/C_Consult_Form5.h"
#include "C_Print_Form5.h"
#include "platform/widgets/CaptionLabel.h"

#include <QPointer>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;

namespace zepra::db {
class Query;
}
namespace zepra::report {
class Report;
}

namespace zepra::forms {

// The export dialog: the user picks a format ("Excel" or "PDF") and a file,
// and "&Salvar" writes the opener's query (or, from a report window, the
// report's figures) as a workbook or its report as a PDF, through a hidden
// report-parameter window that lives as long as the dialog. The dialog
// stays open after each export.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    QComboBox* cxComboFormaExportar;
    QFileDialog* SaveDialog1;
    QLineEdit* caminho;
    SpeedButton* b_arquivo;
    widgets::CaptionLabel* Label11;
    widgets::CaptionLabel* Label1;

    // Set by the opener; the dialog owns neither.
    db::Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;
    // Set by a report window: "Excel" writes these figures rather than the
    // rows of Q_Registro.
    TF_Print_Form5::FigureWorkbook figurasRelatorio;
    // The name the file chooser suggests (without extension) while no path
    // is typed: the opener's caption.
    QString nomeSugerido;

    void FormCreate() override;
    void FormShow() override;
    virtual void b_arquivoClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender) override;

    // The hidden window the exports run on (after FormCreate).
    TF_Print_Form5* exportador() const { return m_exportador; }

protected:
    void changeEvent(QEvent* event) override;

private:
    int formatoEscolhido() const;
    void retranslateUi();

    QPointer<TF_Print_Form5> m_exportador;
};

// The export dialog while one is open.
extern QPointer<TF_RelatorioExportar> F_RelatorioExportar;

} // namespace zepra::forms
