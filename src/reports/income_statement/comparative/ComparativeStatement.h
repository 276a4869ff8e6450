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

// The group's companies side by side over one period: 2 to 12 companies,
// each its own column, the period any one the single report takes.
struct CompaniesRequest {
    QList<double> companies;
    QDate dataInicial;
    QDate dataFinal;

    static constexpr int kFewest = 2;
    static constexpr int kMost = 12;
};

// What the columns of a comparison are: the months of one company, or the
// companies over one period.
enum class ColumnKind { Months, Companies };

// One column: the single report of one company over one period (a month of
// the months view, the whole period of the companies view).
struct StatementColumn {
    QDate month;             // the first day of the column's period
    QDate lastDay;           // the last day of the column's period
    double codigoEmpresa = 0;
    // false: the movement statement found no row; the single report of
    // the column would print nothing, but the figures are still those of
    // the other statements run with zero movements.
    bool hasData = false;
    Figures figures{};
};
// The months view's name for its columns.
using MonthColumn = StatementColumn;

// The columns side by side and their total.
struct ComparativeStatement {
    ColumnKind kind = ColumnKind::Months;
    double codigoEmpresa = 0; // the months view's company
    MonthRange months;        // the months view's range
    QDate dataInicial;        // the period every column lies in
    QDate dataFinal;
    QList<StatementColumn> columns;
    Figures total{};
    // The server's time of the one snapshot every column was read at.
    QDateTime moment;

    // True when no column had data: nothing to print.
    bool isEmpty() const;
};

// Which analyses print beside each value.
struct Analyses {
    bool vertical = true;    // AV%: the line's share of the column's net revenue
    bool horizontal = false; // AH%: the change from the previous month (months view only)
};

// The line's share of the net revenue in percent, rounded to two decimals
// as printed; empty for a percentage line, an empty figure, or a net
// revenue of zero.
std::optional<report::Decimal> verticalAnalysis(const Figures& figures, BlockLine line);
constexpr int kVerticalAnalysisDecimals = 2;

// The change of a line from the previous column to this one in percent,
// rounded to two decimals as printed: (current - previous) / |previous| x 100.
// The base is taken without its sign, so that a positive AH% always means
// the figure grew: a loss of 100 that becomes a loss of 50 is +50%, a profit
// of 100 that becomes a loss of 50 is -150%. Empty for the percentage line,
// for an empty figure in either column and for a previous figure of zero.
std::optional<report::Decimal> horizontalAnalysis(const Figures& current, const Figures& previous, BlockLine line);

// The statement block read from a chain that has just run, each line's
// figure as IncomeStatementChain::blockFigure gives the single report.
Figures figuresOf(IncomeStatementChain& chain);

// The total column from the columns' figures, the results always worked out
// from the total's lines by the statement's own formulas (never summed).
// Months: flows summed (empty only when every month's is), the stock lines
// from the first and the last month. Companies: every line summed, the
// stocks included, since the group's stock is its companies' together.
Figures totalOf(const QList<StatementColumn>& columns, ColumnKind kind = ColumnKind::Months);

// The comparison of months whose columns were worked out elsewhere (each
// on a connection of its own, say): the columns in month order and their
// total.
ComparativeStatement comparativeOf(double codigoEmpresa, const MonthRange& months, QList<MonthColumn> columns,
                                   const QDateTime& moment);
// The same for the companies view: the columns in the order asked.
ComparativeStatement companiesOf(const CompaniesRequest& request, QList<StatementColumn> columns,
                                 const QDateTime& moment);

// Throws InvalidComparativeRequest for fewer than two or more than twelve
// companies, InvalidIncomeStatementRequest for the period.
void validateCompanies(const CompaniesRequest& request);

// Runs the income statement's chain once per column (a month, a company), on
// the given alias, and keeps each column's statement block. All columns read
// one snapshot: a document the ERP moves from one month (or company) to the
// next meanwhile is in one of them, never in both or neither. The callback,
// when given, hears after each column (columns done, columns in all) and
// may return false to stop: run() then throws ComparativeCancelled.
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
    // The companies side by side, all read in one transaction; each
    // statement named with its company. Throws as run() does.
    ComparativeStatement run(const CompaniesRequest& request, const Progress& progress = {},
                             const db::StepObserver& step = {}) const;

    // One month's column, exactly as run() works it out: the month alone,
    // for a caller that spreads the months over several connections.
    // Throws InvalidIncomeStatementRequest without a company, DbError when a
    // statement fails.
    MonthColumn runMonth(std::optional<double> codigoEmpresa, QDate month) const;
    // One column of any period, as both views work it out.
    StatementColumn runColumn(double codigoEmpresa, QDate first, QDate last) const;

private:
    struct ReadColumns {
        QList<StatementColumn> columns;
        QDateTime moment; // of the transaction that read them all
    };
    // The columns in one transaction, each statement named as `heading`
    // names its column.
    ReadColumns runColumns(const QList<StatementColumn>& asked, const Progress& progress,
                           const db::StepObserver& step,
                           const std::function<QString(const StatementColumn&)>& heading) const;
    static StatementColumn runColumn(IncomeStatementChain& chain, const StatementColumn& asked,
                                     const db::StepObserver& step = {});

    QString m_alias;
};

class ComparativeCancelled : public std::runtime_error {
public:
    ComparativeCancelled();
};

// "mar/2026", the heading of a month's column.
QString monthHeading(QDate month);
// "Empresa 101", the heading of a company's column.
QString companyHeading(double codigoEmpresa);
// "Empresas 1, 2, 101": the companies of the companies view, for the page
// header.
QString companiesText(const ComparativeStatement& statement);
// The heading of a column of the statement, as its kind names it.
QString columnHeading(const ComparativeStatement& statement, int column);

// "01/01/2026 a 30/06/2026", the range as the page header prints it.
QString rangeText(const MonthRange& months);
// The statement's period the same way.
QString rangeText(const ComparativeStatement& statement);

} // namespace zepra::reports::income_statement::comparative
