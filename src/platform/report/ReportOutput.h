#pragma once

#include "Device.h"
#include "PageModel.h"
#include "ReportGenerator.h"

class QIODevice;
class QWidget;

namespace zepra::report {

class Report;

// Writes the pages as a PDF: text stays text (selectable, fonts embedded as
// subsets), one PDF page per page. The file is replaced whole or not at all
// (files::OutputTransaction); throws files::OutputError when it cannot be
// written, ReportError when the PDF cannot be made.
void writePdf(const PageModel& pages, const QString& fileName, const QString& title);
// The same PDF into a device, typically a file of an OutputTransaction that
// holds the run's other outputs too. There must be pages.
void writePdf(const PageModel& pages, QIODevice& device, const QString& title);

// Generates the report straight into a PDF, each page painted as soon as it
// is cut and then let go: what a run without a preview writes, in memory
// that does not grow with the number of pages. The same PDF as the page
// model of a generation would give. Exceptions of the generation pass
// through; the file stays as it was then.
void writePdf(Report& report, const QString& fileName, const QString& title,
              const ReportGenerator& generator = ReportGenerator());
void writePdf(Report& report, QIODevice& device, const QString& title,
              const ReportGenerator& generator = ReportGenerator());

struct PrintJob {
    QWidget* dialogParent = nullptr;
    // The page on display, offered as "current page" in the print dialog
    // (0: none).
    int currentPage = 0;
};

// Sends the pages to a printer, through the print dialog when the settings
// ask for it (page range selectable), or into the settings' print-to-file
// name as PDF. Returns false when the user cancels the dialog; throws
// ReportError when the printer cannot be opened.
bool printPages(const PageModel& pages, const DeviceSettings& settings, const PrintJob& job = {});

// Generates the report and sends it to the device of its settings: a
// printer or a PDF file (the output file name), each page painted as soon
// as it is cut, as writePdf(Report&, ...) does. The print dialog needs the number of pages
// first: the report is then generated once to count them, and again to
// print. The screen is the preview's viewer (ReportViewer::generate), not a
// device this function can reach: for it, it throws ReportError. Returns
// false when the user cancelled the print dialog.
bool printReport(Report& report, const PrintJob& job = {}, const ReportGenerator& generator = ReportGenerator());

} // namespace zepra::report
