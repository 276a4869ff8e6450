/*
 * Runs the balance-sheet statement for a company and base date, reads each printed row of its
 * Qr_Relatorio query into a Row of text values (SQL null becomes the word "null"), and checks
 * every run against rules the report must keep before returning the rows. The checks cover lines
 * that must appear exactly once, each row's grand group and sign, row numbering and order within
 * groups, and that each printed line opens into documents summing to its saldo. lines() then picks
 * rows by group and renders them as pipe-joined strings with amounts in cents form.
 */
#include "StatementRows.h"

#include "DocumentSum.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/report/DrillKey.h"
#include "platform/report/QueryPipeline.h"
#include "reports/balance_sheet/drill/BalanceSheetDocuments.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>

#include <utility>

namespace zepra::reports::balance_sheet::test {

namespace {

const QString kNull = QStringLiteral("null");

// Flips the sign of decimal text without parsing it: "12.50" becomes "-12.50" and "-3" becomes
// "3". A value with no nonzero digit, such as "0.00", stays unsigned so that it compares equal to
// a computed zero, and null passes through unchanged.
QString negated(const QString& decimal)
{
    if (decimal == kNull)
        return decimal;
    if (decimal.startsWith(QLatin1Char('-')))
        return decimal.mid(1);
    const bool zero = !decimal.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return zero ? decimal : QLatin1Char('-') + decimal;
}

// Codes are whole numbers; only their order matters here. Null sorts last.
double orderKey(const QString& code)
{
    // Infinity places null after every real code.
    return code == kNull ? std::numeric_limits<double>::infinity() : code.toDouble();
}

// Compares as plain text, so "10" sorts before "9"; null sorts after any other value.
int compareNullsLast(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    if (a == kNull)
        return 1;
    if (b == kNull)
        return -1;
    return a < b ? -1 : 1;
}

void checkInvariants(const std::vector<Row>& rows)
{
    // The lines that aggregate without grouping.
    const std::vector<std::pair<QString, QString>> alwaysPresent{
        {QStringLiteral("104"), QStringLiteral("1")},    {QStringLiteral("105"), QStringLiteral("9998")},
        {QStringLiteral("105"), QStringLiteral("9999")}, {QStringLiteral("199"), QStringLiteral("9997")},
        {QStringLiteral("202"), QStringLiteral("1")},    {QStringLiteral("202"), QStringLiteral("2")},
        {QStringLiteral("203"), QStringLiteral("1")},
    };
    // Each listed group and subgroup pair must be printed exactly once, whatever the data, since
    // these lines aggregate without grouping.
    for (const auto& [grupo, subgrupo] : alwaysPresent) {
        const auto n = std::count_if(rows.begin(), rows.end(), [&](const Row& r) {
            return r.codigoGrupo == grupo && r.codigoSubgrupo == subgrupo;
        });
        EXPECT_EQ(n, 1) << "line " << grupo.toStdString() << "/" << subgrupo.toStdString();
    }

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // Groups below 200 are assets (grand group 1, ATIVO) and the rest are liabilities. The
        // computed balance must equal saldo for assets and its negation for liabilities; both
        // sides go through cents() so that "5" and "5.00" match.
        const bool asset = r.codigoGrupo.toInt() < 200;
        EXPECT_EQ(r.codigoGrandeGrupo, asset ? QStringLiteral("1") : QStringLiteral("2")) << r.line().toStdString();
        EXPECT_EQ(r.descricaoGrandeGrupo, asset ? QStringLiteral("ATIVO") : QStringLiteral("PASSIVO"));
        EXPECT_EQ(cents(r.saldoComputado), cents(asset ? r.saldo : negated(r.saldo))) << r.line().toStdString();

        // Numbering restarts at 1 on each new group, groups must rise numerically, and the row
        // before a new group must be that group's last (num equals count), since it carries the
        // subtotal.
        const bool firstOfGroup = i == 0 || rows[i - 1].codigoGrupo != r.codigoGrupo;
        if (firstOfGroup) {
            EXPECT_EQ(r.rowcontrolNum, 1) << r.line().toStdString();
            if (i > 0) {
                EXPECT_LT(rows[i - 1].codigoGrupo.toInt(), r.codigoGrupo.toInt()) << "groups out of order";
                EXPECT_EQ(rows[i - 1].rowcontrolNum, rows[i - 1].rowcontrolCount)
                    << "the last printed row of a group must carry its subtotal: " << rows[i - 1].line().toStdString();
            }
        } else {
            const Row& p = rows[i - 1];
            // Inside a group, numbers rise by one and every row shares the group's count.
            EXPECT_EQ(r.rowcontrolNum, p.rowcontrolNum + 1) << r.line().toStdString();
            EXPECT_EQ(r.rowcontrolCount, p.rowcontrolCount);
            // Subgroups rise numerically; rows with the same subgroup rise by detalhes1, with null
            // last.
            const bool ordered = orderKey(p.codigoSubgrupo) < orderKey(r.codigoSubgrupo) ||
                                 (p.codigoSubgrupo == r.codigoSubgrupo && compareNullsLast(p.detalhes1, r.detalhes1) <= 0);
            EXPECT_TRUE(ordered) << "out of order: " << p.line().toStdString() << " before " << r.line().toStdString();
        }
    }
    // The final row must close its group as well.
    if (!rows.empty()) {
        EXPECT_EQ(rows.back().rowcontrolNum, rows.back().rowcontrolCount);
    }
}

// Every line opens into documents that add up to its saldo, in the
// server's numeric; a line of 0 or of nothing into none that add up to more.
// The key is the one the printed line carries: its values as the report
// reads them from the statement.
void checkDocumentsAddUp(db::Query& query, const QString& empresa, const QDate& dataBase)
{
    // Walks the same query through the report pipeline, so each drill key holds the values the
    // printed report reads.
    report::QueryPipeline printed(QStringLiteral("Qr_Relatorio"), query);
    for (printed.first(); !printed.eof(); printed.next()) {
        const report::DrillKey key = printedLineKey(printed);
        const QString saldo = query.field(QStringLiteral("SALDO")).decimalText();
        const forms::DocumentList list = balanceSheetDocuments(
            forms::DocumentRequest::atBaseDate(report::Decimal::parse(empresa), dataBase, key));
        const auto [equal, sum] = zepra::test::addsUpTo(list, saldo);
        EXPECT_TRUE(equal) << "the documents of " << list.caption.toStdString() << " add up to "
                           << sum.toStdString() << ", the line's saldo is " << saldo.toStdString();
    }
    // Leaves the query back on its first row after the walk.
    query.first();
}

} // namespace

