#pragma once

#include "BalanceSheetDates.h"
#include "reports/catalog/ReportResult.h"

namespace zepra::reports::balance_sheet::across_dates {

// The balance sheets side by side as their outputs read them: the PDF, a
// workbook of the view and of the structure chart's figures (with its native
// charts), a CSV file of each, and the JSON.
class DatesResult final : public ReportResult {
public:
    explicit DatesResult(BalanceSheetDates dates);

    const BalanceSheetDates& dates() const { return m_dates; }

    QDateTime moment() const override;
    figures::FigureHeading heading(const OutputContext& context) const override;
    QList<figures::FigureTable> figureTables() override;
    QByteArray json() override;
    void writePdf(QIODevice& pdf, const OutputContext& context) override;

private:
    BalanceSheetDates m_dates;
};

} // namespace zepra::reports::balance_sheet::across_dates
