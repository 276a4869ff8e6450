#pragma once

#include "reports/frame/PageFrame.h"
#include "platform/report/Report.h"

#include <QString>

namespace zepra::report {
class Band;
class DBCalc;
class Line;
class Pipeline;
} // namespace zepra::report

namespace zepra::reports::balance_sheet {

// How every amount of the balance sheet prints: negatives in parentheses.
inline const QString kAmountFormat = QStringLiteral("#,0.00;(#,0.00)");

// The page frame of the balance sheet: letter portrait, "Balanço
// Patrimonial", code "CTB004", the date line closed by a second rule.
forms::PageFrameLayout balanceSheetFrame();

// The printed balance sheet, `ppReport`, over the rows of the balance sheet
// statement as its pipeline delivers them (fields by their upper-case
// names), in their order: for each grand group ("ATIVO", "PASSIVO") its
// caption, the lines of each of its groups with the group's caption on the
// first line and the group's subtotal on the last, and the grand group's
// total; then "RESULTADO DO BALANÇO", the sum of the signed balances, on a
// grey box. Page header and footer are the frame's.
//
// No widgets: the window previews and prints it, the command line writes it
// as PDF. Whoever owns it fills the frame from the report's before-print
// event (frame().fill(...)); the pipeline must outlive it.
class BalanceSheetReport {
public:
    BalanceSheetReport(report::Pipeline& ppBDEPipeline, forms::PageFrame::LogoProvider logo);

    BalanceSheetReport(const BalanceSheetReport&) = delete;
    BalanceSheetReport& operator=(const BalanceSheetReport&) = delete;

    report::Report& ppReport() { return m_report; }
    forms::PageFrame& frame() { return m_frame; }

    // Before each detail line: the group's subtotal (ppDBCalc1, a running
    // sum restarted at each group) and its dotted rule (ppLine2) show only
    // on the line the statement numbers last in its group.
    void DetailBeforePrint(report::Band& detail);

private:
    void layOutGrandGroup();
    void layOutGroup();
    void layOutDetail();
    void layOutSummary();

    report::Report m_report;
    forms::PageFrame m_frame;
    report::DBCalc* m_subtotal = nullptr;
    report::Line* m_subtotalRule = nullptr;
};

} // namespace zepra::reports::balance_sheet
