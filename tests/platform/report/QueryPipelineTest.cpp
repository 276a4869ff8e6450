// A report over a query of the database layer: the types it delivers,
// nulls, exact numerics, and the cursor it leaves.
#include "ReportFixtures.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"
#include "platform/report/QueryPipeline.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace zepra::report;
using namespace zepra::report::test;

namespace {

// Each test gets a fresh server, a database pointed at it and a query with its SQL set but not
// opened. Tests that need rows open the query themselves, and AClosedQueryReadsAsNoRows depends on
// it staying closed.
class QueryPipelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_server = std::make_unique<zepra::test::TestDatabase>(QStringLiteral("template1"));
        m_database = std::make_unique<zepra::db::Database>(QStringLiteral("Data_Base"));
        // The database connects through the connection string of the test server created just
        // above, so it must come after m_server.
        m_database->setParams({QStringLiteral("SERVER NAME=%1").arg(m_server->conninfo())});
        // The SQL comes from a resource file as lines; setting it does not open the query.
        query.setSql(zepra::db::sqlResourceLines(QStringLiteral("report_engine_test/pipeline_rows.sql")));
    }

    std::unique_ptr<zepra::test::TestDatabase> m_server;
    std::unique_ptr<zepra::db::Database> m_database;

protected:
    // Members are initialised in declaration order, so query must be declared before pipeline,
    // which is built over it; swapping the two would hand the pipeline an unconstructed query.
    zepra::db::Query query;
    QueryPipeline pipeline{QStringLiteral("BDEPipeline"), query};
};

TEST_F(QueryPipelineTest, DeliversTypedValuesAndNulls)
{
    query.open();
    ASSERT_TRUE(pipeline.hasRows());
    // The resource query gives three rows; the second carries the nulls checked after next().
    EXPECT_EQ(pipeline.recordCount(), 3);
    pipeline.first();
    // Upper-case names find the lower-case columns.
    EXPECT_EQ(pipeline.value(QStringLiteral("VALOR")).value<Decimal>().toString(), QStringLiteral("1.005"));
    EXPECT_EQ(pipeline.value(QStringLiteral("PESO")).value<Decimal>().toString(), QStringLiteral("0.5"));
    // The expectation is built as qlonglong to match the type the pipeline delivers for this
    // integer column.
    EXPECT_EQ(pipeline.value(QStringLiteral("CODIGO")), QVariant(qlonglong(1)));
    EXPECT_EQ(pipeline.value(QStringLiteral("NOME")), QVariant(QStringLiteral("item 1")));
    EXPECT_EQ(pipeline.value(QStringLiteral("DATA")), QVariant(QDate(2025, 1, 31)));
    EXPECT_EQ(pipeline.value(QStringLiteral("MOMENTO")), QVariant(QDateTime(QDate(2025, 1, 31), QTime(8, 5, 9))));
    EXPECT_EQ(pipeline.value(QStringLiteral("MARCADO")), QVariant(true));
    pipeline.next();
    // CODIGO is not in this list; only the other columns are checked for nulls, each reading as an
    // invalid QVariant.
    for (const char* field : {"VALOR", "PESO", "NOME", "DATA", "MOMENTO", "MARCADO"})
        EXPECT_FALSE(pipeline.value(QString::fromLatin1(field)).isValid()) << field;
    // A column the query lacks is an error, unlike a null, which reads as an invalid value.
    EXPECT_THROW(pipeline.value(QStringLiteral("NO_SUCH_COLUMN")), ReportError);
}

TEST_F(QueryPipelineTest, AReportPrintsTheRowsWithExactRoundingAndLeavesTheLastRowCurrent)
{
    query.open();
    Report report;
    addPageFrame(report);
    report.setPipeline(&pipeline);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    addField(detail, QStringLiteral("valor"), QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,#0.00"));
    addField(detail, QStringLiteral("data"), QStringLiteral("DATA"), 70).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto& total = report.addBand(BandKind::Summary, QStringLiteral("summary"), kLine).add<DBCalc>(QStringLiteral("total"));
    total.setDataField(QStringLiteral("VALOR"));
    total.setDisplayFormat(QStringLiteral("#,0.00;(#,0.00)"));
    total.setGeometry(0, 0, 40, kLine);

    // Only the first page is inspected; three rows fit on it.
    const Page page = fixedClockGenerator().generate(report).pages.at(0);

    QStringList values;
    for (const DrawItem* item : page.findAll(QStringLiteral("valor")))
        values.append(item->text());
    // 1.005 and 3.015 round up at the cent; the null prints nothing.
    EXPECT_EQ(values, (QStringList{"1,01", "3,02"}));
    // The total adds the exact values 1.005 + 3.015 = 4.020, and the null row adds nothing.
    EXPECT_EQ(page.find(QStringLiteral("total"))->text(), QStringLiteral("4,02"));
    EXPECT_EQ(page.find(QStringLiteral("data"))->text(), QStringLiteral("31/01/2025"));
    // After the report the cursor stays on the last row, not past it, so eof is false and code run
    // afterwards still reads that row.
    EXPECT_EQ(query.recNo(), 2);
    EXPECT_FALSE(query.eof());
}

TEST_F(QueryPipelineTest, AClosedQueryReadsAsNoRows)
{
    EXPECT_FALSE(pipeline.isActive());
    EXPECT_FALSE(pipeline.hasRows());
    EXPECT_TRUE(pipeline.eof());
    EXPECT_FALSE(pipeline.value(QStringLiteral("VALOR")).isValid());

    Report report;
    report.setPipeline(&pipeline);
    addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("valor"),
             QStringLiteral("VALOR"));
    // A closed pipeline still yields a first page, since pages.at(0) would throw otherwise, but it
    // yields no detail lines.
    EXPECT_EQ(fixedClockGenerator().generate(report).pages.at(0).findAll(QStringLiteral("valor")).size(), 0u);
}

} // namespace
