#include "ReportExporter.h"

#include "SheetWriters.h"
#include "SpreadsheetOpener.h"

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
#include <QWidget>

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

} // namespace

ReportExporter::ReportExporter(QWidget& owner)
    : m_owner(owner)
{
}

void ReportExporter::queryTypedByText(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever())
        return;
    const int columns = exportedColumnCount(Q_Registro, NumeroTotalColunas);
    xlsx::Workbook workbook;
    {
        const widgets::WidgetCursor sqlWait(m_owner, Qt::BusyCursor);
        writeSheetTypedByText(Q_Registro, columns, workbook.addWorksheet());
    }
    workbook.saveAs(caminho);
    informaExportado();
}

void ReportExporter::queryTypedByField(db::Query& Q_Registro, const QString& caminho)
{
    try {
        xlsx::Workbook workbook;
        writeSheetTypedByField(Q_Registro, workbook.addWorksheet(QStringLiteral("Relatório")));
        workbook.saveAs(caminho);
        if (perguntaVisualizarPlanilha(&m_owner))
            openWorkbook(caminho);
    } catch (...) {
        messageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                  "Office ou OpenOffice."),
                   MessageType::Information);
    }
}

void ReportExporter::figures(const FigureWorkbook& figuras, const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever())
        return;
    try {
        QByteArray bytes;
        {
            const widgets::WidgetCursor wait(m_owner, Qt::BusyCursor);
            bytes = figuras();
        }
        writeWholeFile(caminho, bytes);
    } catch (const std::exception& e) {
        messageDlg(QStringLiteral("Erro ao gerar a planilha.\n%1").arg(QString::fromUtf8(e.what())),
                   MessageType::Error);
        return;
    }
    if (perguntaVisualizarPlanilha(&m_owner))
        openWorkbook(caminho);
}

void ReportExporter::openWorkbook(const QString& fileName)
{
    if (openSpreadsheet(fileName))
        return;
    plainMessage(&m_owner, QMessageBox::Warning, QStringLiteral(".:: Advertência ::."),
                 QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                "Verifique se algum destes softwares estão instalado!"),
                 QMessageBox::Ok);
}

void ReportExporter::reportPdf(report::Report& ppRelatorio, const QString& caminho)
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

} // namespace zepra::forms
