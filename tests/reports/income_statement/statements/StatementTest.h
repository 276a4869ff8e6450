#pragma once

#include "ErpFixture.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include <memory>

namespace zepra::reports::income_statement::test {

// A day of January 2026, the period most tests ask for.
inline QDate jan(int day)
{
    return QDate(2026, 1, day);
}

// The decimal text without the trailing zeros of its scale: "540.000" -> "540",
// "-0.50" -> "-0.5".
QString plain(const QString& decimal);

// The decimal text rounded half away from zero to `places` decimals and
// written with exactly that many ("33.333..." -> "33.33"); empty for null.
QString rounded(const QString& decimal, int places = 2);

// Each test gets a database of its own from the ERP template, registered as
// the alias the statements run on, and a fixture builder for its rows.
class StatementTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `query` on the given statement with the company and period set
    // (company codes bound as numeric, like the windows do).
    void openWithPeriod(db::Query& query, const QStringList& sql, int empresa, QDate dataInicial,
                        QDate dataFinal);

    // The field of the current row as plain decimal text ("" for null).
    static QString value(const db::Query& query, const char* column);

    std::unique_ptr<zepra::test::TestDatabase> m_testDb;
    std::unique_ptr<db::Database> m_database;
    std::unique_ptr<ErpFixture> m_fx;
};

} // namespace zepra::reports::income_statement::test
