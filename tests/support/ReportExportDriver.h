#pragma once

// Exporting from a report window as a user does: "E&xportar" (a click or
// its shortcut) runs the report and opens the export dialog, where the user
// picks a format, types a path, saves, answers the message boxes and
// finally closes the dialog.

#include "FormsTestSupport.h"
#include "Patience.h"

#include "forms/print/U_RelatorioExportar.h"

#include <QComboBox>
#include <QLineEdit>

#include <deque>
#include <functional>
#include <vector>

namespace zepra::test {

struct ExportSave {
    QString format; // as typed into the format box
    QString path;   // as typed into the path box
    std::deque<QMessageBox::StandardButton> answers;
};

struct ExportOutcome {
    bool dialogShown = false;
    // The message boxes of each save, in order: "title: text".
    std::vector<QStringList> messages;
};

// Runs `open`, which must open the export dialog; once it shows, runs
// `whileOpen` (a window's second click meets its guard there), then each
// save in turn, and closes the dialog.
inline ExportOutcome exportThroughDialog(const std::function<void()>& open, const std::vector<ExportSave>& saves,
                                         const std::function<void()>& whileOpen = {})
{
    ExportOutcome outcome;
    whenModal<forms::TF_RelatorioExportar>([&](forms::TF_RelatorioExportar* dialog) {
        outcome.dialogShown = true;
        if (whileOpen)
            whileOpen();
        for (const ExportSave& save : saves) {
            MessageBoxScript script(save.answers);
            dialog->cxComboFormaExportar->setEditText(save.format);
            dialog->caminho->setText(save.path);
            dialog->B_Localiza->click();
            QStringList seen;
            for (const MessageBoxScript::Seen& box : script.seen())
                seen << box.title + QStringLiteral(": ") + box.text;
            outcome.messages.push_back(seen);
        }
        dialog->B_Sair->click();
    });
    open();
    // The shortcut clicks after a short animation: wait for the dialog to
    // have come and gone rather than for a fixed time.
    if (!QTest::qWaitFor([&] { return outcome.dialogShown && !QApplication::activeModalWidget(); },
                         test::kPatienceMs))
        ADD_FAILURE() << "the export dialog did not open and close";
    return outcome;
}

inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A printed Brazilian amount ("1.234,50") as a spreadsheet in English
// shows it ("1,234.50").
inline QString asShownInEnglish(QString printed)
{
    for (QChar& c : printed) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return printed;
}

} // namespace zepra::test
