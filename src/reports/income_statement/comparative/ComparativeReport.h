#pragma once

#include "ComparativeStatement.h"

#include "reports/frame/PageFrame.h"
#include "platform/report/Pipeline.h"
#include "platform/report/DrillKey.h"
#include "platform/report/Report.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <memory>

namespace zepra::reports::income_statement::comparative {

// The columns side by side (months or companies) on a landscape letter page
// inside the library's page frame: one row per line of the statement block
// (caption, sign mark), one column per month or company and a total column,
// each value followed by the line's share of the net revenue unless the
// vertical analysis is switched off and, when asked for, by its change from
// the previous month. Bold lines are the results, as in the single
// statement. Every value of a month's or company's column carries a drill
// key (figure: its value field, line: CAMPO, the statement block's field),
// the total's too, that columnFigure() turns into the single reports'. The
// months view ends with a page of its trend (see monthsChart).
//
// Whoever owns it fills the page frame before every generation, from the
// report's before-print event: frame().fill(...).
class ComparativeReport {
public:
    // The statement must outlive the report.
    ComparativeReport(const ComparativeStatement& statement, Analyses analyses,
                      forms::PageFrame::LogoProvider logo);
    ~ComparativeReport();

    ComparativeReport(const ComparativeReport&) = delete;
    ComparativeReport& operator=(const ComparativeReport&) = delete;

    report::Report& ppReport() { return m_report; }
    forms::PageFrame& frame() { return m_frame; }

    static QString title(ColumnKind kind = ColumnKind::Months);
    static QString reportCode(ColumnKind kind = ColumnKind::Months);

    // Field names of the rows: a column's value, share and change ("V1",
    // "AV1", "AH1" for the first), the total's ("VT", "AVT"); the statement
    // block's field of the row ("CAMPO").
    static QString valueField(int month);
    static QString shareField(int month);
    static QString changeField(int month);
    static QString lineField();
    static QString totalValueField();
    static QString totalShareField();

private:
    void layOut(const ComparativeStatement& statement, Analyses analyses);
    void fillRows(const ComparativeStatement& statement);
    void applyLineWeight();

    report::Report m_report;
    forms::PageFrame m_frame;
    std::unique_ptr<report::MemoryPipeline> m_rows;
    std::vector<report::TextComponent*> m_rowTexts; // bold on result lines
};

// A figure of the comparison as the single reports it stands for print it:
// the requests those reports run with and the key of the same figure in
// them (the printed value kept, so that its documents are checked against
// what the comparison printed). A month's or company's column is one
// report; the months' total is the report over the whole range (its stock
// lines are the range's ends, its flows the months' sum); the companies'
// total is the sum of every company's report.
struct ColumnFigure {
    QList<IncomeStatementRequest> requests;
    report::DrillKey key;
};

// Empty for a key of no value (a share, a change).
std::optional<ColumnFigure> columnFigure(const ComparativeStatement& statement, const report::DrillKey& key);

} // namespace zepra::reports::income_statement::comparative
