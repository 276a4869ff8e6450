#pragma once

#include "BalanceSheetDates.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "reports/frame/PageFrame.h"

#include <memory>
#include <vector>

namespace zepra::report {
class TextComponent;
}

namespace zepra::reports::balance_sheet::across_dates {

// The balance sheets side by side on a landscape letter page inside the
// library's frame: what each line prints on the left, then its amount at
// each date and the variation of the last two dates (value and %). Each
// grand group opens with its caption; each group closes with its subtotal
// row, each grand group with its total, and "RESULTADO DO BALANÇO" ends the
// page. A date's amount carries datesDrillKey(): drillOf() turns it into the
// single report's key at that date. A last page charts ATIVO and PASSIVO by
// group at each date (structureChart()).
//
// Whoever owns it fills the frame before every generation (frame().fill from
// the report's before-print event), with datesText() for the date line.
class DatesReport {
public:
    // The view must outlive the report.
    DatesReport(const BalanceSheetDates& dates, forms::PageFrame::LogoProvider logo);
    ~DatesReport();

    DatesReport(const DatesReport&) = delete;
    DatesReport& operator=(const DatesReport&) = delete;

    report::Report& ppReport() { return m_report; }
    forms::PageFrame& frame() { return m_frame; }

    static QString title();
    // The fields of a date column: a line's amount ("S1" for the first
    // date), which opens into its documents, and a total's ("T1").
    static QString amountField(int column);
    static QString totalField(int column);

private:
    void fillRows(const BalanceSheetDates& dates);
    void layOut(const BalanceSheetDates& dates);
    void applyLineWeight();

    report::Report m_report;
    forms::PageFrame m_frame;
    std::unique_ptr<report::MemoryPipeline> m_rows;
    std::vector<report::TextComponent*> m_texts; // bold on caption and total rows
};

} // namespace zepra::reports::balance_sheet::across_dates
