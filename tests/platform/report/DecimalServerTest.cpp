// The report engine's decimal type against the server's numeric, the type
// every printed figure comes from: a few thousand seeded random pairs go to
// the server in one round trip, and each sum, difference, product,
// comparison and rounding must give the server's answer digit for digit.
#include "platform/report/Decimal.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QStringList>

#include <memory>
#include <random>
#include <utility>

using namespace zepra::report;

namespace {

constexpr int kPairs = 4000;
constexpr std::uint64_t kSeed = 20261215;
// Magnitudes from 1e-20 to 1e15, up to 30 significant digits.
constexpr int kLowestExponent = -20;
constexpr int kHighestExponent = 15;
constexpr int kMostDigits = 30;
constexpr int kPowerPairs = 3 * (kHighestExponent - kLowestExponent + 1);

// Plain decimal text of (-1)^negative * digits * 10^lastExponent, the way the
// server writes a numeric: no exponent, a zero before a leading point.
QString plainText(bool negative, const QString& digits, int lastExponent)
{
    QString text;
    if (lastExponent >= 0) {
        text = digits + QString(lastExponent, QLatin1Char('0'));
    } else {
        const int fraction = -lastExponent;
        QString padded = digits;
        if (padded.size() <= fraction)
            padded.prepend(QString(fraction - padded.size() + 1, QLatin1Char('0')));
        text = padded.left(padded.size() - fraction) + QLatin1Char('.') + padded.right(fraction);
    }
    return negative ? QLatin1Char('-') + text : text;
}

class OperandGenerator {
public:
    explicit OperandGenerator(std::uint64_t seed)
        : m_rng(seed)
    {
    }

    QString next()
    {
        const int kind = between(0, 9);
        const bool negative = between(0, 1) == 1;
        const int exponent = between(kLowestExponent, kHighestExponent);
        const int digits = between(1, kMostDigits);
        switch (kind) {
        case 0: // zero, written as the server and a careless writer would
            return QStringList{QStringLiteral("0"), QStringLiteral("-0"), QStringLiteral("0.000")}
                .at(between(0, 2));
        case 1: // 10^k itself
            return plainText(negative, QStringLiteral("1"), exponent);
        case 2: // just below 10^k: 99...9
            return plainText(negative, QString(digits, QLatin1Char('9')), exponent - digits);
        case 3: // just above 10^k: 10...01
            return plainText(negative,
                             QStringLiteral("1") + QString(std::max(digits - 2, 0), QLatin1Char('0'))
                                 + QStringLiteral("1"),
                             exponent - std::max(digits - 1, 1));
        case 4: // cents, the usual amount
            return plainText(negative, randomDigits(between(1, 12)), -2);
        default: // any value: most significant digit at 10^exponent
            return plainText(negative, randomDigits(digits), exponent - digits + 1);
        }
    }

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

private:
    QString randomDigits(int count)
    {
        QString digits;
        digits.append(QChar(u'1' + between(0, 8)));
        for (int i = 1; i < count; ++i)
            digits.append(QChar(u'0' + between(0, 9)));
        return digits;
    }

    std::mt19937_64 m_rng;
};

struct PgConnDeleter {
    void operator()(PGconn* c) const { PQfinish(c); }
};
struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};

QByteArray arrayLiteral(const QStringList& items)
{
    return (QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}')).toUtf8();
}

Decimal parsed(const QString& text)
{
    const auto d = Decimal::parse(text);
    if (!d)
        ADD_FAILURE() << "not a decimal: " << text.toStdString();
    return d.value_or(Decimal());
}

QString comparison(const Decimal& a, const Decimal& b)
{
    return a < b ? QStringLiteral("-1") : (a == b ? QStringLiteral("0") : QStringLiteral("1"));
}

