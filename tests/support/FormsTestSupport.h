#pragma once

// What the window tests share: answering the modal boxes a window opens,
// a connection under "Data_Base" to a database of the test's own, windows
// shown and active for keys and shortcuts, and the PATH a test controls.

#include "platform/app/Application.h"
#include "platform/db/Database.h"

#include "ModalDriver.h"
#include "Patience.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zepra::test {

// Records what reaches the application's error handler while it lives.
class ErrorRecorder {
public:
    ErrorRecorder()
    {
        app::Application::instance().setExceptionHandler(
            [this](const std::exception& e) { m_errors << QString::fromUtf8(e.what()); });
    }
    ~ErrorRecorder() { app::Application::instance().setExceptionHandler({}); }
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;

    const QStringList& errors() const { return m_errors; }

private:
    QStringList m_errors;
};

// The connection every query of the library names, on a database of the
// test's own. Tests that need it skip without the private server.
class DataBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
        m_database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        m_database->setParams({QStringLiteral("SERVER NAME=") + m_testDb->conninfo()});
    }
    void TearDown() override
    {
        m_database.reset();
        m_testDb.reset();
    }

    TestDatabase& testDb() { return *m_testDb; }

private:
    std::unique_ptr<TestDatabase> m_testDb;
    std::unique_ptr<db::Database> m_database;
};

// Shows a window and waits until it is the active one, so that keys reach
// its focused control and its shortcuts work.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, test::kPatienceMs);
}

inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// PATH for the life of the object: only a folder of the test's own, in
// which fake programs can be put.
class ControlledPath {
public:
    ControlledPath()
        : m_saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    ~ControlledPath() { qputenv("PATH", m_saved); }
    ControlledPath(const ControlledPath&) = delete;
    ControlledPath& operator=(const ControlledPath&) = delete;

    // A program of that name that appends its arguments, one line per run,
    // to the returned log file.
    QString addRecordingProgram(const QString& name)
    {
        const QString log = m_dir.filePath(name + QStringLiteral(".log"));
        QFile script(m_dir.filePath(name));
        script.open(QIODevice::WriteOnly);
        script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + QFile::encodeName(log) + "'\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return log;
    }

private:
    QByteArray m_saved;
    QTemporaryDir m_dir;
};

} // namespace zepra::test
