// The export operations of TF_Print_Form5. They live here, beside the export
// dialog that uses them, rather than with the window class: the dialog
// needs the window class, and the window class would otherwise need the
// dialog.
#include "forms/print/C_Print_Form5.h"

#include "SheetWriters.h"
#include "SpreadsheetOpener.h"
#include "U_RelatorioExportar.h"

#include "platform/app/Application.h"
#include "platform/db/Query.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/WaitCursor.h"
#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopedPointer>

#include <exception>
#include <stdexcept>

namespace zepra::forms {

namespace {

using widgets::MessageType;
using widgets::messageDlg;

bool confirmaSobrescrever()
{
    return messageDlg(QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"),
                      MessageType::Warning, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void informaExportado()
{
    messageDlg(QStringLiteral("Relatório exportado com sucesso"), MessageType::Information);
}

// The plain message box of the platform, with a title of its own rather
// than the standard dialog's.
QMessageBox::StandardButton plainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("PlainMessageBox"));
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool perguntaVisualizarPlanilha(QWidget* parent)
{
    return plainMessage(parent, QMessageBox::Question, QStringLiteral(".:: Processo Concluído ::."),
                        QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The whole file or nothing: written beside the target and renamed over it
// only once every byte is on disk, so a failure leaves an existing file as
// it was and no partial one behind.
// Whole or not at all, and synced to disk, as every output of the library.
void writeWholeFile(const QString& path, const QByteArray& bytes)
{
    files::OutputTransaction output;
    output.write(path, bytes);
    output.commit();
}

// The dialog's settings for a report's output are the export's own: the
// report window finds its report as it left it.
class KeepDeviceSettings {
public:
    explicit KeepDeviceSettings(report::Report& report)
        : m_report(report)
        , m_saved(report.device())
    {
    }
    ~KeepDeviceSettings() { m_report.device() = m_saved; }
    KeepDeviceSettings(const KeepDeviceSettings&) = delete;
    KeepDeviceSettings& operator=(const KeepDeviceSettings&) = delete;

private:
    report::Report& m_report;
    report::DeviceSettings m_saved;
};

} // namespace

void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever())
        return;
    const int columns = exportedColumnCount(Q_Registro, NumeroTotalColunas);
    xlsx::Workbook workbook;
    {
        const widgets::WidgetCursor sqlWait(*this, Qt::BusyCursor);
        writeSheetTypedByText(Q_Registro, columns, workbook.addWorksheet());
    }
    workbook.saveAs(caminho);
    informaExportado();
}

void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& caminho)
{
    try {
        xlsx::Workbook workbook;
        writeSheetTypedByField(Q_Registro, workbook.addWorksheet(QStringLiteral("Relatório")));
        workbook.saveAs(caminho);
        if (perguntaVisualizarPlanilha(this))
            abrir_planilha(caminho);
    } catch (...) {
        messageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                  "Office ou OpenOffice."),
                   MessageType::Information);
    }
}

void TF_Print_Form5::exportar_figuras(const FigureWorkbook& figuras, const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever())
        return;
    try {
        QByteArray bytes;
        {
            const widgets::WidgetCursor wait(*this, Qt::BusyCursor);
            bytes = figuras();
        }
        writeWholeFile(caminho, bytes);
    } catch (const std::exception& e) {
        messageDlg(QStringLiteral("Erro ao gerar a planilha.\n%1").arg(QString::fromUtf8(e.what())),
                   MessageType::Error);
        return;
    }
    if (perguntaVisualizarPlanilha(this))
        abrir_planilha(caminho);
}

void TF_Print_Form5::abrir_planilha(const QString& fileName)
{
    if (openSpreadsheet(fileName))
        return;
    plainMessage(this, QMessageBox::Warning, QStringLiteral(".:: Advertência ::."),
                 QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                "Verifique se algum destes softwares estão instalado!"),
                 QMessageBox::Ok);
}

void TF_Print_Form5::exportar_pdf(report::Report& ppRelatorio, const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever())
        return;
    report::DeviceSettings& device = ppRelatorio.device();
    device.type = report::DeviceType::PdfFile;
    device.outputFileName = caminho;
    device.showPrintDialog = false;
    report::printReport(ppRelatorio);
    informaExportado();
}

void TF_Print_Form5::exportar_relatorio(report::Report& ppRelatorio, FigureWorkbook figuras)
{
    const KeepDeviceSettings keep(ppRelatorio);
    const QScopedPointer<TF_RelatorioExportar, QScopedPointerDeleteLater> dialog(
        app::Application::instance().own(Form::create<TF_RelatorioExportar>()));
    F_RelatorioExportar = dialog.data();
    dialog->ppRelatorio = &ppRelatorio;
    dialog->figurasRelatorio = std::move(figuras);
    dialog->exec();
}

void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas)
{
    // Released (deferred) however the modal run ends.
    const QScopedPointer<TF_RelatorioExportar, QScopedPointerDeleteLater> dialog(
        app::Application::instance().own(Form::create<TF_RelatorioExportar>()));
    F_RelatorioExportar = dialog.data();
    dialog->Q_Registro = Q_Registro;
    dialog->ppRelatorio = ppRelatorio;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->exec();
}

} // namespace zepra::forms
