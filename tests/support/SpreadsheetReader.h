#pragma once

#include "Skip.h"

// Reads workbooks back the way a user's spreadsheet program does: through
// LibreOffice, run headless with a profile of its own, so that a test sees
// what the file really holds rather than what the writer meant to put in.

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

namespace zepra::test {

struct SheetCell {
    QString shown;   // the cell as the spreadsheet displays it
    bool text;       // a text cell (numbers and dates are not)

    bool operator==(const SheetCell& other) const { return shown == other.shown && text == other.text; }
};

using SheetRows = std::vector<std::vector<SheetCell>>;

// A text cell, and a number or date cell, as a test writes its expectations.
inline SheetCell textCell(const QString& shown) { return {shown, true}; }
inline SheetCell valueCell(const QString& shown) { return {shown, false}; }

class SpreadsheetReader {
public:
    // "soffice" or "libreoffice" on the PATH; empty when there is none.
    static QString program();

    // The first sheet's rows, cells as shown (dates as dd/mm/yyyy). Fails
    // the test when the conversion fails.
    static SheetRows firstSheet(const QString& workbook);
    // Every sheet's rows, in order, with each formula recalculated on
    // loading, so a sum shows what its formula gives, not the value the
    // writer stored beside it.
    static std::vector<SheetRows> allSheets(const QString& workbook);
    // The names of the workbook's sheets, in order.
    static QStringList sheetNames(const QString& workbook);
};

} // namespace zepra::test

#define ZEPRA_REQUIRE_SPREADSHEET_READER()                                                      \
    do {                                                                                       \
        if (::zepra::test::SpreadsheetReader::program().isEmpty())                             \
            ZEPRA_SKIP("LibreOffice (soffice/libreoffice) is not on the PATH, so the "        \
                       "written workbook cannot be read back; scripts/deps installs it");      \
    } while (false)

namespace zepra::test {
// Readable failure messages: the cell as shown, quoted when it is text.
inline void PrintTo(const SheetCell& cell, std::ostream* os)
{
    *os << (cell.text ? "\"" : "") << cell.shown.toStdString() << (cell.text ? "\"" : "");
}
} // namespace zepra::test
