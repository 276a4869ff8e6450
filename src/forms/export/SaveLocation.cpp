/*
 * Works out where a save dialog opens and what file name it suggests. A path the user already
 * chose wins; otherwise the dialog opens in the documents folder (or home) and suggests a name
 * built from the caption. aimSaveDialog is the entry point and relies on the other two functions.
 */
#include "SaveLocation.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zepra::forms {

QString defaultSaveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString fileNameFromCaption(const QString& caption)
{
    static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString name = caption;
    // Each refused character becomes its own '-', so "a/b:c" becomes "a-b-c"; simplified() then
    // trims the ends and collapses runs of whitespace.
    name.replace(refused, QStringLiteral("-"));
    return name.simplified();
}

void aimSaveDialog(QFileDialog& dialog, const QString& path, const QString& caption, const QString& suffix)
{
    dialog.setDefaultSuffix(suffix);
    if (!path.isEmpty()) {
        const QFileInfo chosen(path);
        dialog.setDirectory(chosen.absolutePath());
        dialog.selectFile(chosen.fileName());
        return;
    }
    dialog.setDirectory(defaultSaveFolder());
    const QString name = fileNameFromCaption(caption);
    if (!name.isEmpty())
        dialog.selectFile(name + QLatin1Char('.') + suffix);
}

} // namespace zepra::forms
