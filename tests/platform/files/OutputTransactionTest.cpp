/*
 * Tests a transaction that stages several output files and puts them all in place only when
 * committed. A fixture owns a temporary folder and writes, reads and lists its files directly.
 * Each test stages contents through write(), for whole contents, or add(), for a device filled in
 * pieces. It then checks the folder before and after commit() or destruction. Bad targets are
 * rejected when added, failed writes surface as OutputError at commit, and committing twice is a
 * programming error.
 */
#include "FileSizeLimit.h"
#include "platform/files/OutputTransaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <optional>


#include <sys/stat.h>

using zepra::files::OutputError;
using zepra::files::OutputTransaction;

namespace {

class OutputTransactionTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void put(const QString& name, const QByteArray& content) const
    {
        QFile f(path(name));
        // A failed ASSERT here only leaves put itself, so the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    std::optional<QByteArray> read(const QString& name) const
    {
        QFile f(path(name));
        // nullopt separates a missing file from an empty one, so a test can check that a staged
        // file does not exist yet.
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    // Every name in the folder, hidden ones too.
    QStringList entries() const
    {
        // Hidden and System flags make a leftover file of any name show up; sorting by name lets
        // the list be compared with a fixed QStringList.
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }
    // Each fixture gets its own empty folder, which is removed with it.
    QTemporaryDir m_dir;
};

TEST_F(OutputTransactionTest, CommitReplacesEveryFileAtOnce)
{
    put(QStringLiteral("a.json"), "old a");
    OutputTransaction outputs;
    outputs.write(path(QStringLiteral("a.json")), "new a");
    // The returned device stays open until commit, and the two writes below show that contents
    // accumulate.
    QIODevice& b = outputs.add(path(QStringLiteral("b.pdf")));
    b.write("new ");
    b.write("b");
    // Nothing is in place before the commit.
    EXPECT_EQ(read(QStringLiteral("a.json")), QByteArray("old a"));
    EXPECT_FALSE(read(QStringLiteral("b.pdf")));
    outputs.commit();
    EXPECT_EQ(read(QStringLiteral("a.json")), QByteArray("new a"));
    EXPECT_EQ(read(QStringLiteral("b.pdf")), QByteArray("new b"));
    // The exact listing proves no staging file survives the commit.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("a.json"), QStringLiteral("b.pdf")}));
}

TEST_F(OutputTransactionTest, WithoutCommitNothingChangesAndNothingIsLeft)
{
    put(QStringLiteral("a.json"), "old a");
    {
        OutputTransaction outputs;
        outputs.write(path(QStringLiteral("a.json")), "new a");
        outputs.write(path(QStringLiteral("b.pdf")), "new b");
    }
    EXPECT_EQ(read(QStringLiteral("a.json")), QByteArray("old a"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("a.json")});
}

TEST_F(OutputTransactionTest, ATargetThatCannotBeReplacedFailsBeforeAnythingIsWritten)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    // This link is itself a case and must still exist, unchanged, after the loop.
    QFile::link(QStringLiteral("/dev/full"), path(QStringLiteral("full.pdf")));
    struct Case {
        const char* name;
        QString target;
        QString reason;
    };
    const Case cases[] = {
        {"device", QStringLiteral("/dev/full"), QStringLiteral("não é um arquivo comum")},
        {"link to a device", path(QStringLiteral("full.pdf")), QStringLiteral("não é um arquivo comum")},
        {"folder", path(QStringLiteral("folder")), QStringLiteral("não é um arquivo comum")},
        {"missing folder", path(QStringLiteral("no/such/x.pdf")), QStringLiteral("no/such/x.pdf")},
        {"empty name", QString(), QStringLiteral("Não foi informado")},
        {"same file twice", path(QStringLiteral("a.json")), QStringLiteral("duas vezes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputTransaction outputs;
        outputs.write(path(QStringLiteral("a.json")), "new a");
        try {
            outputs.add(c.target);
            ADD_FAILURE() << "accepted";
        } catch (const OutputError& e) {
            EXPECT_TRUE(e.message().contains(c.reason)) << e.message().toStdString();
        }
    }
    // Only the link remains: a.json, staged in every round, never appears, because a rejected
    // target writes nothing.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("full.pdf")});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("full.pdf"))).isSymLink());
}

TEST_F(OutputTransactionTest, ALinkedTargetIsReplacedWhereItPointsAndTheLinkStays)
{
    QDir(m_dir.path()).mkdir(QStringLiteral("real"));
    put(QStringLiteral("real/report.pdf"), "old");
    // report.pdf is a symbolic link to real/report.pdf.
    QFile::link(path(QStringLiteral("real/report.pdf")), path(QStringLiteral("report.pdf")));
    OutputTransaction outputs;
    outputs.write(path(QStringLiteral("report.pdf")), "new");
    outputs.commit();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("report.pdf"))).isSymLink());
    EXPECT_EQ(read(QStringLiteral("real/report.pdf")), QByteArray("new"));
}

