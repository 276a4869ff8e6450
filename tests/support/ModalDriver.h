#pragma once

// The one way the tests meet the modal windows the code under test opens.
// A modal window runs an event loop of its own, so the call that opened it
// returns only once it is closed: a timer of that loop is what sees the
// window and acts on it, as a user would.

#include "Patience.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace zepra::test {

class ModalDriver : public QObject {
public:
    using Accept = std::function<bool(QWidget* modal)>;
    using Act = std::function<void(QWidget* modal)>;

    static constexpr std::chrono::milliseconds kDefaultTimeout = kPatience;

    // Acts on every modal window `accept` takes while the driver lives, once
    // per showing; the window is made the active one first, since keys reach
    // a window's shortcuts only then.
    ModalDriver(Accept accept, Act act);

    // Acts on the first modal window `accept` takes, from now on. When none
    // comes within `timeout` the test fails and whatever modal window is open
    // is closed, so that the test ends rather than hangs. The driver deletes
    // itself once done.
    static void once(Accept accept, Act act, std::chrono::milliseconds timeout = kDefaultTimeout);

    // How many windows the driver has acted on.
    int met() const { return m_met; }

    template <class T> static Accept ofType()
    {
        return [](QWidget* modal) { return qobject_cast<T*>(modal) != nullptr; };
    }
    static Accept titled(const QString& title);
    static Accept is(const QWidget* window);

private:
    void poll();
    void meet(QWidget* modal);
    bool beingMet(const QWidget* modal) const;

    Accept m_accept;
    Act m_act;
    QTimer m_poll;
    bool m_once = false;
    std::chrono::steady_clock::time_point m_deadline;
    int m_met = 0;
    // The windows some driver is acting on right now, skipped by every
    // driver: an act may open another modal window that the same driver or a
    // driver of the act's own answers, while the window it acts on stays the
    // active modal one whenever the act waits. A later window may live at
    // the same address, hence QPointer.
    static QList<QPointer<QWidget>>& meetingNow();
    // The last window this driver met if the act left it open, skipped while
    // it stays shown.
    QPointer<QWidget> m_lastMet;
};

// Runs `act` on the modal window of type T as soon as one is shown (the
// caller then runs the code that opens it).
template <class T>
void whenModal(std::function<void(T*)> act, std::chrono::milliseconds timeout = ModalDriver::kDefaultTimeout)
{
    ModalDriver::once(
        ModalDriver::ofType<T>(), [act = std::move(act)](QWidget* modal) { act(static_cast<T*>(modal)); }, timeout);
}

// Answers the modal windows that open while it lives (those `accept` takes,
// all by default): each one is handed to the answer, which must close it.
// The object names of the windows seen are kept in order, so a test can tell
// what was shown and what was not.
class ModalWatcher {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalWatcher(Answer answer, ModalDriver::Accept accept = [](QWidget*) { return true; });

    const QStringList& seen() const { return m_seen; }

private:
    QStringList m_seen;
    ModalDriver m_driver;
};

// Answers the message boxes that open while it lives, in order: each box is
// recorded and closed with the next answer (Ok or Yes when none is left).
class MessageBoxScript {
public:
    struct Seen {
        QString title;
        QString text;
    };

    explicit MessageBoxScript(std::deque<QMessageBox::StandardButton> answers = {});

    const std::vector<Seen>& seen() const { return m_seen; }
    QStringList texts() const;

private:
    void answer(QMessageBox* box);

    std::deque<QMessageBox::StandardButton> m_answers;
    std::vector<Seen> m_seen;
    ModalDriver m_driver;
};

} // namespace zepra::test
