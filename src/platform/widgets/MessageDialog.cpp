/*
 * Builds the library's message boxes on QMessageBox. The type picks both a translated title and an
 * icon, and makeRoomForTitle adds a spacer before the box is shown, so a short message does not
 * clip its caption in the window's title bar.
 */
#include "MessageDialog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace zepra::widgets {

QString messageTitle(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QCoreApplication::translate("MessageDialog", "Aviso");
    case MessageType::Error:
        return QCoreApplication::translate("MessageDialog", "Erro");
    case MessageType::Information:
        return QCoreApplication::translate("MessageDialog", "Informação");
    case MessageType::Confirmation:
        return QCoreApplication::translate("MessageDialog", "Confirmação");
    }
    // Reached only for a value outside the enumeration; the box then has no title.
    return {};
}

void makeRoomForTitle(QMessageBox& box)
{
    // Title bars draw the caption in a bold face of about the application's
    // size, beside three buttons and an icon.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    constexpr int kTitleBarButtons = 4 * 24;
    // Four slots of 24 pixels (96) for the bar's buttons and icon, plus 24 pixels of margin around
    // the caption.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtons + 24;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A box without a grid layout, or one already as wide as needed, is left as it is.
    if (!grid || box.sizeHint().width() >= needed)
        return;
    // A spacer of the needed width, on a new row across all columns, raises the layout's minimum
    // width without adding height.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton messageDlg(const QString& text, MessageType type,
                                       QMessageBox::StandardButtons buttons, QWidget* parent)
{
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (type) {
    case MessageType::Warning:
        icon = QMessageBox::Warning;
        break;
    case MessageType::Error:
        icon = QMessageBox::Critical;
        break;
    case MessageType::Information:
        icon = QMessageBox::Information;
        break;
    case MessageType::Confirmation:
        icon = QMessageBox::Question;
        break;
    }
    // The standard buttons' captions come from Qt's catalogue of the
    // interface language, which the language switch installs.
    QMessageBox box(icon, messageTitle(type), text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageDialog"));
    makeRoomForTitle(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace zepra::widgets