TEST_F(OutputTransactionTest, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    put(QStringLiteral("private.json"), "old");
    ::chmod(QFile::encodeName(path(QStringLiteral("private.json"))).constData(), 0600);
    // With umask 022, a new file's usual mode is 0666 & ~022 = 0644. The old mask is restored
    // after the commit.
    const mode_t mask = ::umask(022);
    OutputTransaction outputs;
    outputs.write(path(QStringLiteral("private.json")), "new");
    outputs.write(path(QStringLiteral("new.json")), "new");
    outputs.commit();
    ::umask(mask);
    struct stat replaced {}, created {};
    ::stat(QFile::encodeName(path(QStringLiteral("private.json"))).constData(), &replaced);
    ::stat(QFile::encodeName(path(QStringLiteral("new.json"))).constData(), &created);
    // The replaced file keeps its 0600 rather than getting the usual mode.
    EXPECT_EQ(replaced.st_mode & 0777, 0600u);
    EXPECT_EQ(created.st_mode & 0777, 0644u);
}

using zepra::test::FileSizeLimit;

TEST_F(OutputTransactionTest, AFailedWriteIsReportedAtCommitAndNothingIsReplaced)
{
    put(QStringLiteral("a.json"), "old a");
    put(QStringLiteral("b.pdf"), "old b");
    const QByteArray chunk(4096, 'x');
    // 3 chunks are 12288 bytes and 40 chunks are 163840 bytes, both over the 8192-byte limit. The
    // first may still sit in a buffer until commit; the second must fail while writing.
    for (const int chunks : {3, 40}) { // under and over the buffer of the file
        SCOPED_TRACE(chunks);
        OutputTransaction outputs;
        outputs.write(path(QStringLiteral("a.json")), "new a");
        QIODevice& b = outputs.add(path(QStringLiteral("b.pdf")));
        {
            // The limit applies only inside this block, so the reads below see the real files.
            const FileSizeLimit limit(8192);
            for (int i = 0; i < chunks; ++i)
                b.write(chunk); // return values unread, as the PDF writer does
            try {
                outputs.commit();
                ADD_FAILURE() << "committed";
            } catch (const OutputError& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("b.pdf"))) << e.message().toStdString();
            }
        }
        // a.json stays old although its own write succeeded: one failure stops every replacement.
        EXPECT_EQ(read(QStringLiteral("a.json")), QByteArray("old a"));
        EXPECT_EQ(read(QStringLiteral("b.pdf")), QByteArray("old b"));
    }
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("a.json"), QStringLiteral("b.pdf")}));
}

TEST_F(OutputTransactionTest, CommittingTwiceIsAProgrammingError)
{
    OutputTransaction outputs;
    outputs.write(path(QStringLiteral("a.json")), "a");
    outputs.commit();
    // Misuse after commit throws std::logic_error, distinct from the OutputError used for failures
    // on disk.
    EXPECT_THROW(outputs.commit(), std::logic_error);
    EXPECT_THROW(outputs.add(path(QStringLiteral("b"))), std::logic_error);
}

} // namespace
