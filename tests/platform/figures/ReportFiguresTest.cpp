// Both reports' figures written as workbooks from the demo database and read
// back through a spreadsheet that recalculates every formula: each total,
// subtotal and result equals the server's own sum over the statement's rows,
// formatted by the server as the spreadsheet shows it.

#include "DatabaseTest.h"
#include "reports/balance_sheet/export/BalanceSheetFigures.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"
#include "reports/income_statement/export/IncomeStatementFigures.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"
#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/figures/FigureWriters.h"

#include "QtPrinters.h"
#include "SpreadsheetReader.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace zepra::figures {
namespace {

using test::SheetRows;

// The demo database that scripts/test loads; only read here.
class ReportFiguresTest : public ::testing::Test {
protected:
    // The test is skipped without a server or a spreadsheet reader. The demo database is held
    // while the test runs, and its connection serves every Query below.
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        ZEPRA_REQUIRE_SPREADSHEET_READER();
        m_database = zepra::test::demoDatabase();
    }

    // Runs `select <columns> from (<statement>) s <tail>` with the
    // statement's parameters, and returns every row's columns as text.
    QList<QStringList> serverRows(const QString& columns, const QStringList& statement,
                                  const std::function<void(db::Query&)>& bind,
                                  const QString& tail = {})
    {
        // The statement becomes a subquery, so a trailing ';' would break the SQL.
        QString text = statement.join(QLatin1Char('\n')).trimmed();
        if (text.endsWith(QLatin1Char(';')))
            text.chop(1);
        db::Query query;
        // For example, columns "sum(x)" and tail "group by y" give "select sum(x) from
        // (<statement>) s group by y". bind then sets the statement's parameters.
        query.setSql(QStringLiteral("select %1 from (%2) s %3").arg(columns, text, tail));
        bind(query);
        query.open();
        QList<QStringList> rows;
        // Every field is read as text, so the server's own formatting is what gets compared.
        for (query.first(); !query.eof(); query.next()) {
            QStringList row;
            for (int c = 0; c < query.fieldCount(); ++c)
                row << query.field(c).asString();
            rows << row;
        }
        return rows;
    }

    std::unique_ptr<db::Database> m_database;
};

