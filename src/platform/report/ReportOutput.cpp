#include "ReportOutput.h"

#include "PagePainter.h"
#include "PageSink.h"
#include "Report.h"
#include "ReportError.h"

#include "platform/files/OutputTransaction.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <climits>
#include <optional>

namespace zepra::report {

namespace {

// The paper of the PDF files the library writes, whatever paper a report is
// laid out for: the paper its users file and print on.
const QPageSize kPdfPaper(QPageSize::A4);

// Paints pages one after the other onto a paged device: each page gets its
// size and orientation before it is painted, and the painter begins with
// the first. A printer whose job ends by an exception has the job aborted,
// so that half a report never reaches the paper.
class DevicePainter {
public:
    struct Failures {
        QString begin;
        QString end;
    };
    // keepFirstLayout: the first page prints on the paper the device is set
    // to already (the one chosen in the print dialog). paper: every page goes
    // on that paper in its own orientation, scaled to fit whole.
    DevicePainter(QPagedPaintDevice& device, Failures failures, bool keepFirstLayout = false,
                  std::optional<QPageSize> paper = std::nullopt)
        : m_device(device)
        , m_failures(std::move(failures))
        , m_keepFirstLayout(keepFirstLayout)
        , m_paper(std::move(paper))
    {
    }
    ~DevicePainter()
    {
        if (m_painter.isActive()) {
            if (auto* printer = dynamic_cast<QPrinter*>(&m_device))
                printer->abort();
        }
    }
    DevicePainter(const DevicePainter&) = delete;
    DevicePainter& operator=(const DevicePainter&) = delete;

    void paint(const Page& page)
    {
        const bool first = m_painted == 0;
        if (!first || !m_keepFirstLayout)
            m_device.setPageLayout(m_paper ? pageLayoutOn(page, *m_paper) : pageLayoutFor(page));
        if (first) {
            if (!m_painter.begin(&m_device))
                throw ReportError(m_failures.begin);
        } else {
            m_device.newPage();
        }
        m_painter.save();
        if (m_paper)
            m_painter.setTransform(fitOnPaper(page, *m_paper, m_device));
        paintPage(page, m_painter);
        m_painter.restore();
        ++m_painted;
    }

    // Ends the job; throws ReportError when the device failed.
    void finish()
    {
        if (m_painter.isActive() && !m_painter.end())
            throw ReportError(m_failures.end);
    }

