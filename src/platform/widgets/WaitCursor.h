#pragma once

#include <QGuiApplication>
#include <QWidget>

namespace zepra::widgets {

// The hourglass over the whole application while the object lives; the
// previous cursor comes back on every way out of the scope.
class OverrideCursor {
public:
    explicit OverrideCursor(Qt::CursorShape shape = Qt::WaitCursor)
    {
        QGuiApplication::setOverrideCursor(QCursor(shape));
    }
    ~OverrideCursor() { QGuiApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor&) = delete;
    OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// A window's own cursor while the object lives; the window's default
// cursor afterwards.
class WidgetCursor {
public:
    WidgetCursor(QWidget& widget, Qt::CursorShape shape)
        : m_widget(widget)
    {
        m_widget.setCursor(shape);
    }
    ~WidgetCursor() { m_widget.unsetCursor(); }
    WidgetCursor(const WidgetCursor&) = delete;
    WidgetCursor& operator=(const WidgetCursor&) = delete;

private:
    QWidget& m_widget;
};

} // namespace zepra::widgets