TEST(DecimalServer, AgreesWithTheServersNumericOnRandomPairs)
{
    ZEPRA_REQUIRE_SERVER();
    zepra::test::TestDatabase db;
    std::unique_ptr<PGconn, PgConnDeleter> conn(db.connect());
    ASSERT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());

    OperandGenerator generate(kSeed);
    QStringList as, bs, places;
    // Every power of ten in the range against its neighbours at the most
    // digits: 10^k - 10^(k-30) and 10^k + 10^(k-29), where carries and
    // borrows run through every digit.
    const QString nines(kMostDigits, QLatin1Char('9'));
    const QString oneZerosOne = QLatin1Char('1') + QString(kMostDigits - 2, QLatin1Char('0')) + QLatin1Char('1');
    for (int k = kLowestExponent; k <= kHighestExponent; ++k) {
        const QString power = plainText(false, QStringLiteral("1"), k);
        const QString below = plainText(false, nines, k - kMostDigits);
        const QString above = plainText(false, oneZerosOne, k - kMostDigits + 1);
        const QString negativeBelow = plainText(true, nines, k - kMostDigits);
        for (const auto& [a, b] : {std::pair{below, power}, std::pair{power, above}, std::pair{negativeBelow, power}}) {
            as << a;
            bs << b;
            places << QString::number(generate.between(-3, 32));
        }
    }
    while (as.size() < kPowerPairs + kPairs) {
        as << generate.next();
        bs << generate.next();
        places << QString::number(generate.between(-3, 32));
    }

    // trim_scale drops the zeros the server's result scale adds, which the
    // type under test never keeps; the text is otherwise the server's own.
    const char* sql = R"(
        select trim_scale(a)::text, trim_scale(b)::text,
               trim_scale(a + b)::text, trim_scale(a - b)::text, trim_scale(a * b)::text,
               case when a < b then -1 when a = b then 0 else 1 end::text,
               trim_scale(round(a, n))::text, trim_scale(round(b, n))::text
          from unnest($1::numeric[], $2::numeric[], $3::int[]) with ordinality as t(a, b, n, i)
         order by i)";
    const QByteArray aText = arrayLiteral(as), bText = arrayLiteral(bs), nText = arrayLiteral(places);
    const char* params[] = {aText.constData(), bText.constData(), nText.constData()};
    std::unique_ptr<PGresult, PgResultDeleter> res(
        PQexecParams(conn.get(), sql, 3, nullptr, params, nullptr, nullptr, 0));
    ASSERT_EQ(PQresultStatus(res.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(res.get());
    ASSERT_EQ(PQntuples(res.get()), as.size());

    int mismatches = 0;
    for (int row = 0; row < as.size() && mismatches < 20; ++row) {
        const Decimal a = parsed(as[row]);
        const Decimal b = parsed(bs[row]);
        const int n = places[row].toInt();
        const QString ours[] = {a.toString(),       b.toString(),       (a + b).toString(),
                                (a - b).toString(), (a * b).toString(), comparison(a, b),
                                a.rounded(n).toString(), b.rounded(n).toString()};
        static const char* const what[] = {"a", "b", "a+b", "a-b", "a*b", "compare", "round(a,n)",
                                           "round(b,n)"};
        for (int col = 0; col < 8; ++col) {
            const QString server = QString::fromUtf8(PQgetvalue(res.get(), row, col));
            if (ours[col] != server) {
                ++mismatches;
                ADD_FAILURE() << what[col] << " for a=" << as[row].toStdString()
                              << " b=" << bs[row].toStdString() << " n=" << n
                              << ": server " << server.toStdString() << ", ours "
                              << ours[col].toStdString();
            }
        }
    }
}

} // namespace

namespace {

// Amounts as the reports divide them (a line by the net revenue, times a
// hundred): cents up to the billions, and small divisors where the
// remainder decides the last digit.
TEST(DecimalServer, QuotientRoundsAsTheServersNumericDivision)
{
    ZEPRA_REQUIRE_SERVER();
    zepra::test::TestDatabase db;
    std::unique_ptr<PGconn, PgConnDeleter> conn(db.connect());
    ASSERT_EQ(PQstatus(conn.get()), CONNECTION_OK) << PQerrorMessage(conn.get());

    std::mt19937_64 rng(kSeed);
    const auto between = [&](long long low, long long high) {
        return std::uniform_int_distribution<long long>(low, high)(rng);
    };
    QStringList as, bs, places;
    // Exact halves at the last place, both signs.
    for (const auto& [a, b] : {std::pair{"1", "8"}, std::pair{"-1", "8"}, std::pair{"5", "-2"},
                               std::pair{"0.125", "1"}, std::pair{"-2.5", "1"}, std::pair{"0", "-3"}}) {
        as << QString::fromLatin1(a);
        bs << QString::fromLatin1(b);
        places << QStringLiteral("2");
    }
    for (int i = 0; i < 2000; ++i) {
        const auto cents = [&] {
            const long long v = between(-99999999999LL, 99999999999LL) / (between(0, 1) ? 1 : 100000);
            return Decimal::fromInteger(v).toString() + QStringLiteral("e-2");
        };
        QString b = cents();
        if (Decimal::parse(b)->isZero())
            b = QStringLiteral("7");
        as << Decimal::parse(cents())->toString();
        bs << Decimal::parse(b)->toString();
        places << QString::number(between(0, 6));
    }

    const char* sql = R"(
        select trim_scale(round(a / b, n))::text
          from unnest($1::numeric[], $2::numeric[], $3::int[]) with ordinality as t(a, b, n, i)
         order by i)";
    const QByteArray aText = arrayLiteral(as), bText = arrayLiteral(bs), nText = arrayLiteral(places);
    const char* params[] = {aText.constData(), bText.constData(), nText.constData()};
    std::unique_ptr<PGresult, PgResultDeleter> res(
        PQexecParams(conn.get(), sql, 3, nullptr, params, nullptr, nullptr, 0));
    ASSERT_EQ(PQresultStatus(res.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(res.get());
    ASSERT_EQ(PQntuples(res.get()), as.size());

    int mismatches = 0;
    for (int row = 0; row < as.size() && mismatches < 20; ++row) {
        const auto ours = parsed(as[row]).dividedBy(parsed(bs[row]), places[row].toInt());
        ASSERT_TRUE(ours.has_value());
        const QString server = QString::fromUtf8(PQgetvalue(res.get(), row, 0));
        if (ours->toString() != server) {
            ++mismatches;
            ADD_FAILURE() << as[row].toStdString() << " / " << bs[row].toStdString() << " to "
                          << places[row].toStdString() << " places: server " << server.toStdString()
                          << ", ours " << ours->toString().toStdString();
        }
    }
    EXPECT_FALSE(Decimal::fromInteger(1).dividedBy(Decimal(), 2).has_value());
}

} // namespace
