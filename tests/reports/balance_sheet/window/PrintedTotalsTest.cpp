// Every total the balance sheet prints, checked against the server: the
// statement runs on a small fixture whose groups begin with small negative
// lines (a running sum starts at zero, so its first addition is the one a
// faulty decimal gets wrong), the report prints the rows, and each group
// subtotal, both grand totals and the result must be the sums the server
// computes from the same rows.
#include "PrintedLines.h"

#include "../statements/ErpFixture.h"
#include "TestDatabase.h"

#include "platform/db/Database.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/ReportGenerator.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>

#include <map>

using namespace zepra;
using namespace zepra::reports::balance_sheet::test;

namespace {

// The server's sum of the amounts (decimal texts), rounded to the cent and
// written with two decimals; "0.00" for no amounts.
QString serverSum(const test::TestDatabase& db, const QStringList& amounts)
{
    return db.scalar(QStringLiteral("select round(coalesce(sum(v), 0), 2)::text "
                                    "from unnest('{%1}'::numeric[]) v")
                         .arg(amounts.join(QLatin1Char(','))));
}

// "-866007.21" as the balance sheet's "#,0.00;(#,0.00)" prints it.
QString printedAmount(const QString& cents)
{
    const bool negative = cents.startsWith(QLatin1Char('-'));
    const QString digits = negative ? cents.mid(1) : cents;
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole[i];
    }
    const QString text = grouped + QLatin1Char(',') + digits.section(QLatin1Char('.'), 1, 1);
    return negative ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// Groups begin with small negative lines: BANCOS with (0,05) from bank 1,
// then 866.007,26 and an overdraft; RESULTADO DO PERIODO with account 66 at
// (0,04) ahead of the movements of account 76; the unidentified credits with
// a few cents.
void smallNegativeFirstLines(const ErpFixture& erp)
{
    erp.conta({.chave = 10, .banco = 1, .numero = QStringLiteral("100")});
    erp.saldoConta(10, day(3, 1), QStringLiteral("0.05"), QStringLiteral("0"));
    erp.conta({.chave = 11, .banco = 341, .numero = QStringLiteral("200")});
    erp.saldoConta(11, day(3, 2), QStringLiteral("0"), QStringLiteral("866007.26"));
    erp.conta({.chave = 12, .banco = 500, .numero = QStringLiteral("300")});
    erp.saldoConta(12, day(3, 3), QStringLiteral("1234.56"), QStringLiteral("0.01"));
    erp.conta({.chave = 66, .banco = 1, .numero = QStringLiteral("66")});
    erp.saldoConta(66, day(3, 1), QStringLiteral("0.04"), QStringLiteral("0"));
    erp.conta({.chave = 76, .banco = 1, .numero = QStringLiteral("76")});
    erp.movimento({.chave = 1, .conta = 76, .data = day(3, 5), .valor = QStringLiteral("10.00"),
                   .complemento = QStringLiteral("RECEITA")});
    erp.movimento({.chave = 2, .conta = 76, .data = day(3, 6), .valor = QStringLiteral("0.07"),
                   .tipo = QStringLiteral("D"), .complemento = QStringLiteral("TARIFA")});
    erp.movimento({.chave = 3, .conta = 10, .data = day(3, 7), .valor = QStringLiteral("0.03")});
    erp.credito({.chave = 1, .tipo = QStringLiteral("I"), .valor = QStringLiteral("0.03"), .movimento = 3});
}

TEST(BalanceSheetPrintedTotals, EverySubtotalTotalAndTheResultAreTheServersSums)
{
    ZEPRA_REQUIRE_SERVER();
    test::TestDatabase testDb;
    ErpFixture erp(testDb);
    smallNegativeFirstLines(erp);

    db::Database database(QStringLiteral("Data_Base"));
    database.setParams({QStringLiteral("SERVER NAME=") + testDb.conninfo()});
    reports::balance_sheet::BalanceSheetStatement statement;
    statement.open(QStringLiteral("1"), kBase);
    db::Query& rows = statement.Qr_Relatorio();

    // The expected figures, from the statement's rows as the server wrote them.
    std::map<int, QStringList> perGroup; // in group order, as printed
    QStringList ativo, passivo, computado;
    for (rows.first(); !rows.eof(); rows.next()) {
        const int grupo = rows.field(QStringLiteral("CODIGO_GRUPO")).asInteger();
        QStringList& amounts = perGroup[grupo];
        const db::Field saldo = rows.field(QStringLiteral("SALDO"));
        if (!saldo.isNull()) {
            amounts << saldo.decimalText();
            (rows.field(QStringLiteral("CODIGO_GRANDE_GRUPO")).asInteger() == 1 ? ativo : passivo)
                << saldo.decimalText();
        }
        const db::Field signedSaldo = rows.field(QStringLiteral("SALDO_COMPUTADO"));
        if (!signedSaldo.isNull())
            computado << signedSaldo.decimalText();
    }
    ASSERT_EQ(perGroup[101], (QStringList{QStringLiteral("-0.05"), QStringLiteral("866007.26"),
                                          QStringLiteral("-1234.55")}))
        << "the fixture no longer starts BANCOS with a small negative line";
    ASSERT_EQ(perGroup[900].value(0), QStringLiteral("-0.04"));

    std::vector<std::string> expectedSubtotals;
    for (const auto& [grupo, amounts] : perGroup)
        expectedSubtotals.push_back(printedAmount(serverSum(testDb, amounts)).toStdString());

    rows.first();
    report::QueryPipeline pipeline(QStringLiteral("BDEPipeline"), rows);
    reports::balance_sheet::BalanceSheetReport balanceSheet(pipeline, [] { return QImage(); });
    const report::PageModel model = report::ReportGenerator().generate(balanceSheet.ppReport());

    // Subtotals close the ruled last line of each group; the grand totals
    // stand alone on their lines; the result closes the report.
    static const QRegularExpression lastSum(QStringLiteral("\\[([^\\]]*)\\] ~$"));
    static const QRegularExpression aloneSum(QStringLiteral("^\\[([^\\]]*)\\]$"));
    std::vector<std::string> subtotals, totals, result;
    for (const std::string& line : printedLines(model)) {
        const QString text = QString::fromStdString(line);
        if (const auto m = lastSum.match(text); m.hasMatch())
            subtotals.push_back(m.captured(1).toStdString());
        else if (const auto m = aloneSum.match(text); m.hasMatch())
            totals.push_back(m.captured(1).toStdString());
        else if (text.startsWith(QStringLiteral("RESULTADO DO BALANÇO")))
            result.push_back(text.section(QStringLiteral("["), 1).chopped(1).toStdString());
    }
    EXPECT_EQ(subtotals, expectedSubtotals);
    EXPECT_EQ(subtotals.front(), "864.772,66"); // -0.05 + 866007.26 - 1234.55, by hand
    EXPECT_EQ(totals, (std::vector<std::string>{printedAmount(serverSum(testDb, ativo)).toStdString(),
                                                printedAmount(serverSum(testDb, passivo)).toStdString()}));
    EXPECT_EQ(result, std::vector<std::string>{printedAmount(serverSum(testDb, computado)).toStdString()});
}

} // namespace
