#include "data/DataModule_Library.h"

#include "ModalDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

using namespace zepra::data;

namespace {

// The translation file lies beside the executable, which for a test is the
// test program itself.
class TranslationFile {
public:
    explicit TranslationFile(const QByteArray& content, bool asDirectory = false)
        : m_path(TDataModule_Library::translationFilePath())
    {
        if (asDirectory) {
            QDir().mkpath(m_path);
            return;
        }
        QFile f(m_path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    ~TranslationFile()
    {
        QFileInfo info(m_path);
        if (info.isDir())
            QDir().rmdir(m_path);
        else
            QFile::remove(m_path);
    }

private:
    QString m_path;
};

// One test for every state of the file, since they all use the one path.
TEST(DataModuleLocalizer, TranslationFileBesideTheProgram)
{
    {
        TDataModule_Library module;
        EXPECT_FALSE(module.cxLocalizer.isActive());
        EXPECT_EQ(module.cxLocalizer.text(QStringLiteral("k"), QStringLiteral("own")),
                  QStringLiteral("own"));
    }
    {
        TranslationFile file("[English]\nk=english\n[Portuguese]\nk=portugues\n");
        TDataModule_Library module;
        EXPECT_TRUE(module.cxLocalizer.isActive());
        EXPECT_EQ(module.cxLocalizer.text(QStringLiteral("k"), QStringLiteral("own")),
                  QStringLiteral("portugues"));
    }
    {
        TranslationFile file("[Only]\nk=only\n");
        TDataModule_Library module;
        EXPECT_EQ(module.cxLocalizer.text(QStringLiteral("k"), QString()), QStringLiteral("only"));
    }
    // Unreadable: shown by the application object, and the module still loads.
    TranslationFile file({}, /*asDirectory=*/true);
    zepra::test::MessageBoxScript boxes;
    TDataModule_Library module;
    ASSERT_EQ(boxes.seen().size(), 1u);
    const QString shown = boxes.seen().front().text;
    EXPECT_TRUE(shown.contains(QStringLiteral("traducaodevexpress.ini"))) << shown.toStdString();
    EXPECT_FALSE(module.cxLocalizer.isActive());
}

} // namespace
