// Input that waited in the queue while the GUI thread was busy is dropped
// before the next window opens; input given afterwards is not.
#include "Patience.h"

#include "platform/widgets/PendingInput.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <QKeyEvent>

using namespace zepra;

namespace {

// Alt+I waiting in the queue for the window, as keys typed while the GUI
// thread is busy wait for it.
void queueAltI(QWidget& window)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(&window, new QKeyEvent(type, Qt::Key_I, Qt::AltModifier, QStringLiteral("i")));
}

class PendingInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        print = new QAction(&window);
        print->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
        window.addAction(print);
        QObject::connect(print, &QAction::triggered, [this] { ++prints; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::kPatienceMs));
    }

    QWidget window;
    QAction* print = nullptr;
    int prints = 0;
};

TEST_F(PendingInput, KeysQueuedBeforeTheCallAreDropped)
{
    queueAltI(window);
    widgets::discardPendingInput();
    QApplication::processEvents();
    EXPECT_EQ(prints, 0);
}

TEST_F(PendingInput, KeysGivenAfterwardsStillAct)
{
    widgets::discardPendingInput();
    queueAltI(window);
    QApplication::processEvents();
    EXPECT_EQ(prints, 1) << "the shortcut no longer works once the queue is drained";
}

} // namespace