// Normalizes decimal text to at least two fraction digits and trims only trailing zeros beyond
// two, without rounding: "5" gives "5.00", "-0.1" gives "-0.10", "1079.750" gives "1079.75", and
// "1.235" stays as it is.
QString cents(const QString& decimal)
{
    if (decimal == kNull)
        return decimal;
    QString digits = decimal;
    QString sign;
    if (digits.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        digits.remove(0, 1);
    }
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = digits.contains(QLatin1Char('.')) ? digits.section(QLatin1Char('.'), 1) : QString();
    while (fraction.size() > 2 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (fraction.size() < 2)
        fraction.append(QLatin1Char('0'));
    return sign + whole + QLatin1Char('.') + fraction;
}

QString Row::line() const
{
    return QStringList{codigoGrupo, codigoSubgrupo, descricaoSubgrupo, detalhes1, cents(saldo), cents(saldoComputado)}
        .join(QLatin1Char('|'));
}

// All rows are collected first, then checked, so a test that reads the result has already
// exercised the invariants and the drill-down sums for its data.
std::vector<Row> runStatement(const QString& empresa, const QDate& dataBase)
{
    reports::balance_sheet::BalanceSheetStatement statement;
    statement.open(empresa, dataBase);
    auto& query = statement.Qr_Relatorio();

    auto text = [&query](const char* column) {
        const auto field = query.field(QLatin1String(column));
        return field.isNull() ? kNull : field.decimalText();
    };
    std::vector<Row> rows;
    for (query.first(); !query.eof(); query.next()) {
        rows.push_back(Row{
            .codigoGrandeGrupo = text("CODIGO_GRANDE_GRUPO"),
            .descricaoGrandeGrupo = text("DESCRICAO_GRANDE_GRUPO"),
            .codigoGrupo = text("CODIGO_GRUPO"),
            .descricaoGrupo = text("DESCRICAO_GRUPO"),
            .origem = text("ORIGEM"),
            .codigoSubgrupo = text("CODIGO_SUBGRUPO"),
            .descricaoSubgrupo = text("DESCRICAO_SUBGRUPO"),
            .detalhes1 = text("DETALHES_1"),
            .detalhes2 = text("DETALHES_2"),
            .saldo = text("SALDO"),
            .saldoComputado = text("SALDO_COMPUTADO"),
            .rowcontrolCount = query.field(QStringLiteral("ROWCONTROL_COUNT")).asInteger(),
            .rowcontrolNum = query.field(QStringLiteral("ROWCONTROL_NUM")).asInteger(),
        });
    }
    checkInvariants(rows);
    checkDocumentsAddUp(query, empresa, dataBase);
    return rows;
}

report::DrillKey printedLineKey(const report::Pipeline& printed)
{
    // The key names the SALDO column and holds one entry for each line key column, taken from the
    // pipeline's current row.
    report::DrillKey key{QStringLiteral("SALDO"), {}};
    for (const QString& column : BalanceSheetStatement::lineKeyColumns())
        key.line.insert(column, printed.value(column));
    return key;
}

// Groups are matched as text through QString::number, so 203 matches the code "203"; the
// statement's row order is kept.
std::vector<std::string> lines(const std::vector<Row>& rows, std::initializer_list<int> grupos)
{
    QSet<QString> wanted;
    for (int g : grupos)
        wanted.insert(QString::number(g));
    std::vector<std::string> out;
    for (const Row& r : rows) {
        if (wanted.contains(r.codigoGrupo))
            out.push_back(r.line().toStdString());
    }
    return out;
}

} // namespace zepra::reports::balance_sheet::test
