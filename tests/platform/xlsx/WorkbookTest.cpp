// A workbook reaches its file the way every output does: whole or not at
// all, and a file that cannot be written is a files::OutputError that names
// it and says why, in the system's words.

#include "platform/files/OutputTransaction.h"
#include "platform/xlsx/Workbook.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

using zepra::files::OutputError;
using zepra::xlsx::Workbook;

namespace {

constexpr QDir::Filters kEverything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

// Every entry below a folder, hidden ones too: what a failed save must not
// add to.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, kEverything, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    return entries;
}

// The entries of one folder, which may be anywhere (a system folder).
QStringList entriesIn(const QString& folder)
{
    return QDir(folder).entryList(kEverything, QDir::Name);
}

// What the system answers when a file is created at path, found without
// the library: its own words for the error, empty when it was created
// (and is then removed).
QString systemRefusal(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(name.constData());
    return {};
}

void saveOneCell(const QString& path)
{
    Workbook book;
    book.addWorksheet(QStringLiteral("Relatório")).writeText(0, 0, QStringLiteral("valor"));
    book.saveAs(path);
}

TEST(WorkbookSave, AFileThatCannotBeWrittenIsAnOutputErrorWithTheSystemsReasonAndLeavesNothing)
{
    // The system's words are compared as the C library gives them.
    const std::string savedLocale = std::setlocale(LC_MESSAGES, nullptr);
    std::setlocale(LC_MESSAGES, "C");

    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("somente-leitura")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pasta.xlsx")));
    {
        QFile file(dir.filePath(QStringLiteral("arquivo")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString readOnly = dir.filePath(QStringLiteral("somente-leitura"));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Root writes into read-only folders; sysfs refuses even root.
    const QString readOnlyTarget = ::geteuid() == 0 ? QStringLiteral("/sys/planilha.xlsx")
                                                    : readOnly + QStringLiteral("/planilha.xlsx");

    struct Case {
        const char* name;
        QString target;
        QString reason; // as the system gives it
    };
    const Case cases[] = {
        {"read-only folder", readOnlyTarget,
         systemRefusal(QFileInfo(readOnlyTarget).dir().filePath(QStringLiteral(".sonda")))},
        {"folder that does not exist", dir.filePath(QStringLiteral("nao-existe/planilha.xlsx")),
         systemRefusal(dir.filePath(QStringLiteral("nao-existe/.sonda")))},
        {"folder that is a file", dir.filePath(QStringLiteral("arquivo/planilha.xlsx")),
         systemRefusal(dir.filePath(QStringLiteral("arquivo/.sonda")))},
        // Nothing of the system's: a folder is refused before it is touched.
        {"over a folder", dir.filePath(QStringLiteral("pasta.xlsx")), QStringLiteral("é uma pasta")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.reason.isEmpty()) << "the system let the probe through";
        const QString folder = QFileInfo(c.target).absolutePath();
        const QStringList before = entriesBelow(dir.path()) + entriesIn(folder);
        try {
            saveOneCell(c.target);
            ADD_FAILURE() << "saved";
        } catch (const OutputError& e) {
            EXPECT_EQ(e.path(), c.target);
            EXPECT_TRUE(e.reason().contains(c.reason)) << e.reason().toStdString();
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(c.target))) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(e.reason())) << e.message().toStdString();
        }
        EXPECT_EQ(entriesBelow(dir.path()) + entriesIn(folder), before);
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("pasta.xlsx"))).isDir());

    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::setlocale(LC_MESSAGES, savedLocale.c_str());
}

TEST(WorkbookSave, AnExistingFileIsReplacedWholeAndNothingElseIsLeft)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("planilha.xlsx"));
    {
        QFile previous(target);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("versão anterior");
    }
    saveOneCell(target);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // An Office Open XML workbook is a zip archive.
    EXPECT_TRUE(saved.readAll().startsWith("PK\x03\x04"));
    EXPECT_EQ(entriesBelow(dir.path()), QStringList{target});
}

} // namespace
