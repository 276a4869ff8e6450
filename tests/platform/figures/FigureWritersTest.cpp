// The figure tables as a workbook and as CSV files: what a spreadsheet shows
// when it opens them (formulas recalculated by the spreadsheet itself), and
// the exact bytes of the CSV.

#include "platform/figures/FigureWriters.h"

#include "SpreadsheetReader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace zepra::figures {
namespace {

using test::SheetRows;
using test::textCell;
using test::valueCell;

// In gtest, a failed ASSERT here returns from this helper only. The calling test keeps running and
// fails later on the unreadable file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Dereferences the parse result without a check, so it takes valid decimal text only.
report::Decimal dec(const char* text)
{
    return *report::Decimal::parse(QString::fromLatin1(text));
}

// The company text holds quotes and a semicolon, the CSV's quote and field separator, so the CSV
// test checks its quoting.
FigureHeading heading()
{
    return {QStringLiteral("Balanço Patrimonial (Financeiro)"), QStringLiteral("CTB004"),
            QStringLiteral("1 - Empresa \"Modelo\"; Matriz"), QStringLiteral("Data Base"),
            QStringLiteral("31/03/2026"), QStringLiteral("ana"),
            QDateTime(QDate(2026, 4, 1), QTime(9, 5))};
}

// A group that opens with a small negative line, a null line, a zero that the
// lines hide and the total shows, and a band over two columns. The sums'
// values are worked out by hand: -0.05 + 1234.50 = 1234.45.
FigureTable sample()
{
    FigureTable table;
    table.name = QStringLiteral("Saldos");
    table.fileSuffix = QStringLiteral("saldos");
    table.title = QStringLiteral("SALDOS");
    table.columns = {FigureColumn::titled(QStringLiteral("Conta")),
                     FigureColumn::titled(QStringLiteral("Saldo"), QStringLiteral("Valores")),
                     FigureColumn::titled(QStringLiteral("Peso"), QStringLiteral("Valores"))};
    // Row 2 has no amount (a null cell) and a weight of 0.0004, which three decimals show as
    // 0.000. Caixa's weight is 0 and hideZero leaves that cell blank.
    const char* const lines[][3] = {
        {"Caixa", "-0.05", "0"}, {"Banco; \"A\"", "1234.50", "2.5"}, {"Sem saldo", "", "0.0004"}};
    for (const auto& line : lines) {
        QList<FigureCell>& cells = table.rows[table.addRow()];
        cells[0] = FigureCell::text(QLatin1String(line[0]));
        cells[1] = FigureCell::number(QLatin1String(line[1]), NumberStyle::AmountInParentheses);
        cells[2] = FigureCell::number(QLatin1String(line[2]), NumberStyle::Weight).hideZero();
    }
    QList<FigureCell>& total = table.rows[table.addRow()];
    total[0] = FigureCell::text(QStringLiteral("TOTAL"), true);
    // Each range is {column, first row, last row}. Rows 0 to 2 of column 1 give -0.05 + 1234.50 =
    // 1234.45, since the null line adds nothing. The weight total 0 + 2.5 + 0.0004 = 2.5004 has no
    // hideZero and shows as 2.500.
    total[1] = FigureCell::sum({{1, 0, 2}}, dec("1234.45"), NumberStyle::AmountInParentheses);
    total[2] = FigureCell::sum({{2, 0, 2}}, dec("2.5004"), NumberStyle::Weight);
    QList<FigureCell>& difference = table.rows[table.addRow()];
    difference[0] = FigureCell::text(QStringLiteral("DIFERENÇA"), true);
    // The fourth field, true, subtracts its range: row 1 minus row 0 gives 1234.50 - (-0.05) =
    // 1234.55, which the expected sheet and CSV show.
    difference[1] = FigureCell::sum({{1, 1, 1}, {1, 0, 0, true}}, dec("1234.55"),
                                    NumberStyle::AmountInParentheses);
    return table;
}

TEST(FigureWorkbook, ASpreadsheetShowsTheHeadingNumbersInFormatAndTheSumsItsFormulasGive)
{
    // The spreadsheet reader recalculates the formulas itself, so the sums compared are the
    // formulas' own results, not the values stored beside them.
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saldos.xlsx"));
    writeFile(file, figureWorkbook(heading(), {sample()}));

    EXPECT_EQ(test::SpreadsheetReader::sheetNames(file), QStringList{QStringLiteral("Saldos")});
    const SheetRows rows = test::SpreadsheetReader::firstSheet(file);
    // Heading rows are as wide as the table, three cells. The band "Valores" shows only in its
    // first column, B. The amount style puts negatives in parentheses, and the weight style shows
    // three decimals.
    const SheetRows expected{
        {textCell("Balanço Patrimonial (Financeiro)"), textCell("CTB004"), valueCell("")},
        {textCell("Empresa:"), textCell("1 - Empresa \"Modelo\"; Matriz"), valueCell("")},
        {textCell("Data Base:"), textCell("31/03/2026"), valueCell("")},
        {textCell("Usuário:"), textCell("ana"), valueCell("")},
        {textCell("Emissão:"), textCell("01/04/2026 09:05"), valueCell("")},
        {valueCell(""), valueCell(""), valueCell("")},
        {textCell("SALDOS"), valueCell(""), valueCell("")},
        {valueCell(""), textCell("Valores"), valueCell("")},
        {textCell("Conta"), textCell("Saldo"), textCell("Peso")},
        {textCell("Caixa"), valueCell("(0.05)"), valueCell("")},
        {textCell("Banco; \"A\""), valueCell("1,234.50"), valueCell("2.500")},
        {textCell("Sem saldo"), valueCell(""), valueCell("0.000")},
        {textCell("TOTAL"), valueCell("1,234.45"), valueCell("2.500")},
        {textCell("DIFERENÇA"), valueCell("1,234.55"), valueCell("")},
    };
    EXPECT_EQ(rows, expected);
}

TEST(FigureCsv, BrazilianSeparatorsQuotedTextsExactValuesAndAByteOrderMark)
{
    // The expected bytes start with a UTF-8 byte order mark and use ';' between fields and CRLF at
    // each line's end. Texts are quoted, with inner quotes doubled. Numbers are unquoted, with a
    // decimal comma and exact values: 1234,5 has no trailing zero and 2,5004 is not rounded. An
    // empty cell is written as nothing.
    const QByteArray csv = figureCsv(heading(), sample());
    const QByteArray expected =
        "\xEF\xBB\xBF"
        "\"Balanço Patrimonial (Financeiro)\";\"CTB004\"\r\n"
        "\"Empresa:\";\"1 - Empresa \"\"Modelo\"\"; Matriz\"\r\n"
        "\"Data Base:\";\"31/03/2026\"\r\n"
        "\"Usuário:\";\"ana\"\r\n"
        "\"Emissão:\";\"01/04/2026 09:05\"\r\n"
        "\r\n"
        "\"SALDOS\"\r\n"
        ";\"Valores\";\r\n"
        "\"Conta\";\"Saldo\";\"Peso\"\r\n"
        "\"Caixa\";-0,05;0\r\n"
        "\"Banco; \"\"A\"\"\";1234,5;2,5\r\n"
        "\"Sem saldo\";;0,0004\r\n"
        "\"TOTAL\";1234,45;2,5004\r\n"
        "\"DIFERENÇA\";1234,55;\r\n";
    EXPECT_EQ(csv, expected);
}

TEST(FigureCsv, OneFileNamePerTableWhenThereAreSeveral)
{
    // With one table the path is kept as given. With several, each table gets "_<fileSuffix>"
    // before ".csv", and ".csv" is added when the path has no extension.
    FigureTable a = sample();
    FigureTable b = sample();
    b.fileSuffix = QStringLiteral("despesas");
    struct Case {
        const char* name;
        QList<FigureTable> tables;
        QString path;
        QStringList expected;
    } const cases[] = {
        {"one table keeps the name", {a}, QStringLiteral("/out/dre.csv"), {QStringLiteral("/out/dre.csv")}},
        {"several get suffixes",
         {a, b},
         QStringLiteral("/out/dre.csv"),
         {QStringLiteral("/out/dre_saldos.csv"), QStringLiteral("/out/dre_despesas.csv")}},
        {"no extension",
         {a, b},
         QStringLiteral("/out/dre"),
         {QStringLiteral("/out/dre_saldos.csv"), QStringLiteral("/out/dre_despesas.csv")}},
    };
    // A table marked chartData is dropped by csvTables. With only one table left, that table keeps
    // the plain path.
    FigureTable chart = sample();
    chart.fileSuffix = QStringLiteral("grafico");
    chart.chartData = true;
    const Case written[] = {
        {"a chart's table writes no file", {a, chart}, QStringLiteral("/out/dre.csv"), {QStringLiteral("/out/dre.csv")}},
        {"nor among several",
         {a, chart, b},
         QStringLiteral("/out/dre.csv"),
         {QStringLiteral("/out/dre_saldos.csv"), QStringLiteral("/out/dre_despesas.csv")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(figureCsvPaths(c.tables, c.path), c.expected);
    }
    for (const Case& c : written) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(figureCsvPaths(csvTables(c.tables), c.path), c.expected);
    }
}

} // namespace
} // namespace zepra::figures
