/*
 * Shared helpers for the statement tests: plain and rounded normalize decimal text so figures
 * compare as strings, SetUp gives each test its own database, a connection under the alias the
 * statements use and an ErpFixture, and openWithPeriod binds the company and period before
 * opening. TearDown undoes SetUp in reverse order.
 */
#include "StatementTest.h"

#include <QRegularExpression>

namespace zepra::reports::income_statement::test {

QString plain(const QString& decimal)
{
    QString out = decimal;
    // Only text with a point loses zeros, so "100" stays "100"; "0.000" becomes "0." and then "0".
    if (out.contains(QLatin1Char('.'))) {
        while (out.endsWith(QLatin1Char('0')))
            out.chop(1);
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
    }
    // A negative zero such as "-0.00" ends as "-0" and is written as "0".
    return out == QLatin1String("-0") ? QStringLiteral("0") : out;
}

// Example "9.995" with 2 places: fraction "995", third digit 5 rounds up, units "999" carries to
// "1000", whole "10", result "10.00".
QString rounded(const QString& decimal, int places)
{
    if (decimal.isEmpty())
        return {};
    const bool negative = decimal.startsWith(QLatin1Char('-'));
    QString digits = negative ? decimal.mid(1) : decimal;
    if (!digits.contains(QLatin1Char('.')))
        digits += QLatin1Char('.');
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integral = digits.left(point);
    // Padding to places + 1 digits makes sure the digit that decides rounding exists.
    QString fraction = digits.mid(point + 1).leftJustified(places + 1, QLatin1Char('0'));
    const bool roundUp = fraction.at(places) >= QLatin1Char('5');
    // Work on the digits as one whole number of 10^-places units.
    QString units = integral + fraction.left(places);
    if (roundUp) {
        qsizetype i = units.size() - 1;
        while (i >= 0 && units.at(i) == QLatin1Char('9')) {
            units[i] = QLatin1Char('0');
            --i;
        }
        if (i < 0)
            units.prepend(QLatin1Char('1'));
        else
            units[i] = QChar(units.at(i).unicode() + 1);
    }
    QString whole = units.left(units.size() - places);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    QString out = places > 0 ? whole + QLatin1Char('.') + units.right(places) : whole;
    // A negative that rounds to all zeros, such as "-0.001", drops its sign.
    const bool zero = !out.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return negative && !zero ? QLatin1Char('-') + out : out;
}

void StatementTest::SetUp()
{
    ZEPRA_REQUIRE_SERVER();
    m_testDb = std::make_unique<zepra::test::TestDatabase>();
    m_database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    m_database->setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    m_fx = std::make_unique<ErpFixture>(*m_testDb);
}

void StatementTest::TearDown()
{
    // The connection goes before the database it is connected to.
    m_fx.reset();
    m_database.reset();
    m_testDb.reset();
}

void StatementTest::openWithPeriod(db::Query& query, const QStringList& sql, int empresa,
                                   QDate dataInicial, QDate dataFinal)
{
    // Closing first lets a test reopen the same query with another company or period.
    query.close();
    query.setSql(sql);
    query.setFloat(QStringLiteral("CODIGO_EMPRESA"), empresa);
    query.setDate(QStringLiteral("DATA_INICIAL"), dataInicial);
    query.setDate(QStringLiteral("DATA_FINAL"), dataFinal);
    query.open();
}

QString StatementTest::value(const db::Query& query, const char* column)
{
    const db::Field field = query.field(QLatin1String(column));
    // Null stays an empty string, kept apart from a real "0".
    return field.isNull() ? QString() : plain(field.decimalText());
}

} // namespace zepra::reports::income_statement::test
