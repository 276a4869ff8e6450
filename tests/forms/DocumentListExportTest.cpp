// The document list's export: its file chooser starts where the report's own
// export dialog starts (the user's documents folder, else the home folder,
// never the folder the program runs in) with the list's title as the name,
// and, once the list was written, where it was written.
#include "ModalDriver.h"
#include "QtPrinters.h"

#include "forms/drill/DocumentListDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace zepra;

namespace {

// An environment variable set for a scope, and restored after it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_before;
};

// The working folder changed for a scope.
class ScopedCurrentFolder {
public:
    explicit ScopedCurrentFolder(const QString& folder)
        : m_before(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~ScopedCurrentFolder() { QDir::setCurrent(m_before); }

private:
    QString m_before;
};

forms::DocumentList sampleList()
{
    // A caption with a slash: a name for the file, not a folder in its path.
    return {QStringLiteral("Família 1, grupo 2 PEÇAS/ACESSÓRIOS"),
            {{QStringLiteral("vendas"), QStringLiteral("NOTA DE SAIDA"), QStringLiteral("15"), QDate(2026, 1, 2),
              QStringLiteral("1"), QStringLiteral("CLIENTE UM"), *report::Decimal::parse(QStringLiteral("10.5"))}}};
}

struct Offered {
    QString folder;
    QString name;
};

TEST(DocumentListExport, TheChooserOffersTheTitleInTheDocumentsFolderThenTheLastFileWritten)
{
    struct Case {
        const char* name;
        bool documentsFolder; // whether the home folder has one
        const char* expected; // below the home folder
    };
    const Case cases[] = {
        {"documents folder", true, "Documents"},
        {"home folder only", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir home;
        const QTemporaryDir running;
        ASSERT_TRUE(home.isValid() && running.isValid());
        if (c.documentsFolder) {
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        }
        ASSERT_TRUE(QDir(running.path()).mkdir(QStringLiteral("saida")));
        const ScopedEnvironment homeFolder("HOME", QFile::encodeName(home.path()));
        // Run from a folder of the test's own, which the chooser must not offer.
        const ScopedCurrentFolder current(running.path());
        const QString typed = QDir(running.path()).filePath(QStringLiteral("saida/lista"));

        forms::DocumentListDialog dialog(sampleList(), figures::FigureHeading{});
        std::vector<Offered> offered;
        {
            // The first showing is answered with a name typed as a user
            // types it, without extension; the second is cancelled.
            const test::ModalWatcher chooser(
                [&](QWidget* modal) {
                    auto* ask = static_cast<QFileDialog*>(modal);
                    auto* name = ask->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    offered.push_back({ask->directory().absolutePath(), name ? name->text() : QString()});
                    if (offered.size() == 1 && name) {
                        name->setText(typed);
                        QTest::keyClick(name, Qt::Key_Return);
                    } else {
                        ask->reject();
                    }
                },
                test::ModalDriver::ofType<QFileDialog>());
            dialog.exportButton()->click();
            dialog.exportButton()->click();
        }

        ASSERT_EQ(offered.size(), 2u);
        EXPECT_EQ(offered[0].folder, QDir(QDir(home.path()).filePath(QLatin1String(c.expected))).absolutePath());
        EXPECT_EQ(offered[0].name, QStringLiteral("Documentos - Família 1, grupo 2 PEÇAS-ACESSÓRIOS.xlsx"));
        EXPECT_TRUE(QFile::exists(typed + QStringLiteral(".xlsx")));
        EXPECT_EQ(offered[1].folder, QDir(running.path()).filePath(QStringLiteral("saida")));
        EXPECT_EQ(offered[1].name, QStringLiteral("lista.xlsx"));
    }
}

} // namespace
