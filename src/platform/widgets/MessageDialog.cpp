#include "MessageDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>

namespace zepra::widgets {

namespace {

struct ButtonText {
    QMessageBox::StandardButton button;
    const char* text;
};

// Captions of the standard buttons; Portuguese keeps the platform's English
// texts, as the ERP always has, and the translation files carry the others.
constexpr ButtonText kButtons[] = {
    {QMessageBox::Yes, QT_TRANSLATE_NOOP("MessageDialog", "&Yes")},
    {QMessageBox::No, QT_TRANSLATE_NOOP("MessageDialog", "&No")},
    {QMessageBox::Ok, QT_TRANSLATE_NOOP("MessageDialog", "OK")},
    {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MessageDialog", "Cancel")},
    {QMessageBox::Abort, QT_TRANSLATE_NOOP("MessageDialog", "&Abort")},
    {QMessageBox::Retry, QT_TRANSLATE_NOOP("MessageDialog", "&Retry")},
    {QMessageBox::Ignore, QT_TRANSLATE_NOOP("MessageDialog", "&Ignore")},
    {QMessageBox::YesToAll, QT_TRANSLATE_NOOP("MessageDialog", "Yes to &All")},
    {QMessageBox::NoToAll, QT_TRANSLATE_NOOP("MessageDialog", "N&o to All")},
    {QMessageBox::Help, QT_TRANSLATE_NOOP("MessageDialog", "&Help")},
};

QString tr(const char* text)
{
    return QCoreApplication::translate("MessageDialog", text);
}

} // namespace

QString messageTitle(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return tr(QT_TRANSLATE_NOOP("MessageDialog", "Warning"));
    case MessageType::Error:
        return tr(QT_TRANSLATE_NOOP("MessageDialog", "Error"));
    case MessageType::Information:
        return tr(QT_TRANSLATE_NOOP("MessageDialog", "Information"));
    case MessageType::Confirmation:
        return tr(QT_TRANSLATE_NOOP("MessageDialog", "Confirm"));
    }
    return {};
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
    QMessageBox box(icon, messageTitle(type), text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageDialog"));
    for (const ButtonText& b : kButtons) {
        if (QAbstractButton* button = box.button(b.button))
            button->setText(tr(b.text));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace zepra::widgets