// The server's text for an amount as a spreadsheet in English shows it with
// the format code given: thousands with ',', the decimals given, negatives
// with a minus or in parentheses.
QString shown(const QString& expression, int decimals, bool parentheses = false)
{
    // For 2 decimals the pattern is 'FM999,999,999,999,990.00'; for 0 it has no point. FM drops
    // the padding. The value is first rounded, with null taken as 0. With parentheses, -1234.5
    // becomes "(1,234.50)". The case expression uses the rounded expression three times.
    const QString pattern = QStringLiteral("'FM999,999,999,999,990%1'")
                                .arg(decimals ? QLatin1Char('.') + QString(decimals, QLatin1Char('0')) : QString());
    const QString rounded = QStringLiteral("round(coalesce(%1, 0), %2)").arg(expression).arg(decimals);
    if (!parentheses)
        return QStringLiteral("to_char(%1, %2)").arg(rounded, pattern);
    return QStringLiteral("case when %1 < 0 then '(' || to_char(-%1, %2) || ')' else to_char(%1, %2) end")
        .arg(rounded, pattern);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The row of a sheet whose first cell with text is `caption`.
const std::vector<test::SheetCell>* rowCaptioned(const SheetRows& rows, const QString& caption,
                                                 int column = 0)
{
    // Returns the first row whose cell at `column` shows `caption`, or nullptr when no row does.
    // Rows too short to have that column are skipped.
    for (const auto& row : rows)
        if (int(row.size()) > column && row[size_t(column)].shown == caption)
            return &row;
    return nullptr;
}

TEST_F(ReportFiguresTest, IncomeStatementTotalsAndSubtotalsAreTheServersSums)
{
    // The chain runs March 2026 for company 1, split by cost object. Its queries stay open on the
    // chain for the checks below.
    reports::income_statement::IncomeStatementChain chain;
    const reports::income_statement::IncomeStatementRequest request{
        .codigoEmpresa = 1, .dataInicial = QDate(2026, 3, 1), .dataFinal = QDate(2026, 3, 31),
        .quebrarObjetoCusto = true};
    ASSERT_EQ(chain.run(request), reports::income_statement::IncomeStatementChain::Outcome::Ready);
    const QList<FigureTable> tables = reports::income_statement::incomeStatementFigures(chain, true);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dre.xlsx"));
    writeFile(file, figureWorkbook({QStringLiteral("Demonstrativo do Resultado do Exercício"),
                                    QStringLiteral("CTB003"), QStringLiteral("1"), QStringLiteral("Período"),
                                    QStringLiteral("01/03/2026 a 31/03/2026"), QStringLiteral("u"), {}},
                                   tables));
    // One sheet for each figure table, in the order the tables were given.
    EXPECT_EQ(test::SpreadsheetReader::sheetNames(file),
              (QStringList{QStringLiteral("Demonstrativo"), QStringLiteral("Famílias e Grupos"),
                           QStringLiteral("Despesas")}));
    const std::vector<SheetRows> sheets = test::SpreadsheetReader::allSheets(file);
    ASSERT_EQ(sheets.size(), 3u);

    // Parameter names of the report's statements. The same period is given to the chain above.
    auto bindPeriod = [](db::Query& q) {
        q.setFloat(QStringLiteral("CODIGO_EMPRESA"), 1);
        q.setDate(QStringLiteral("DATA_INICIAL"), QDate(2026, 3, 1));
        q.setDate(QStringLiteral("DATA_FINAL"), QDate(2026, 3, 31));
    };

    // Statement block: the server's values as printed.
    {
        // Parallel lists: the field at index i is shown on the row captioned captions[i] in column
        // 1, with its value in column 3.
        const QStringList fields{"RECEITAS_VENDAS", "RECEITA_LIQUIDA", "CMV", "LUCRO_BRUTO",
                                 "BAIXA_CANCELAMENTO", "LUCRO_BRUTO_ATUALIZADO"};
        const QStringList captions{"Receitas de Vendas", "RECEITA LIQUIDA", "CMV", "LUCRO BRUTO",
                                   "Baixas de Títulos (Receber)", "LUCRO BRUTO ATUALIZADO"};
        db::Query& q = chain.Qr_LucroBrutoAtualizado();
        q.first();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            SCOPED_TRACE(captions[i].toStdString());
            const auto* row = rowCaptioned(sheets[0], captions[i], 1);
            ASSERT_NE(row, nullptr);
            db::Query server;
            // The field's exact decimal text goes to the server as numeric, and the server formats
            // it the same way as the sums.
            server.setSql(QStringLiteral("select %1").arg(shown(QStringLiteral(":v::numeric"), 2)));
            server.setNumeric(QStringLiteral("v"), q.field(fields[i]).decimalText());
            server.open();
            EXPECT_EQ(row->at(3).shown, server.field(0).asString());
        }
    }

    // Family and group table: the TOTAL row against the server's sums.
    {
        const QStringList quantity{"QUANTIDADE_ESTOQUE_INICIAL", "COMPRA_QUANTIDADE", "VENDA_QUANTIDADE",
                                   "QUANTIDADE_ESTOQUE_FINAL"};
        QStringList columns;
        const char* const measures[] = {
            "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL",
            "COMPRA_QUANTIDADE",          "COMPRA_PESO",          "COMPRA_VALOR",
            "VENDA_QUANTIDADE",           "VENDA_PESO",           "VENDA_VALOR",
            "QUANTIDADE_ESTOQUE_FINAL",   "PESO_ESTOQUE_FINAL",   "VALOR_ESTOQUE_FINAL"};
        // m % 3 picks the decimals: 0 for quantities, 3 for weights and 2 for values. For example,
        // m = 4 (COMPRA_PESO) gives 3.
        for (int m = 0; m < 12; ++m)
            columns << shown(QStringLiteral("sum(\"%1\")").arg(QLatin1String(measures[m])), m % 3 == 0 ? 0 : m % 3 == 1 ? 3 : 2);
        const QList<QStringList> sums =
            serverRows(columns.join(QLatin1Char(',')), reports::income_statement::statements::relatorio(), bindPeriod);
        const auto* total = rowCaptioned(sheets[1], QStringLiteral("TOTAL"));
        ASSERT_NE(total, nullptr);
        // Three caption columns come before the twelve measures, which take columns 3 to 14.
        ASSERT_EQ(total->size(), 15u);
        for (int m = 0; m < 12; ++m)
            EXPECT_EQ(total->at(size_t(3 + m)).shown, sums[0][m]) << measures[m];
    }

    // Expense table: each cost object's subtotal (where it has several
    // lines) and the TOTAL row.
    {
        // Adds the cost-object listing parameter that the expense statement takes.
        auto bindExpenses = [&](db::Query& q) {
            bindPeriod(q);
            q.setFloat(QStringLiteral("LISTAR_OBJETO_CUSTO"), 1);
        };
        const QString figures = QStringList{shown(QStringLiteral("sum(\"CREDITO\")"), 2),
                                            shown(QStringLiteral("sum(\"DEBITO\")"), 2),
                                            shown(QStringLiteral("sum(\"SALDO\")"), 2),
                                            shown(QStringLiteral("sum(\"PERCENTUAL\")"), 3)}
                                    .join(QLatin1Char(','));
        const QStringList despesa = reports::income_statement::statements::despesaContabil();
        // Only cost objects with more than one line get a subtotal row, listed in the order of
        // each object's first line.
        const QList<QStringList> subtotals = serverRows(
            figures, despesa, bindExpenses,
            QStringLiteral("group by \"CODIGO_OBJETO_CUSTO\" having count(*) > 1 "
                           "order by min(\"LINHA_OBJETO_CUSTO\")"));
        const QList<QStringList> total = serverRows(figures, despesa, bindExpenses);

        QList<QStringList> sheetSubtotals;
        // A subtotal row has "Subtotal" in column 3 and its four figures in columns 4 to 7.
        for (const auto& row : sheets[2])
            if (row.size() > 3 && row[3].shown == QLatin1String("Subtotal"))
                sheetSubtotals << QStringList{row[4].shown, row[5].shown, row[6].shown, row[7].shown};
        EXPECT_FALSE(sheetSubtotals.isEmpty()) << "the demo period has cost objects of several lines";
        EXPECT_EQ(sheetSubtotals.size(), subtotals.size());
        // The sets ignore order, and the size check above catches a missing or extra subtotal.
        EXPECT_EQ(QSet<QStringList>(sheetSubtotals.begin(), sheetSubtotals.end()),
                  QSet<QStringList>(subtotals.begin(), subtotals.end()));
        const auto* totalRow = rowCaptioned(sheets[2], QStringLiteral("TOTAL"));
        ASSERT_NE(totalRow, nullptr);
        EXPECT_EQ((QStringList{totalRow->at(4).shown, totalRow->at(5).shown, totalRow->at(6).shown,
                               totalRow->at(7).shown}),
                  total[0]);
    }
}

