/*
 * Checks how app::guard routes an exception thrown from a button's clicked handler. With no
 * handler installed, the application shows a QMessageBox with what(). An installed handler gets
 * the exception instead and no box shows, and SilentAbort reaches neither. A throwing handler or a
 * thrown int must not end the process. TearDown clears the handler so each test starts without
 * one.
 */
#include "platform/app/Application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

using namespace zepra::app;

namespace {

// Clicks a button whose handler throws, as a user would, and reports what
// the application object showed.
struct Outcome {
    bool modalSeen = false;
    QString text;
};

Outcome clickThrowingButton(std::function<void()> body)
{
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [body] { guard(body); });
    Outcome outcome;
    // The timer is queued before the click. If guard opens a modal box, its own event loop fires
    // the timer, which reads and accepts the box.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            outcome.modalSeen = true;
            outcome.text = box->text();
            box->accept();
        }
    });
    button.click();
    // With no modal box, the queued timer fires here and finds nothing; otherwise it would fire
    // later, after outcome has gone out of scope.
    QCoreApplication::processEvents();
    return outcome;
}

class ErrorRouting : public ::testing::Test {
protected:
    void TearDown() override { Application::instance().setExceptionHandler({}); }
};

TEST_F(ErrorRouting, BeforeAHandlerIsInstalledAPlainMessageBoxShows)
{
    const Outcome o = clickThrowingButton([] { throw std::runtime_error("tabela inexistente"); });
    EXPECT_TRUE(o.modalSeen);
    EXPECT_EQ(o.text, QStringLiteral("tabela inexistente"));
}

TEST_F(ErrorRouting, TheInstalledHandlerReceivesTheError)
{
    QString received;
    Application::instance().setExceptionHandler(
        [&](const std::exception& e) { received = QString::fromUtf8(e.what()); });
    const Outcome o = clickThrowingButton([] { throw std::runtime_error("ORA-00942"); });
    EXPECT_FALSE(o.modalSeen);
    EXPECT_EQ(received, QStringLiteral("ORA-00942"));
}

TEST_F(ErrorRouting, SilentAbortShowsNothing)
{
    int calls = 0;
    const Outcome before = clickThrowingButton([] { throw SilentAbort(); });
    EXPECT_FALSE(before.modalSeen);
    Application::instance().setExceptionHandler([&](const std::exception&) { ++calls; });
    const Outcome after = clickThrowingButton([] { throw SilentAbort(); });
    EXPECT_FALSE(after.modalSeen);
    EXPECT_EQ(calls, 0);
}

TEST_F(ErrorRouting, AFailingHandlerOrAForeignThrowNeverEndsTheProcess)
{
    Application::instance().setExceptionHandler(
        [](const std::exception&) { throw std::logic_error("handler broke"); });
    clickThrowingButton([] { throw std::runtime_error("first"); });
    // An int is no std::exception, so this also covers a throw that the handler's signature cannot
    // take.
    clickThrowingButton([] { throw 42; });
    SUCCEED(); // still running
}

} // namespace
