#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zepra::widgets {

enum class MessageType { Warning, Error, Information, Confirmation };

// The library's standard message dialog: a title and button captions that
// follow the interface language. Returns the button pressed.
QMessageBox::StandardButton messageDlg(const QString& text, MessageType type,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       QWidget* parent = nullptr);

// The title of a message of that type in the current language.
QString messageTitle(MessageType type);

// Widens the box, when its text is short, until its caption shows whole
// in a window manager's title bar beside the bar's buttons.
void makeRoomForTitle(QMessageBox& box);

} // namespace zepra::widgets
