#include "Application.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace zepra::app {

namespace {
std::unique_ptr<Application>& holder()
{
    static std::unique_ptr<Application> app;
    return app;
}
} // namespace

Application& Application::instance()
{
    auto& app = holder();
    if (!app)
        app.reset(new Application());
    return *app;
}

void Application::shutdown()
{
    holder().reset();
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
            std::fprintf(stderr, "zepractb: the error handler failed: %s\n", inner.what());
        } catch (...) {
            std::fprintf(stderr, "zepractb: the error handler failed\n");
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

void Application::showPlainMessage(const std::exception& error)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "zepractb: %s\n", error.what());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromUtf8(error.what()), QMessageBox::Ok);
    box.exec();
}

} // namespace zepra::app
