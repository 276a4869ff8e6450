#pragma once

#include <QString>

class QFileDialog;

namespace zepra::forms {

// Where a save dialog starts when the user has named no file yet: the
// user's documents folder (the home folder when there is none), never the
// folder the program happens to run in.
QString defaultSaveFolder();

// A file name made of a caption: characters a file system refuses or
// reads as a folder become '-'.
QString fileNameFromCaption(const QString& caption);

// Points the dialog at `path` when one was chosen already, else at the
// default folder with `caption` as the suggested name; `suffix` (no dot)
// is the name's extension and the one the dialog adds when the user types
// none.
void aimSaveDialog(QFileDialog& dialog, const QString& path, const QString& caption, const QString& suffix);

} // namespace zepra::forms
