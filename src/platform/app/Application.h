#pragma once

#include "SilentAbort.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>

class QApplication;
class QString;

namespace zepra::app {

// The library's application object. It owns what the library creates for the
// life of the process (the load-time instances, non-modal report windows) and
// holds the application-wide exception handler: until one is installed a
// plain message box shows an error, as the desktop platform would.
//
// Exceptions must never cross Qt's event loop (a throw out of a slot ends the
// process), so every event handler of the library runs its body through
// guard(), which hands anything thrown to the installed handler.
class Application {
public:
    using ExceptionHandler = std::function<void(const std::exception&)>;

    static Application& instance();
    // Destroys the instance and everything it still owns (library unload).
    static void shutdown();

    // Creates a QApplication when the process has none (a host that is not a
    // Qt program). Widgets need one; the library then also destroys it.
    static void ensureGuiApplication();

    // Takes ownership of obj; destroyed with the application object unless
    // destroyed earlier. Returns obj.
    template <class T>
    T* own(T* obj)
    {
        m_owned.append(QPointer<QObject>(obj));
        return obj;
    }
    template <class T>
    T* own(std::unique_ptr<T> obj)
    {
        return own(obj.release());
    }

    void setExceptionHandler(ExceptionHandler handler) { m_handler = std::move(handler); }
    bool hasExceptionHandler() const { return bool(m_handler); }

    // Shows a failure through the installed handler; silent aborts are
    // swallowed. When the handler itself fails, a plain message box shows the
    // original failure (stderr only when there is no GUI at all).
    void handleException(std::exception_ptr error) noexcept;

    ~Application();

private:
    Application() = default;
    static void showPlainMessage(const std::exception& error, const QString& details = {});
    static void handlerFailed(const std::exception& error, const QString& why) noexcept;
    static QString userText(const std::exception& error);

    QList<QPointer<QObject>> m_owned;
    ExceptionHandler m_handler;
    static inline QApplication* s_ownGuiApp = nullptr;
};

// Runs an event handler's body; whatever it throws goes to the application
// object and never further. Returns true when the body ran to its end.
template <class F>
bool guard(F&& body) noexcept
{
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        Application::instance().handleException(std::current_exception());
        return false;
    }
}

// The slot form of guard(), for a handler that takes no arguments from the
// signal: connect(button, &QToolButton::clicked, this, guarded([this] { ... })).
template <class F>
auto guarded(F body)
{
    return [body = std::move(body)] { guard(body); };
}

} // namespace zepra::app
