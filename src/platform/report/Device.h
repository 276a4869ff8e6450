#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace zepra::report {

// Where printing a report sends it: the preview's viewer, a printer, or a
// PDF file.
enum class DeviceType { Screen, Printer, PdfFile };

// "Screen", "Printer", "PDFFile".
QString deviceTypeName(DeviceType type);
std::optional<DeviceType> deviceTypeFromName(QStringView name);

struct DeviceSettings {
    DeviceType type = DeviceType::Screen;
    // The file the PDFFile device writes.
    QString outputFileName;
    // The Printer device prints into this file (as PDF) instead of a
    // printer; tests print this way, with the dialog off.
    QString printToFileName;
    // The Printer device asks for printer and page range first; the PDFFile
    // device writes without asking either way.
    bool showPrintDialog = true;
    // Offers "print to file" in the print dialog.
    bool allowPrintToFile = false;
    // The name of the print job and the title of a written PDF.
    QString documentName = QStringLiteral("Report");
};

} // namespace zepra::report
