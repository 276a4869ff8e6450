#include "Form.h"

#include "platform/app/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>

namespace zepra::forms {

Form::Form(QWidget* parent)
    : QDialog(parent)
{
}

void Form::runFormCreate()
{
    if (m_created)
        return;
    m_created = true;
    FormCreate();
}

void Form::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    // Key events go to the focused control first; only an application
    // filter sees them before it does.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::FormKeyPress(QObject*, QChar&) {}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return; // restored from minimised: not a new showing
    if (!m_created)
        app::guard([this] { runFormCreate(); });
    app::guard([this] { FormShow(); });
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    // A key a control ignores travels on to its parents as the same event;
    // only its first delivery, to the focused control, is the key press.
    QWidget* focused = focusWidget() ? focusWidget() : this;
    if (target->window() != this || target != focused)
        return false;

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    QChar key;
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
        key = QChar(13);
    else if (!keyEvent->text().isEmpty())
        key = keyEvent->text().at(0);
    else
        return false; // no character: keys such as arrows never reach FormKeyPress
    app::guard([&] { FormKeyPress(target, key); });
    return key.isNull();
}

} // namespace zepra::forms
