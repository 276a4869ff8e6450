#pragma once

#include "IncomeStatementLayout.h"
#include "reports/frame/PageFrame.h"
#include "platform/report/Report.h"

#include <QString>

#include <memory>
#include <vector>

namespace zepra::report {
class Band;
class Component;
class DBText;
class Label;
} // namespace zepra::report

namespace zepra::reports::income_statement {

class IncomeStatementChain;

// The printed income statement, ready to generate: the layout inside the
// page frame, over the rows of an income statement chain, with the options
// that change before each run and the band events that adjust the expense
// table while it prints. The window and the command line print through it.
//
// Whoever owns it fills the page frame before every generation, from the
// report's before-print event: frame().fill(...).
class IncomeStatementReport {
public:
    // Over the four queries of the chain, which must outlive the report.
    IncomeStatementReport(IncomeStatementChain& chain, forms::PageFrame::LogoProvider logo);
    // Over any rows (the pipelines must outlive the report).
    IncomeStatementReport(const IncomeStatementPipelines& pipelines,
                          forms::PageFrame::LogoProvider logo);
    ~IncomeStatementReport();

    IncomeStatementReport(const IncomeStatementReport&) = delete;
    IncomeStatementReport& operator=(const IncomeStatementReport&) = delete;

    report::Report& ppReport() { return m_report; }
    forms::PageFrame& frame() { return m_frame; }

    // Before each run: with the cost-object breakdown the expense table shows
    // the cost object's code and name first, with a subtotal after each cost
    // object, and moves the account columns right to make room; the header's
    // check box shows the choice; the rule above the statement block shows.
    // The settings stay until the next call.
    void applyOptions(bool quebrarObjetoCusto);

    // Gaps in millimetres under the expense table's last line, before its
    // total line: the wider one follows a cost object of several lines.
    static constexpr double kGapAfterSeveralLines = 5.03;
    static constexpr double kGapAfterOneLine = 1.68;

private:
    struct ChainPipelines;
    IncomeStatementReport(std::unique_ptr<ChainPipelines> chainPipelines,
                          forms::PageFrame::LogoProvider logo);

    void ppGroupHeaderBand3BeforePrint();
    void ppDetailBand2BeforePrint();
    void ppGroupFooterBand3BeforePrint();
    void ppGroupFooterBand1BeforePrint(report::Band& ppGroupFooterBand1);

    std::unique_ptr<ChainPipelines> m_chainPipelines; // when built over a chain
    report::Report m_report;
    forms::PageFrame m_frame;

    // What applyOptions changes.
    std::vector<report::Component*> m_costObjectColumns;
    report::Band* m_costObjectSubtotals = nullptr; // ppGroupFooterBand3
    report::Label* m_accountCodeHeading = nullptr;
    report::Label* m_accountNameHeading = nullptr;
    report::DBText* m_accountCode = nullptr;
    report::DBText* m_accountName = nullptr;
    report::Band* m_outerGroupRule = nullptr; // ppGroupHeaderBand2

    // The subtotal line of a cost object shows only when the cost object has
    // more than one line: the lines printed since it started.
    std::vector<report::Component*> m_subtotalLine;
    int m_costObjectLines = 0;
};

// The income statement's page frame: a landscape letter page with the period
// on the date line and the cost-object option on a third line. The reports
// made from the income statement start from it.
forms::PageFrameLayout incomeStatementFrame();

// The period as the report's header prints it: the two dates as they were
// given, joined by " a ".
QString periodText(const QString& dataInicial, const QString& dataFinal);

} // namespace zepra::reports::income_statement