TEST_F(ReportFiguresTest, BalanceSheetSubtotalsGrandTotalsAndResultAreTheServersSums)
{
    reports::balance_sheet::BalanceSheetStatement statement;
    // Opens the balance sheet of company "1" at 31/03/2026, the date bound below.
    statement.open(QStringLiteral("1"), QDate(2026, 3, 31));
    const FigureTable table = reports::balance_sheet::balanceSheetFigures(statement.Qr_Relatorio());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("balanco.xlsx"));
    writeFile(file, figureWorkbook({QStringLiteral("Balanço Patrimonial (Financeiro)"),
                                    QStringLiteral("CTB004"), QStringLiteral("1"), QStringLiteral("Data Base"),
                                    QStringLiteral("31/03/2026"), QStringLiteral("u"), {}},
                                   {table}));
    const SheetRows rows = test::SpreadsheetReader::firstSheet(file);

    auto bind = [](db::Query& q) {
        q.setNumeric(QStringLiteral("codigo_empresa"), QStringLiteral("1"));
        q.setDate(QStringLiteral("data_base"), QDate(2026, 3, 31));
    };
    const QStringList text{reports::balance_sheet::BalanceSheetStatement::statementText()};
    // One sum for each group, in group-code order. The sheet's groups must come in this same
    // order.
    const QList<QStringList> groups =
        serverRows(shown(QStringLiteral("sum(\"SALDO\")"), 2, true), text, bind,
                   QStringLiteral("group by \"CODIGO_GRUPO\" order by \"CODIGO_GRUPO\""));
    // The caption is built as 'Total ' plus the description, the way the sheet captions its
    // grand-total rows.
    const QList<QStringList> grand = serverRows(
        QStringLiteral("'Total ' || min(\"DESCRICAO_GRANDE_GRUPO\"), ") +
            shown(QStringLiteral("sum(\"SALDO\")"), 2, true),
        text, bind, QStringLiteral("group by \"CODIGO_GRANDE_GRUPO\" order by \"CODIGO_GRANDE_GRUPO\""));
    const QList<QStringList> result =
        serverRows(shown(QStringLiteral("sum(\"SALDO_COMPUTADO\")"), 2, true), text, bind);

    // Column 0 holds a row's caption and column 5 its subtotal.
    enum { Group = 0, Subtotal = 5 };
    QList<QStringList> sheetGroups;
    QList<QStringList> sheetGrand;
    for (const auto& row : rows) {
        // Only rows with a number in column 5 are kept. Rows captioned "Total " are grand totals,
        // the result row is checked apart, and every other kept row is a group.
        if (row.size() <= Subtotal || row[Subtotal].shown.isEmpty() || row[Subtotal].text)
            continue;
        const QString& caption = row[Group].shown;
        if (caption.startsWith(QLatin1String("Total ")))
            sheetGrand << QStringList{caption, row[Subtotal].shown};
        else if (caption != QStringLiteral("RESULTADO DO BALANÇO"))
            sheetGroups << QStringList{row[Subtotal].shown};
    }
    EXPECT_GE(sheetGroups.size(), 5) << "the demo balance sheet has groups";
    EXPECT_EQ(sheetGroups, groups);
    EXPECT_EQ(sheetGrand, grand);
    const auto* last = rowCaptioned(rows, QStringLiteral("RESULTADO DO BALANÇO"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->at(Subtotal).shown, result[0][0]);

    // The CSV carries the same result, exact and with a decimal comma.
    const QByteArray csv = figureCsv({}, table);
    // trim_scale removes trailing zeros: 1234.500 becomes "1234.5", then "1234,5", the exact form
    // the CSV uses.
    const QList<QStringList> exact = serverRows(
        QStringLiteral("replace(trim_scale(sum(\"SALDO_COMPUTADO\"))::text, '.', ',')"), text, bind);
    // The caption, four empty cells, the value in column 5 and a ';' before the next column.
    EXPECT_TRUE(csv.contains("\"RESULTADO DO BALANÇO\";;;;;" + exact[0][0].toUtf8() + ";"))
        << csv.right(200).toStdString();
}

} // namespace
} // namespace zepra::figures
