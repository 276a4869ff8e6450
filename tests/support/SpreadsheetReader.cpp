#include "SpreadsheetReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace zepra::test {

namespace {

// The profile's setting that makes LibreOffice recalculate every formula of
// an Office Open XML workbook on loading, whatever program wrote it.
void recalculateOnLoad(const QString& profileFolder)
{
    QDir().mkpath(profileFolder + QStringLiteral("/user"));
    QFile::copy(QStringLiteral(ZEPRA_TEST_SUPPORT_DIR "/recalculate-on-load.xcu"),
                profileFolder + QStringLiteral("/user/registrymodifications.xcu"));
}

// Converts the workbook with LibreOffice's export filter into a folder of
// the caller's; returns false with the test failed when it cannot.
bool convertInto(const QTemporaryDir& work, const QString& workbook, const QString& filter)
{
    const QString profileFolder = work.filePath(QStringLiteral("profile"));
    recalculateOnLoad(profileFolder);
    const QString profile = QUrl::fromLocalFile(profileFolder).toString();
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(SpreadsheetReader::program(),
                  {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), work.path(),
                   QFileInfo(workbook).absoluteFilePath()});
    if (!soffice.waitForFinished(120000)) {
        soffice.kill();
        ADD_FAILURE() << "LibreOffice did not finish converting " << workbook.toStdString();
        return false;
    }
    return true;
}

// Converts the workbook with LibreOffice's export filter; returns the
// converted file's bytes (empty on failure, with the test failed).
QByteArray convert(const QString& workbook, const QString& filter, const QString& extension)
{
    QTemporaryDir work;
    if (!convertInto(work, workbook, filter))
        return {};
    const QString output = work.filePath(QFileInfo(workbook).completeBaseName() + QLatin1Char('.') + extension);
    QFile converted(output);
    if (!converted.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "LibreOffice could not read " << workbook.toStdString();
        return {};
    }
    return converted.readAll();
}

// RFC 4180 records, tab-separated: quoted fields may hold tabs, line breaks and
// doubled quotes. Whether a field was quoted tells a text cell, since the
// export quotes every text and nothing else.
SheetRows parseCsv(const QString& csv)
{
    SheetRows rows;
    std::vector<SheetCell> row;
    SheetCell cell{{}, false};
    bool inQuotes = false;
    bool any = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('"')) {
                    cell.shown += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell.shown += c;
            }
            continue;
        }
        any = true;
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            cell.text = true;
        } else if (c == QLatin1Char('\t')) {
            row.push_back(cell);
            cell = {{}, false};
        } else if (c == QLatin1Char('\n')) {
            row.push_back(cell);
            rows.push_back(row);
            row.clear();
            cell = {{}, false};
            any = false;
        } else if (c != QLatin1Char('\r')) {
            cell.shown += c;
        }
    }
    if (any) {
        row.push_back(cell);
        rows.push_back(row);
    }
    // An empty sheet exports as one empty line, and no row of a sheet's
    // used range is a lone empty cell at its end.
    while (!rows.empty() && rows.back().size() == 1 && rows.back().front() == SheetCell{{}, false})
        rows.pop_back();
    return rows;
}

} // namespace

QString SpreadsheetReader::program()
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

SheetRows SpreadsheetReader::firstSheet(const QString& workbook)
{
    // Tab (so that a number shown with a thousands comma is not quoted),
    // double quote, UTF-8, from line 1; quote every text cell; write
    // cells as shown.
    const QByteArray csv = convert(
        workbook, QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true,true,true,false"),
        QStringLiteral("csv"));
    return parseCsv(QString::fromUtf8(csv));
}

std::vector<SheetRows> SpreadsheetReader::allSheets(const QString& workbook)
{
    // As firstSheet(), with -1 for the sheet: one file per sheet, named
    // after the workbook and the sheet.
    QTemporaryDir work;
    if (!convertInto(work, workbook,
                     QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76,1,,0,true,true,true,false,false,-1")))
        return {};
    std::vector<SheetRows> sheets;
    const QString stem = QFileInfo(workbook).completeBaseName();
    for (const QString& name : sheetNames(workbook)) {
        QFile converted(work.filePath(stem + QLatin1Char('-') + name + QStringLiteral(".csv")));
        if (!converted.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "LibreOffice wrote no sheet " << name.toStdString() << " of "
                          << workbook.toStdString();
            return {};
        }
        sheets.push_back(parseCsv(QString::fromUtf8(converted.readAll())));
    }
    return sheets;
}

QStringList SpreadsheetReader::sheetNames(const QString& workbook)
{
    const QString flat = QString::fromUtf8(convert(workbook, QStringLiteral("fods"), QStringLiteral("fods")));
    QStringList names;
    static const QRegularExpression table(QStringLiteral("<table:table table:name=\"([^\"]*)\""));
    for (const QRegularExpressionMatch& m : table.globalMatch(flat))
        names << m.captured(1);
    return names;
}

} // namespace zepra::test
