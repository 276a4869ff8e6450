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

#include <QApplication>
#include <QCoreApplication>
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

bool confirmaSobrescrever(QWidget* parent)
{
    return messageDlg(QCoreApplication::translate(
                          "zepra::forms::ReportExporter",
                          "O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"),
                      MessageType::Warning, QMessageBox::Yes | QMessageBox::No, parent) == QMessageBox::Yes;
}

void informaExportado(QWidget* parent)
{
    messageDlg(QCoreApplication::translate("zepra::forms::ReportExporter", "Relatório exportado com sucesso"),
               MessageType::Information, QMessageBox::Ok, parent);
}

// The plain message box of the platform, with a title of its own rather
// than the standard dialog's.
QMessageBox::StandardButton plainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent);
    box.setObjectName(QStringLiteral("PlainMessageBox"));
    widgets::makeRoomForTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool perguntaVisualizarPlanilha(QWidget* parent)
{
    return plainMessage(parent, QMessageBox::Question,
                        QCoreApplication::translate("zepra::forms::ReportExporter", ".:: Processo Concluído ::."),
                        QCoreApplication::translate("zepra::forms::ReportExporter",
                                                    "Exportação concluída! \nDeseja visualizar a planilha?"),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// The whole file or nothing, as every output of the library: a failure
// leaves an existing file as it was and no partial one behind.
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

void ReportExporter::setMessageParent(QWidget* window)
{
    m_messageParent = window;
}

QWidget* ReportExporter::messageParent() const
{
    // The export dialog runs the exports on a window that is never shown; a
    // message over that one would open wherever the window system puts
    // orphans, so it goes over the window the user is working in.
    if (m_messageParent)
        return m_messageParent;
    if (m_owner.isVisible())
        return &m_owner;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void ReportExporter::queryTypedByText(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever(messageParent()))
        return;
    const int columns = exportedColumnCount(Q_Registro, NumeroTotalColunas);
    xlsx::Workbook workbook;
    {
        const widgets::WidgetCursor sqlWait(m_owner, Qt::BusyCursor);
        writeSheetTypedByText(Q_Registro, columns, workbook.addWorksheet());
    }
    workbook.saveAs(caminho);
    informaExportado(messageParent());
}

void ReportExporter::queryTypedByField(db::Query& Q_Registro, const QString& caminho)
{
    try {
        xlsx::Workbook workbook;
        writeSheetTypedByField(Q_Registro, workbook.addWorksheet(QStringLiteral("Relatório")));
        workbook.saveAs(caminho);
    } catch (const std::exception& e) {
        informaFalha(e);
        return;
    }
    if (perguntaVisualizarPlanilha(messageParent()))
        openWorkbook(caminho);
}

void ReportExporter::figures(const FigureWorkbook& figuras, const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever(messageParent()))
        return;
    try {
        QByteArray bytes;
        {
            const widgets::WidgetCursor wait(m_owner, Qt::BusyCursor);
            bytes = figuras();
        }
        writeWholeFile(caminho, bytes);
    } catch (const std::exception& e) {
        informaFalha(e);
        return;
    }
    if (perguntaVisualizarPlanilha(messageParent()))
        openWorkbook(caminho);
}

void ReportExporter::informaFalha(const std::exception& failure)
{
    // What failed, in its own words: the file that could not be written
    // and the system's reason (files::OutputError), a value the writer
    // refused, a statement that failed while the rows were read.
    messageDlg(QCoreApplication::translate("zepra::forms::ReportExporter", "Erro ao gerar a planilha.\n%1")
                   .arg(QString::fromUtf8(failure.what())),
               MessageType::Error, QMessageBox::Ok, messageParent());
}

void ReportExporter::openWorkbook(const QString& fileName)
{
    if (openSpreadsheet(fileName))
        return;
    plainMessage(messageParent(), QMessageBox::Warning,
                 QCoreApplication::translate("zepra::forms::ReportExporter", ".:: Advertência ::."),
                 QCoreApplication::translate("zepra::forms::ReportExporter",
                                             "Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                             "Verifique se algum destes softwares estão instalado!"),
                 QMessageBox::Ok);
}

void ReportExporter::reportPdf(report::Report& ppRelatorio, const QString& caminho)
{
    if (QFileInfo::exists(caminho) && !confirmaSobrescrever(messageParent()))
        return;
    report::DeviceSettings& device = ppRelatorio.device();
    device.type = report::DeviceType::PdfFile;
    device.outputFileName = caminho;
    device.showPrintDialog = false;
    report::printReport(ppRelatorio);
    informaExportado(messageParent());
}

} // namespace zepra::forms
