#pragma once

#include "reports/income_statement/statements/StatementBlock.h"

#include "platform/db/StatementWait.h"
#include "platform/report/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>

namespace zepra::reports::income_statement {
class IncomeStatementChain;
}

namespace zepra::reports::income_statement::comparative {

// A month's (or the whole range's) statement block: each line's figure as
// the server wrote it, empty where the statement gives null.
using Figures = std::array<std::optional<report::Decimal>, kBlockLineCount>;

// Whole months from `first` to `last`, both included (days are ignored).
struct MonthRange {
    QDate first; // the first day of the first month
    int count = 0;

    static constexpr int kFewest = 2;
    static constexpr int kMost = 12;

    QDate month(int index) const { return first.addMonths(index); }
    QDate firstDay() const { return first; }
    QDate lastDay() const { return first.addMonths(count).addDays(-1); }

    // "MM/AAAA-MM/AAAA". Throws InvalidComparativeRequest for another form,
    // a month out of 1..12, an end before the start, or a range of fewer
    // than `fewest` or more than `most` months (by default the comparison's
    // 2 to 12; the command line's batch runs take any range from one month).
    static MonthRange parse(const QString& text, int fewest = kFewest, int most = kMost);
    // Throws InvalidComparativeRequest under the same rules.
    static MonthRange between(QDate firstMonth, QDate lastMonth, int fewest = kFewest, int most = kMost);
    // The range a period covers when it runs from the first day of a month
    // to the last day of a month, over 2 to 12 months; empty otherwise.
    static std::optional<MonthRange> ofWholeMonths(QDate firstDay, QDate lastDay);
};

class InvalidComparativeRequest : public std::runtime_error {
public:
    explicit InvalidComparativeRequest(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

struct ComparativeRequest {
    std::optional<double> codigoEmpresa{};
    MonthRange months{};
};

struct MonthColumn {
    QDate month;       // its first day
    // false: the movement statement found no row; the single report of
    // the month would print nothing, but the figures are still those of
    // the other statements run with zero movements.
    bool hasData = false;
    Figures figures{};
};

// The months side by side and their total.
struct ComparativeStatement {
    double codigoEmpresa = 0;
    MonthRange months;
    QList<MonthColumn> columns;
    Figures total{};
    // The server's time of the one snapshot every month was read at.
    QDateTime moment;

    // True when no month had data: nothing to print.
    bool isEmpty() const;
};

// The line's share of the net revenue in percent, rounded to two decimals
// as printed; empty for a percentage line, an empty figure, or a net
// revenue of zero.
std::optional<report::Decimal> verticalAnalysis(const Figures& figures, BlockLine line);
constexpr int kVerticalAnalysisDecimals = 2;

// The statement block read from a chain that has just run, each line's
// figure as IncomeStatementChain::blockFigure gives the single report.
Figures figuresOf(IncomeStatementChain& chain);

// The range's figures from its months': flows summed (empty only when every
// month's is), the stock lines from the first and the last month, and the
// results worked out from those lines by the statement's own formulas.
Figures totalOf(const QList<MonthColumn>& columns);

// The comparison of months whose columns were worked out elsewhere (each
// on a connection of its own, say): the columns in month order and their
// total.
ComparativeStatement comparativeOf(double codigoEmpresa, const MonthRange& months, QList<MonthColumn> columns,
                                   const QDateTime& moment);

// Runs the income statement's chain once per month, on the given alias, and
// keeps each month's statement block. All months read one snapshot: a
// document the ERP moves from one month to the next meanwhile is in one of
// them, never in both or neither. The callback, when given, hears after
// each month (months done, months in all) and may return false to stop:
// run() then throws ComparativeCancelled.
class ComparativeRunner {
public:
    using Progress = std::function<bool(int done, int total)>;

    explicit ComparativeRunner(QString databaseAlias = QStringLiteral("Data_Base"));

    // Throws InvalidIncomeStatementRequest / InvalidComparativeRequest
    // before sending anything, DbError when a statement fails. `step`, when
    // given, hears each statement of each month before it is sent, named
    // with its month ("fev/2026 (2 de 3): Lucro líquido").
    ComparativeStatement run(const ComparativeRequest& request, const Progress& progress = {},
                             const db::StepObserver& step = {}) const;

    // One month's column, exactly as run() works it out: the month alone,
    // for a caller that spreads the months over several connections.
    // Throws InvalidIncomeStatementRequest without a company, DbError when a
    // statement fails.
    MonthColumn runMonth(std::optional<double> codigoEmpresa, QDate month) const;

private:
    static MonthColumn runMonth(IncomeStatementChain& chain, std::optional<double> codigoEmpresa, QDate month,
                                const db::StepObserver& step = {});

    QString m_alias;
};

class ComparativeCancelled : public std::runtime_error {
public:
    ComparativeCancelled();
};

// "mar/2026", the heading of a month's column.
QString monthHeading(QDate month);
// "01/01/2026 a 30/06/2026", the range as the page header prints it.
QString rangeText(const MonthRange& months);

} // namespace zepra::reports::income_statement::comparative
