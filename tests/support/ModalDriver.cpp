/*
 * Every 10 ms a timer looks at the active modal widget and hands it to meet when it is visible,
 * its accept function takes it, and no driver is already acting on it. meet makes the window
 * active, runs the act, and keeps the window in a list shared by all drivers while the act runs,
 * so that nested drivers skip it. One-shot drivers stop polling and delete themselves after their
 * first meeting or at the deadline. ModalWatcher and MessageBoxScript each hold a driver whose act
 * records the window and then closes it.
 */
#include "ModalDriver.h"

#include <QTest>

namespace zepra::test {

namespace {
// Short enough for a test not to wait noticeably, long enough not to keep a
// loaded machine busy.
constexpr std::chrono::milliseconds kPollInterval{10};
} // namespace

ModalDriver::ModalDriver(Accept accept, Act act)
    : m_accept(std::move(accept))
    , m_act(std::move(act))
{
    QObject::connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
    m_poll.start(kPollInterval);
}

void ModalDriver::once(Accept accept, Act act, std::chrono::milliseconds timeout)
{
    auto* driver = new ModalDriver(std::move(accept), std::move(act));
    // Owned by the application so it outlives the caller's scope; deleteLater frees it once done,
    // or the application does at exit.
    driver->setParent(qApp);
    driver->m_once = true;
    driver->m_deadline = std::chrono::steady_clock::now() + timeout;
}

ModalDriver::Accept ModalDriver::titled(const QString& title)
{
    return [title](QWidget* modal) { return modal->windowTitle() == title; };
}

ModalDriver::Accept ModalDriver::is(const QWidget* window)
{
    return [window](QWidget* modal) { return modal == window; };
}

QList<QPointer<QWidget>>& ModalDriver::meetingNow()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

bool ModalDriver::beingMet(const QWidget* modal) const
{
    for (const QPointer<QWidget>& w : meetingNow()) {
        if (w == modal)
            return true;
    }
    // A window this driver met and left open is skipped only while it stays shown; once it is
    // hidden and shown again, it counts as a new showing.
    return modal == m_lastMet && modal->isVisible();
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && !beingMet(modal) && m_accept(modal)) {
        meet(modal);
        return;
    }
    // The deadline is checked only when no accepted window was met on this tick.
    if (m_once && std::chrono::steady_clock::now() > m_deadline) {
        m_poll.stop();
        deleteLater();
        ADD_FAILURE() << "the expected modal window did not open";
        // Closing the open modal lets the call that opened it return, so the test ends instead of
        // hanging.
        if (modal)
            modal->close();
    }
}

void ModalDriver::meet(QWidget* modal)
{
    // Polling stops before the act, so the timer cannot fire again while the act waits inside the
    // window's loop.
    if (m_once)
        m_poll.stop();
    ++m_met;
    m_lastMet = modal;
    meetingNow().append(modal);
    modal->activateWindow();
    if (!QTest::qWaitForWindowActive(modal, kPatienceMs))
        ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " never became active";
    m_act(modal);
    // Pops the entry appended above; nested meetings push and pop in stack order.
    meetingNow().removeLast();
    // A window the act closed may be shown again, and is met again then.
    if (m_lastMet && !m_lastMet->isVisible())
        m_lastMet = nullptr;
    if (m_once)
        deleteLater();
}

ModalWatcher::ModalWatcher(Answer answer, ModalDriver::Accept accept)
    : m_driver(std::move(accept),
               [this, answer = std::move(answer)](QWidget* modal) {
                   m_seen.append(modal->objectName());
                   answer(modal);
                   if (modal->isVisible()) {
                       // An answer that leaves the window open would hang the test.
                       ADD_FAILURE() << "the modal window " << modal->objectName().toStdString()
                                     << " stayed open";
                       modal->close();
                   }
               })
{
}

MessageBoxScript::MessageBoxScript(std::deque<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
    , m_driver(ModalDriver::ofType<QMessageBox>(),
               [this](QWidget* modal) { answer(static_cast<QMessageBox*>(modal)); })
{
}

QStringList MessageBoxScript::texts() const
{
    QStringList out;
    for (const Seen& s : m_seen)
        out << s.text;
    return out;
}

void MessageBoxScript::answer(QMessageBox* box)
{
    m_seen.push_back({box->windowTitle(), box->text()});
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    }
    // NoButton means no scripted answer is left. With answers {No}, a Yes/No box gets No, and a
    // later box showing only Ok gets Ok.
    QAbstractButton* button = answer != QMessageBox::NoButton ? box->button(answer) : nullptr;
    if (!button)
        button = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
    if (!button) {
        ADD_FAILURE() << "no button to answer \"" << box->text().toStdString() << "\"";
        // Rejecting still closes the box, so the code under test goes on.
        box->reject();
        return;
    }
    button->click();
}

} // namespace zepra::test
