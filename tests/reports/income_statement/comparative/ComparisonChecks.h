#pragma once

#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <QDate>
#include <QStringList>

namespace zepra::report {
struct PageModel;
}

namespace zepra::reports::income_statement::comparative::test {

// The statement block of the single income statement for a company and a
// period, run as the window runs it on the alias Data_Base: each line's
// value as the server wrote it ("" for null), in the comparison's order,
// read by this test's own list of where each printed line comes from.
QStringList singleReport(double empresa, QDate dataInicial, QDate dataFinal);

// The comparison's figures of a column, as exact decimal text ("" for
// empty).
QStringList columnTexts(const Figures& figures);

// Each text rounded half away from zero to cents ("" stays "").
QStringList toCents(const QStringList& values);

// For each line, round(value * 100 / net revenue, 2) worked out by the
// server from the single report's texts; "" where the line is empty, the
// net revenue is zero, or the line is the share of sales itself.
QStringList serverVerticalAnalysis(const QStringList& single);

// Every month equals the single report of that month and the total the
// single report of the whole range, to the cent; the shares are the
// server's; and the printed page shows them so.
void expectMatchesSingleReports(const ComparativeStatement& statement);

// The printed texts of a figure column, top to bottom.
QStringList printedColumn(const report::PageModel& pages, const QString& field);

// "-1234.5" as the Brazilian report prints it with "##,#0.00": "-1.234,50".
QString brazilian(const QString& cents);

} // namespace zepra::reports::income_statement::comparative::test
