// The balance sheets side by side on the demo data: every amount a date
// column prints opens, as the single report at that date, into documents
// that add up to it in the server's numeric.
#include "DatabaseTest.h"
#include "DocumentSum.h"
#include "platform/db/Database.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"
#include "reports/balance_sheet/across_dates/BalanceSheetDates.h"
#include "reports/balance_sheet/across_dates/DatesReport.h"
#include "reports/balance_sheet/drill/BalanceSheetDocuments.h"
#include "reports/frame/ChartPage.h"

#include <QImage>

namespace zepra::reports::balance_sheet::across_dates {
namespace {

TEST(DatesDrillOnTheDemo, EveryDateColumnAmountAddsUpToItsDocuments)
{
    ZEPRA_REQUIRE_SERVER();
    const auto database = zepra::test::demoDatabase();
    const BalanceSheetDates view
        = runBalanceSheetDates(QStringLiteral("1"), { QDate(2026, 3, 31), QDate(2026, 1, 31) });
    ASSERT_EQ(view.dates.first(), QDate(2026, 1, 31)) << "dates in ascending order";
    int amounts = 0;
    for (const DatedLine& line : view.lines)
        for (const auto& saldo : line.saldo)
            amounts += saldo ? 1 : 0;

    DatesReport printed(view, [] { return QImage(); });
    const report::PageModel model = report::ReportGenerator().generate(printed.ppReport());
    int opened = 0;
    for (const report::DrawItem* item : zepra::test::drillItems(model)) {
        // Only a line's amount carries a key: totals and a line
        // missing at a date print none.
        SCOPED_TRACE("amount printed as " + item->text().toStdString());
        const auto drill = drillOf(view, *item->drill);
        ASSERT_TRUE(drill);
        ASSERT_TRUE(opensIntoDocuments(drill->key));
        const auto printedAmount = report::toDecimal(item->drill->printed);
        ASSERT_TRUE(printedAmount);
        const forms::DocumentList list
            = balanceSheetDocuments(forms::DocumentRequest::atBaseDate(
                report::Decimal::parse(QStringLiteral("1")), drill->dataBase, drill->key));
        const auto [equal, sum] = zepra::test::addsUpTo(list, printedAmount->toString());
        EXPECT_TRUE(equal) << list.caption.toStdString() << " at "
                           << drill->dataBase.toString().toStdString()
                           << ": the documents add up to " << sum.toStdString();
        ++opened;
    }
    EXPECT_EQ(opened, amounts) << "every amount of a date column opens";
    EXPECT_GT(opened, 10);

    // The structure chart ends the report on a page of its own.
    const report::Page& last = model.pages.back();
    const QString chart = forms::ChartPage::chartName(0);
    EXPECT_TRUE(std::any_of(last.items.begin(), last.items.end(),
        [&](const report::DrawItem& item) { return item.source.startsWith(chart); }));
    EXPECT_TRUE(last.texts().contains(QStringLiteral("ATIVO e PASSIVO por grupo")));
    EXPECT_FALSE(last.texts().contains(QStringLiteral("RESULTADO DO BALANÇO")));
}

} // namespace
} // namespace zepra::reports::balance_sheet::across_dates
