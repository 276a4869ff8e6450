#include "ReportOutput.h"

#include "PagePainter.h"
#include "Report.h"
#include "ReportError.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace zepra::report {

namespace {

// Paints pages first..last (from 1) onto a device the painter has begun.
void paintRange(QPainter& painter, QPagedPaintDevice& device, const PageModel& pages, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        const Page& page = pages.pages[std::size_t(n - 1)];
        if (n != first) {
            device.setPageLayout(pageLayoutFor(page));
            device.newPage();
        }
        paintPage(page, painter);
    }
}

} // namespace

void writePdf(const PageModel& pages, const QString& fileName, const QString& title)
{
    if (pages.pages.empty())
        return;
    // Written beside the target and renamed over it once complete: a
    // failure halfway leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2.").arg(fileName, file.errorString()));
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zepra"));
    writer.setResolution(1200);
    writer.setPageLayout(pageLayoutFor(pages.pages.front()));
    QPainter painter;
    if (!painter.begin(&writer))
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(fileName));
    paintRange(painter, writer, pages, 1, pages.pageCount());
    if (!painter.end() || !file.commit())
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2.").arg(fileName, file.errorString()));
}

bool printPages(const PageModel& pages, const DeviceSettings& settings, const PrintJob& job)
{
    const int count = pages.pageCount();
    if (count == 0)
        return true;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(settings.documentName);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutFor(pages.pages.front()));
    printer.setFromTo(1, count);
    if (!settings.printToFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.printToFileName);
    }

    int first = 1;
    int last = count;
    if (settings.showPrintDialog) {
        QPrintDialog dialog(&printer, job.dialogParent);
        QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange;
        if (job.currentPage >= 1 && job.currentPage <= count)
            options |= QAbstractPrintDialog::PrintCurrentPage;
        if (settings.allowPrintToFile)
            options |= QAbstractPrintDialog::PrintToFile;
        dialog.setOptions(options);
        dialog.setMinMax(1, count);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        switch (printer.printRange()) {
        case QPrinter::PageRange:
            first = std::clamp(printer.fromPage(), 1, count);
            last = std::clamp(printer.toPage(), first, count);
            break;
        case QPrinter::CurrentPage:
            first = last = job.currentPage;
            break;
        case QPrinter::AllPages:
        case QPrinter::Selection:
            break;
        }
    }

    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível imprimir em \"%1\".")
                              .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                      : printer.outputFileName()));
    // Printers that cannot make copies themselves get the pages repeated.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printer.newPage();
        paintRange(painter, printer, pages, first, last);
    }
    if (!painter.end())
        throw ReportError(QStringLiteral("A impressão de \"%1\" falhou.").arg(settings.documentName));
    return true;
}

bool printReport(Report& report, const PrintJob& job, const ReportGenerator& generator)
{
    const DeviceSettings& device = report.device();
    switch (device.type) {
    case DeviceType::Screen:
        throw ReportError(QStringLiteral("O relatório %1 é mostrado na tela pela janela de visualização.")
                              .arg(report.name()));
    case DeviceType::PdfFile: {
        if (device.outputFileName.isEmpty())
            throw ReportError(QStringLiteral("Não foi informado o arquivo PDF do relatório %1.").arg(report.name()));
        writePdf(generator.generate(report), device.outputFileName, device.documentName);
        return true;
    }
    case DeviceType::Printer:
        return printPages(generator.generate(report), device, job);
    }
    return false;
}

} // namespace zepra::report
