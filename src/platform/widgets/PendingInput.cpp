#include "PendingInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace zepra::widgets {

namespace {

bool isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Drops user input for the whole application while it is installed.
class InputSwallower : public QObject {
public:
    InputSwallower() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputSwallower() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return isUserInput(*event) || QObject::eventFilter(watched, event);
    }
};

} // namespace

void discardPendingInput()
{
    if (!QCoreApplication::instance())
        return;
    const InputSwallower swallower;
    // Window-system events read while the thread was busy, and events posted
    // meanwhile, are delivered here, into the filter.
    QCoreApplication::processEvents();
}

} // namespace zepra::widgets
