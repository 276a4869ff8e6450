// Shared main of every test program: a QApplication exists before any test
// runs (widgets need one, and so does the library's application object), on
// the offscreen platform unless the environment says otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own settings (the file dialogs' history and last folder among
    // them) in a folder of this run's: a test neither reads what an earlier
    // one left behind nor writes into the user's configuration.
    QTemporaryDir configHome;
    if (configHome.isValid())
        qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
