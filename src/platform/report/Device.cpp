/*
 * Maps each device type to its fixed name and back; names are matched without regard to case, so
 * "pdffile" finds PdfFile.
 */
#include "Device.h"

namespace zepra::report {

QString deviceTypeName(DeviceType type)
{
    switch (type) {
    case DeviceType::Screen:
        return QStringLiteral("Screen");
    case DeviceType::Printer:
        return QStringLiteral("Printer");
    case DeviceType::PdfFile:
        return QStringLiteral("PDFFile");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

std::optional<DeviceType> deviceTypeFromName(QStringView name)
{
    for (const DeviceType t : {DeviceType::Screen, DeviceType::Printer, DeviceType::PdfFile}) {
        if (name.compare(deviceTypeName(t), Qt::CaseInsensitive) == 0)
            return t;
    }
    return std::nullopt;
}

} // namespace zepra::report