    int pagesPainted() const { return m_painted; }

private:
    QPagedPaintDevice& m_device;
    Failures m_failures;
    bool m_keepFirstLayout;
    std::optional<QPageSize> m_paper;
    QPainter m_painter;
    int m_painted = 0;
};

// Pages first..last (from 1) of one pass over a job's pages, to the painter.
class PageRange final : public PageSink {
public:
    PageRange(DevicePainter& painter, int first, int last)
        : m_painter(painter)
        , m_first(first)
        , m_last(last)
    {
    }
    void addPage(Page page) override
    {
        if (m_next >= m_first && m_next <= m_last)
            m_painter.paint(page);
        ++m_next;
    }

private:
    DevicePainter& m_painter;
    int m_first;
    int m_last;
    int m_next = 1;
};

class DiscardedPages final : public PageSink {
public:
    void addPage(Page) override {}
};

// The pages of one print or PDF job, sent once for each copy.
class JobPages {
public:
    virtual ~JobPages() = default;
    virtual int count() = 0;
    virtual QPageLayout firstPageLayout() const = 0;
    virtual void send(PageSink& sink) = 0;
};

// The pages of a model already made (the preview's).
class ModelPages final : public JobPages {
public:
    explicit ModelPages(const PageModel& model)
        : m_model(model)
    {
    }
    int count() override { return m_model.pageCount(); }
    QPageLayout firstPageLayout() const override { return pageLayoutFor(m_model.pages.front()); }
    void send(PageSink& sink) override
    {
        for (const Page& page : m_model.pages)
            sink.addPage(page);
    }

private:
    const PageModel& m_model;
};

// The pages of a report, generated anew for each pass; every pass shows
// the same print moment.
class GeneratedPages final : public JobPages {
public:
    GeneratedPages(Report& report, const ReportGenerator& generator)
        : m_report(report)
        , m_generator(generator.frozen())
    {
    }
    // A pass that lays the pages out and lets them go.
    int count() override
    {
        DiscardedPages counted;
        return m_generator.generate(m_report, counted);
    }
    QPageLayout firstPageLayout() const override { return m_report.pageSetup().pageLayout(); }
    void send(PageSink& sink) override { m_generator.generate(m_report, sink); }

private:
    Report& m_report;
    ReportGenerator m_generator;
};

// Paints pages first..last of the job, copies times, as a PDF into device.
// Whether the bytes reached their file is for the device's owner to check.
void paintPdf(JobPages& pages, QIODevice& device, const QString& title, int first = 1, int last = INT_MAX,
              int copies = 1)
{
    QPdfWriter writer(&device);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Zepra"));
    writer.setResolution(1200);
    const QString failure = QStringLiteral("Não foi possível gerar o PDF %1.").arg(title);
    DevicePainter painter(writer, {failure, failure}, false, kPdfPaper);
    for (int copy = 0; copy < copies; ++copy) {
        PageRange range(painter, first, last);
        pages.send(range);
    }
    if (painter.pagesPainted() == 0)
        throw ReportError(QStringLiteral("O relatório %1 não tem páginas para gravar.").arg(title));
    painter.finish();
}

// A PDF file written whole or not at all; its failures are the report's.
template <class Paint>
void writePdfFile(const QString& fileName, Paint&& paint)
{
    try {
        files::OutputTransaction output;
        paint(output.add(fileName));
        output.commit();
    } catch (const files::OutputError& e) {
        throw ReportError(e.message());
    }
}

bool print(JobPages& pages, const DeviceSettings& settings, const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(settings.documentName);
    printer.setFullPage(true);
    printer.setPageLayout(pages.firstPageLayout());
    if (!settings.printToFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(settings.printToFileName);
    }

    int first = 1;
    int last = INT_MAX;
    if (settings.showPrintDialog) {
        const int count = pages.count();
        printer.setFromTo(1, count);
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

    // A PDF file, named in the settings or chosen in the dialog, is written
    // like every other output file: whole, or the previous one stays.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        writePdfFile(printer.outputFileName(), [&](QIODevice& file) {
            paintPdf(pages, file, settings.documentName, first, last, std::max(1, printer.copyCount()));
        });
        return true;
    }

    DevicePainter painter(printer,
                          {QStringLiteral("Não foi possível imprimir em \"%1\".")
                               .arg(printer.outputFileName().isEmpty() ? printer.printerName()
                                                                       : printer.outputFileName()),
                           QStringLiteral("A impressão de \"%1\" falhou.").arg(settings.documentName)},
                          true);
    // Printers that cannot make copies themselves get the pages repeated.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        PageRange range(painter, first, last);
        pages.send(range);
    }
    painter.finish();
    return true;
}

} // namespace

void writePdf(const PageModel& pages, QIODevice& device, const QString& title)
{
    ModelPages job(pages);
    paintPdf(job, device, title);
}

void writePdf(const PageModel& pages, const QString& fileName, const QString& title)
{
    if (pages.pages.empty())
        return;
    writePdfFile(fileName, [&](QIODevice& file) { writePdf(pages, file, title); });
}

void writePdf(Report& report, QIODevice& device, const QString& title, const ReportGenerator& generator)
{
    GeneratedPages job(report, generator);
    paintPdf(job, device, title);
}

void writePdf(Report& report, const QString& fileName, const QString& title, const ReportGenerator& generator)
{
    writePdfFile(fileName, [&](QIODevice& file) { writePdf(report, file, title, generator); });
}

bool printPages(const PageModel& pages, const DeviceSettings& settings, const PrintJob& job)
{
    if (pages.pages.empty())
        return true;
    ModelPages modelPages(pages);
    return print(modelPages, settings, job);
}

bool printReport(Report& report, const PrintJob& job, const ReportGenerator& generator)
{
    const DeviceSettings& device = report.device();
    switch (device.type) {
    case DeviceType::Screen:
        throw ReportError(QStringLiteral("O relatório %1 é mostrado na tela pela janela de visualização.")
                              .arg(report.name()));
    case DeviceType::PdfFile:
        if (device.outputFileName.isEmpty())
            throw ReportError(QStringLiteral("Não foi informado o arquivo PDF do relatório %1.").arg(report.name()));
        writePdf(report, device.outputFileName, device.documentName, generator);
        return true;
    case DeviceType::Printer: {
        GeneratedPages pages(report, generator);
        return print(pages, device, job);
    }
    }
    return false;
}

} // namespace zepra::report
