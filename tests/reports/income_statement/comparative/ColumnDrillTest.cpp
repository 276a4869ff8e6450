// Every figure of a month's or a company's column, on the demo database,
// opens into the documents of that column's single report, and a figure of
// the total into those of the range's single report (months) or of every
// company's (companies); the list adds up (in the server's numeric) to the
// figure the comparison printed. The shares and the changes open nothing.
#include "DatabaseTest.h"
#include "DocumentSum.h"

#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/drill/IncomeStatementDocuments.h"

#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include <tuple>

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
    for (const report::DrawItem* item : zepra::test::drillItems(model)) {
        const report::DrillKey& key = *item->drill;
        SCOPED_TRACE(key.figure.toStdString() + " " + key.line.value(ComparativeReport::lineField()).toString().toStdString());
        const std::optional<ColumnFigure> figure = columnFigure(statement, key);
        if (!figure) {
            ADD_FAILURE() << "a drill key of no column";
            continue;
        }
        if (!opensIntoDocuments(figure->key))
            continue; // the percentage
        const bool total = key.figure == ComparativeReport::totalValueField();
        const int column = total ? int(statement.columns.size()) : key.figure.mid(1).toInt() - 1;
        // The reports the figure stands for: its column's, or for the
        // total the range's (months) or every company's.
        QList<std::tuple<double, QDate, QDate>> expected;
        if (!total)
            expected = {{statement.columns[column].codigoEmpresa, statement.columns[column].month,
                         statement.columns[column].lastDay}};
        else if (statement.kind == ColumnKind::Months)
            expected = {{statement.codigoEmpresa, statement.dataInicial, statement.dataFinal}};
        else
            for (const StatementColumn& c : statement.columns)
                expected.append({c.codigoEmpresa, c.month, c.lastDay});
        QList<std::tuple<double, QDate, QDate>> asked;
        QList<forms::DocumentRequest> requests;
        for (const IncomeStatementRequest& r : figure->requests) {
            asked.append({r.codigoEmpresa.value_or(-1), r.dataInicial, r.dataFinal});
            requests.append(documentRequest(r, figure->key));
        }
        EXPECT_EQ(asked, expected);
        const Figures& shown = total ? statement.total : statement.columns[column].figures;
        const std::optional<report::Decimal>& value = shown[size_t(blockLineOfField(figure->key.figure))];
        const forms::DocumentList list = incomeStatementDocuments(requests, false);
        const auto [equal, sum] = zepra::test::addsUpTo(list, value ? value->toString() : QString());
        EXPECT_TRUE(equal) << "the documents add up to " << sum.toStdString() << ", the column printed "
                           << (value ? value->toString().toStdString() : "nothing");
        EXPECT_FALSE(list.changeSincePrinted());
        opened.insert(column);
        ++figures;
    }
    // Every figure printed but the percentage, in every column and the
    // total (an empty figure prints nothing to open).
    QList<Figures> columns;
    for (const StatementColumn& column : statement.columns)
        columns.append(column.figures);
    columns.append(statement.total);
    int printedFigures = 0;
    for (const Figures& column : columns)
        for (const BlockLineSpec& line : kStatementBlock)
            printedFigures += line.line != BlockLine::PercSobreFaturamento && column[size_t(line.line)] ? 1 : 0;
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

TEST_F(ColumnDrill, ACompanysFigureIsItsSingleReportsAndTheTotalAllOfTheirs)
{
    const ComparativeStatement statement =
        ComparativeRunner().run(CompaniesRequest{{1, 2, 101}, QDate(2026, 1, 10), QDate(2026, 3, 20)});
    EXPECT_EQ(openEveryFigure(statement, {.vertical = true}), (QSet<int>{0, 1, 2, 3}));
}

TEST_F(ColumnDrill, AMonthsFigureIsItsSingleReportsAndTheTotalTheRangesReport)
{
    const ComparativeStatement statement =
        ComparativeRunner().run(ComparativeRequest{1, MonthRange::parse(QStringLiteral("01/2026-02/2026"))});
    EXPECT_EQ(openEveryFigure(statement, {.vertical = true, .horizontal = true}), (QSet<int>{0, 1, 2}));
}

} // namespace
} // namespace zepra::reports::income_statement::comparative::test
