#pragma once

#include <QString>

namespace zepra::forms {

// Opens a written workbook for the user, detached from the library: in
// LibreOffice when "soffice" or "libreoffice" is on the PATH, else in the
// desktop's default application for the file. False when neither could be
// started; the file is never changed.
bool openSpreadsheet(const QString& fileName);

} // namespace zepra::forms
