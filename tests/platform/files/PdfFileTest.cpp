// PDF files of the report engine, written by the PDF device and by printing
// to a file from the preview, go through the same all-or-nothing path: a
// write that fails half way leaves the previous file as it was.

#include "FileSizeLimit.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>



using namespace zepra::report;

namespace {

// Pages with an image of noise each, which the PDF cannot compress: a few
// hundred kilobytes in all.
PageModel noisyPages(int count)
{
    PageModel model;
    QRandomGenerator random(42);
    for (int n = 1; n <= count; ++n) {
        QImage noise(300, 300, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, random.generate());
        Page page;
        page.number = n;
        page.sizeMm = QSizeF(210, 297);
        page.items.push_back(DrawItem{QString(), ImageItem{QRectF(10, 10, 150, 150), noise}});
        model.pages.push_back(std::move(page));
    }
    return model;
}

using zepra::test::FileSizeLimit;

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PdfFile, AFailureHalfWayLeavesThePreviousFileAndNoLeftovers)
{
    const PageModel pages = noisyPages(3);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.pdf"));
    const QByteArray previous = "%PDF-1.4 the previous report\n";
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(previous);
    }
    DeviceSettings printToFile;
    printToFile.type = DeviceType::Printer;
    printToFile.printToFileName = target;
    printToFile.showPrintDialog = false;
    printToFile.documentName = QStringLiteral("CTB003");

    struct Case {
        const char* name;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"PDF device", [&] { writePdf(pages, target, QStringLiteral("CTB003")); }},
        {"print to file", [&] { printPages(pages, printToFile); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const FileSizeLimit limit(64 * 1024);
            try {
                c.write();
                ADD_FAILURE() << "written";
            } catch (const ReportError& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("report.pdf"))) << e.message().toStdString();
            }
        }
        EXPECT_EQ(contents(target), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});

        // Without the limit the same call replaces it with a whole PDF.
        c.write();
        const QByteArray written = contents(target);
        EXPECT_TRUE(written.startsWith("%PDF-"));
        EXPECT_GT(written.size(), 64 * 1024);
        EXPECT_TRUE(written.trimmed().endsWith("%%EOF"));
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(previous);
    }
}

} // namespace
