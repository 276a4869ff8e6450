#pragma once

#include "forms/base/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/Report.h"

#include <QPointer>
#include <QString>

class QLabel;

namespace zepra::widgets {
class GridView;
class QueryTableModel;
}

namespace zepra::errors {

class CaptionedColumns;

// The accounting inconsistencies the database recorded for the error
// dialog: a grid of zepra_fis.inconsistencia_contabilizacao with a row
// count under it, and a report of the same rows for the printer. The error
// dialog creates it (with Form::create, so that FormCreate runs), shows it
// only when there are rows, and destroys it.
class TF_ProcessarContabilizacaoInconsistencia : public forms::TF_Single_Form5 {
    Q_OBJECT
public:
    // Opens Q_Inconsistencia; a database error there fails the creation.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Captions of the report header, computed by FormCreate.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    QWidget* ToolButton1;             // divider before B_Imprime
    forms::SpeedButton* B_Imprime;

    db::Query Q_Inconsistencia;
    widgets::QueryTableModel* DS_Inconsistencia;
    widgets::GridView* cxGrid1;
    QLabel* cxGrid1Total;             // footer under "Empresa": "Total:" and the row count

    report::Report Relatorio;
    report::QueryPipeline Q_Relatorio; // the report's rows: those of Q_Inconsistencia

    void FormCreate() override;
    void FormShow() override;
    // Puts the captions into the report header; runs before every print.
    void RelatorioBeforePrint();
    virtual void B_ImprimeClick(QObject* Sender);

    // Closes and reopens Q_Inconsistencia and shows its rows again.
    void reloadInconsistencies();
    int inconsistencyCount() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillCaptions();
    void showRows();
    void showTotal();
    void retranslateUi();

    CaptionedColumns* m_columns;
};

// The window of the current pass of the error dialog's inconsistency
// branch; null once it is destroyed.
extern QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

} // namespace zepra::errors
