#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zepra::test {

// Answers the modal windows that open while it lives, as a user would: each
// one is handed to the answer, which must close it. The object
// names of the windows seen are kept in order, so a test can tell what was
// shown and what was not.
class ModalWatcher {
public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalWatcher(Answer answer)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }

    const QStringList& seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        m_seen.append(modal->objectName());
        // Keys reach a window's shortcuts only once it is the active one.
        modal->activateWindow();
        if (!QTest::qWaitForWindowActive(modal))
            ADD_FAILURE() << "the modal window " << modal->objectName().toStdString()
                          << " never became active";
        m_answer(modal);
        if (modal->isVisible()) {
            // An answer that leaves the window open would hang the test.
            ADD_FAILURE() << "the modal window " << modal->objectName().toStdString()
                          << " stayed open";
            modal->close();
        }
    }

    Answer m_answer;
    QTimer m_timer;
    QStringList m_seen;
};

} // namespace zepra::test
