#include "SpreadsheetOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zepra::forms {

namespace {

bool openInLibreOffice(const QString& absolutePath)
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString program = QStandardPaths::findExecutable(name);
        // The path is one argument of its own, and absolute, so no part of
        // it can be read as an option.
        if (!program.isEmpty() && QProcess::startDetached(program, {absolutePath}))
            return true;
    }
    return false;
}

} // namespace

bool openSpreadsheet(const QString& fileName)
{
    const QString absolutePath = QFileInfo(fileName).absoluteFilePath();
    return openInLibreOffice(absolutePath) || QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

} // namespace zepra::forms
