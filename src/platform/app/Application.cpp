#include "Application.h"

#include "platform/db/DbError.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace zepra::app {

namespace {
// A plain pointer on purpose: a static object would be destroyed by the C++
// run time at process exit, before the library's unload hook runs shutdown().
Application* s_instance = nullptr;
} // namespace

Application& Application::instance()
{
    if (!s_instance)
        s_instance = new Application();
    return *s_instance;
}

void Application::shutdown()
{
    delete s_instance;
    s_instance = nullptr;
    if (s_ownGuiApp) {
        delete s_ownGuiApp;
        s_ownGuiApp = nullptr;
    }
}

void Application::ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "zepractb";
    static char* argv[] = {name, nullptr};
    s_ownGuiApp = new QApplication(argc, argv);
}

Application::~Application()
{
    // At process exit the host may already have destroyed its Qt application;
    // widgets cannot be destroyed without one, and the process is ending.
    if (!QCoreApplication::instance())
        return;
    // Later objects may refer to earlier ones, so they go first.
    for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it)
        delete it->data();
}

void Application::handleException(std::exception_ptr error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (const std::exception& e) {
        try {
            if (m_handler)
                m_handler(e);
            else
                showPlainMessage(e);
        } catch (const SilentAbort&) {
        } catch (const std::exception& inner) {
            handlerFailed(e, QString::fromUtf8(inner.what()));
        } catch (...) {
            handlerFailed(e, QStringLiteral("Unknown error"));
        }
    } catch (...) {
        try {
            const std::runtime_error unknown("Unknown error");
            if (m_handler)
                m_handler(unknown);
            else
                showPlainMessage(unknown);
        } catch (...) {
        }
    }
}

// The error still reaches the user: a plain message box with what the
// handler was given, the handler's own failure beneath it for support.
void Application::handlerFailed(const std::exception& error, const QString& why) noexcept
{
    std::fprintf(stderr, "zepractb: the error handler failed: %s\n", qPrintable(why));
    try {
        showPlainMessage(error, why);
    } catch (...) {
        std::fprintf(stderr, "zepractb: %s\n", error.what());
    }
}

QString Application::userText(const std::exception& error)
{
    if (const auto* noConnection = dynamic_cast<const db::ConnectionError*>(&error))
        return db::connectionUserMessage(*noConnection);
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error))
        return dbError->message();
    return QString::fromUtf8(error.what());
}

void Application::showPlainMessage(const std::exception& error, const QString& details)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "zepractb: %s\n", qPrintable(userText(error)));
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), userText(error),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("zepractb_plain_error"));
    if (!details.isEmpty())
        box.setDetailedText(QStringLiteral("%1\n\n%2").arg(QString::fromUtf8(error.what()), details));
    box.exec();
}

} // namespace zepra::app
