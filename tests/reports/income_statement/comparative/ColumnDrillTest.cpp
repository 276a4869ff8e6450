// Every figure of a month's or a company's column, on the demo database,
// opens into the documents of that column's single report, and the list
// adds up (in the server's numeric) to the figure the comparison printed.
// The total, the shares and the changes open nothing.
#include "DatabaseTest.h"
#include "DocumentSum.h"

#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/drill/IncomeStatementDocuments.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace zepra::reports::income_statement::comparative::test {
namespace {

BlockLine blockLineOfField(const QString& field)
{
    for (const BlockLineSpec& spec : kStatementBlock)
        if (field == QLatin1String(spec.field))
            return spec.line;
    ADD_FAILURE() << "no line of field " << field.toStdString();
    return BlockLine::PercSobreFaturamento;
}

// Opens every figure the printed comparison lets open; returns the columns
// whose figures opened.
QSet<int> openEveryFigure(const ComparativeStatement& statement, Analyses analyses)
{
    ComparativeReport printed(statement, analyses, [] { return QImage(); });
    const report::PageModel model = report::ReportGenerator().generate(printed.ppReport());
    QSet<int> opened;
    int figures = 0;
    for (const report::Page& page : model.pages) {
        for (const report::DrawItem& item : page.items) {
            if (!item.drill)
                continue;
            const report::DrillKey& key = *item.drill;
            SCOPED_TRACE(key.figure.toStdString() + " " + key.line.value(ComparativeReport::lineField()).toString().toStdString());
            const std::optional<ColumnFigure> figure = columnFigure(statement, key);
            if (!figure) {
                ADD_FAILURE() << "a drill key of no column";
                continue;
            }
            if (!opensIntoDocuments(figure->key))
                continue; // the percentage
            const int column = key.figure.mid(1).toInt() - 1;
            const StatementColumn& printedColumn = statement.columns.at(column);
            EXPECT_EQ(figure->request.codigoEmpresa, printedColumn.codigoEmpresa);
            EXPECT_EQ(figure->request.dataInicial, printedColumn.month);
            EXPECT_EQ(figure->request.dataFinal, printedColumn.lastDay);
            const std::optional<report::Decimal>& value =
                printedColumn.figures[size_t(blockLineOfField(figure->key.figure))];
            const forms::DocumentList list =
                incomeStatementDocuments(documentRequest(figure->request, figure->key), false);
            const auto [equal, sum] = zepra::test::addsUpTo(list, value ? value->toString() : QString());
            EXPECT_TRUE(equal) << "the documents add up to " << sum.toStdString() << ", the column printed "
                               << (value ? value->toString().toStdString() : "nothing");
            EXPECT_FALSE(list.changeSincePrinted());
            opened.insert(column);
            ++figures;
        }
    }
    // Every figure printed but the percentage, in every column (an empty
    // figure prints nothing to open).
    int printedFigures = 0;
    for (const StatementColumn& column : statement.columns)
        for (const BlockLineSpec& line : kStatementBlock)
            printedFigures += line.line != BlockLine::PercSobreFaturamento && column.figures[size_t(line.line)] ? 1 : 0;
    EXPECT_EQ(figures, printedFigures);
    return opened;
}

class ColumnDrill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_database = zepra::test::demoDatabase();
    }

    std::unique_ptr<db::Database> m_database;
};

TEST_F(ColumnDrill, ACompanysFigureIsItsSingleReportsAndItsDocumentsAddUpToIt)
{
    const ComparativeStatement statement =
        ComparativeRunner().run(CompaniesRequest{{1, 2, 101}, QDate(2026, 1, 10), QDate(2026, 3, 20)});
    EXPECT_EQ(openEveryFigure(statement, {.vertical = true}), (QSet<int>{0, 1, 2}));
}

TEST_F(ColumnDrill, AMonthsFigureIsItsSingleReportsAndItsDocumentsAddUpToIt)
{
    const ComparativeStatement statement =
        ComparativeRunner().run(ComparativeRequest{1, MonthRange::parse(QStringLiteral("01/2026-02/2026"))});
    EXPECT_EQ(openEveryFigure(statement, {.vertical = true, .horizontal = true}), (QSet<int>{0, 1}));
}

} // namespace
} // namespace zepra::reports::income_statement::comparative::test
