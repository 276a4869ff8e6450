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
    // The file a PDFFile device writes; for a printer, a file to print into
    // instead of the printer (a PDF), used when no print dialog is shown.
    QString outputFileName;
    bool showPrintDialog = true;
    // Offers "print to file" in the print dialog.
    bool allowPrintToFile = false;
    // The name of the print job and the title of a written PDF.
    QString documentName = QStringLiteral("Report");
};

} // namespace zepra::report
