#pragma once

#include "ComparativeStatement.h"

#include "reports/frame/PageFrame.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <memory>

namespace zepra::reports::income_statement::comparative {

// The months side by side on a landscape letter page inside the library's
// page frame: one row per line of the statement block (caption, sign mark),
// one column per month and a total column, each followed by the line's
// share of the net revenue unless the vertical analysis is switched off.
// Bold lines are the results, as in the single statement.
//
// Whoever owns it fills the page frame before every generation, from the
// report's before-print event: frame().fill(...).
class ComparativeReport {
public:
    // The statement must outlive the report.
    ComparativeReport(const ComparativeStatement& statement, bool analiseVertical,
                      forms::PageFrame::LogoProvider logo);
    ~ComparativeReport();

    ComparativeReport(const ComparativeReport&) = delete;
    ComparativeReport& operator=(const ComparativeReport&) = delete;

    report::Report& ppReport() { return m_report; }
    forms::PageFrame& frame() { return m_frame; }

    static QString title();
    static QString reportCode();

    // Field names of the rows: a month's value and share ("V1", "AV1" for
    // the first month), the total's ("VT", "AVT").
    static QString valueField(int month);
    static QString shareField(int month);
    static QString totalValueField();
    static QString totalShareField();

private:
    void layOut(const ComparativeStatement& statement, bool analiseVertical);
    void fillRows(const ComparativeStatement& statement);
    void applyLineWeight();

    report::Report m_report;
    forms::PageFrame m_frame;
    std::unique_ptr<report::MemoryPipeline> m_rows;
    std::vector<report::TextComponent*> m_rowTexts; // bold on result lines
};

} // namespace zepra::reports::income_statement::comparative
