#include "BalanceSheetCommand.h"

#include "CliSession.h"
#include "JsonRows.h"

#include "platform/report/Decimal.h"
#include "reports/balance_sheet/statement/BalanceSheetStatement.h"

namespace zepra::cli {

namespace {

// "RESULTADO DO BALANÇO": the sum of the signed balances, added exactly.
QByteArray resultado(db::Query& rows)
{
    report::Decimal sum;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString text = rows.field(QStringLiteral("SALDO_COMPUTADO")).decimalText();
        if (!text.isEmpty())
            sum += report::Decimal::parse(text).value_or(report::Decimal());
    }
    rows.first();
    return sum.toString().toLatin1();
}

QByteArray balanceSheetJson(db::Query& rows)
{
    return "{\"relatorio\":\"CTB004\",\"linhas\":" + JsonText::rows(rows) +
           ",\"resultado\":" + resultado(rows) + "}\n";
}

} // namespace

int runBalanceSheet(const CommandLine& args)
{
    const double company = args.company();
    const QDate dataBase = args.date(QStringLiteral("data-base"));

    CliSession session(company);
    reports::balance_sheet::BalanceSheetStatement statement;
    statement.open(QString::number(company, 'f', 0), dataBase);
    if (args.has(QStringLiteral("json")))
        writeFileAtomically(args.value(QStringLiteral("json")), balanceSheetJson(statement.Qr_Relatorio()));
    return Ok;
}

} // namespace zepra::cli
