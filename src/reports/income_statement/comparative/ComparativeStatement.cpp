/*
 * Reads a comparison from the database and derives the printed figures from it. ComparativeRunner
 * builds one StatementColumn per month or per company, runs the income statement chain for each
 * one inside a single ReportTransaction, and reads each block through figuresOf. comparativeOf or
 * companiesOf then wrap the columns and add the total column that totalOf works out. The vertical
 * and horizontal analyses turn the Figures arrays into AV% and AH% per line, and the remaining
 * functions check ranges and company counts and format column headings and periods.
 */
#include "ComparativeStatement.h"

#include "reports/income_statement/statements/IncomeStatementChain.h"

#include "platform/db/ReportTransaction.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zepra::reports::income_statement::comparative {

using report::Decimal;

namespace {

Decimal zeroIfEmpty(const std::optional<Decimal>& value)
{
    // A missing figure becomes a default Decimal, which the sums and divisions below treat as
    // zero.
    return value.value_or(Decimal());
}

// The most decimals the net profit's share keeps before printing; the
// printed figure rounds to two.
constexpr int kShareDecimals = 10;

} // namespace

InvalidComparativeRequest::InvalidComparativeRequest(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

ComparativeCancelled::ComparativeCancelled()
    : std::runtime_error("comparative income statement cancelled")
{
}

// Both months are moved to their first day, so any day in the input is ignored. The count is
// inclusive: 11/2025 to 02/2026 gives (2026-2025)*12 + 2 - 11 + 1 = 4. A reversed range is caught
// before the bounds check, so it gets its own message.
MonthRange MonthRange::between(QDate firstMonth, QDate lastMonth, int fewest, int most)
{
    if (!firstMonth.isValid() || !lastMonth.isValid())
        throw InvalidComparativeRequest(QCoreApplication::translate("ComparativeIncomeStatement",
            "Informe os meses inicial e final no formato MM/AAAA-MM/AAAA."));
    const QDate first(firstMonth.year(), firstMonth.month(), 1);
    const QDate last(lastMonth.year(), lastMonth.month(), 1);
    const int count = (last.year() - first.year()) * 12 + last.month() - first.month() + 1;
    if (count < 1)
        throw InvalidComparativeRequest(QCoreApplication::translate(
            "ComparativeIncomeStatement", "O mês final é anterior ao mês inicial."));
    if (count < fewest || count > most)
        throw InvalidComparativeRequest(QCoreApplication::translate("ComparativeIncomeStatement",
            "O comparativo abrange de %1 a %2 meses; o período informado tem %3.")
                                            .arg(fewest)
                                            .arg(most)
                                            .arg(count));
    return MonthRange{first, count};
}

MonthRange MonthRange::parse(const QString& text, int fewest, int most)
{
    // Text that is not two MM/YYYY parts joined by a hyphen (spaces allowed around them) falls
    // through to between with invalid dates, which throws the format message. A month such as 13
    // makes the QDate invalid and gets the same message.
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{2})/(\d{4})\s*-\s*(\d{2})/(\d{4})\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return between({}, {}, fewest, most);
    return between(QDate(match.captured(2).toInt(), match.captured(1).toInt(), 1),
                   QDate(match.captured(4).toInt(), match.captured(3).toInt(), 1), fewest, most);
}

// Unlike between, this never throws, and it always uses the fixed 2 to 12 bounds. For example,
// 01/03/2026 to 31/05/2026 gives 3 months, while 01/03/2026 to 30/05/2026 is empty because the end
// is not a month's last day.
std::optional<MonthRange> MonthRange::ofWholeMonths(QDate firstDay, QDate lastDay)
{
    if (!firstDay.isValid() || !lastDay.isValid() || firstDay.day() != 1
        || lastDay.day() != lastDay.daysInMonth())
        return std::nullopt;
    const int count = (lastDay.year() - firstDay.year()) * 12 + lastDay.month() - firstDay.month() + 1;
    if (count < kFewest || count > kMost)
        return std::nullopt;
    return MonthRange{firstDay, count};
}

bool ComparativeStatement::isEmpty() const
{
    // Also true when there are no columns at all.
    return std::none_of(columns.begin(), columns.end(), [](const MonthColumn& c) { return c.hasData; });
}

// The sign rule and the rounding are left to Decimal::percentChangeTo, which goes from the
// previous figure to the current one.
std::optional<Decimal> horizontalAnalysis(const Figures& current, const Figures& previous, BlockLine line)
{
    const std::optional<Decimal>& now = current[size_t(line)];
    const std::optional<Decimal>& before = previous[size_t(line)];
    if (line == BlockLine::PercSobreFaturamento || !now || !before)
        return std::nullopt;
    return before->percentChangeTo(*now, kVerticalAnalysisDecimals);
}

// For example, a value of 250 over a net revenue of 1000 gives 25000 / 1000 = 25.00. A missing net
// revenue is divided by as zero, and dividedBy's empty result then passes straight through.
std::optional<Decimal> verticalAnalysis(const Figures& figures, BlockLine line)
{
    const std::optional<Decimal>& value = figures[size_t(line)];
    if (line == BlockLine::PercSobreFaturamento || !value)
        return std::nullopt;
    return (*value * Decimal::fromInteger(100))
        .dividedBy(zeroIfEmpty(figures[size_t(BlockLine::ReceitaLiquida)]), kVerticalAnalysisDecimals);
}

// Lines whose figure text is empty stay empty rather than zero, so the analyses and the total can
// tell a null figure from a zero one.
Figures figuresOf(IncomeStatementChain& chain)
{
    Figures figures;
    // Through the accessor the single report's figures come from, so that a
    // month's column shows what that month's own report prints.
    for (const BlockLineSpec& line : kStatementBlock) {
        const QString figure = chain.blockFigure(line.line);
        if (!figure.isEmpty())
            figures[size_t(line.line)] = Decimal::parse(figure);
    }
    return figures;
}

// With no columns, every line stays empty and no results are computed. Each line is totalled by
// its accumulation: flows are summed, the opening stock comes from the first column, the closing
// stock from the last, and result lines are skipped here and recomputed below.
Figures totalOf(const QList<StatementColumn>& columns, ColumnKind kind)
{
    Figures total;
    if (columns.isEmpty())
        return total;
    for (const BlockLineSpec& line : kStatementBlock) {
        std::optional<Decimal>& cell = total[size_t(line.line)];
        // The group's stock at either end is its companies' together.
        const Accumulation accumulation = kind == ColumnKind::Companies && line.accumulation != Accumulation::Result
                                              ? Accumulation::Flow
                                              : line.accumulation;
        switch (accumulation) {
        case Accumulation::Flow:
            // The cell stays empty until the first column with a value. For example, months of 10,
            // empty and 5 give 15, and all-empty months leave the line empty.
            for (const MonthColumn& column : columns)
                if (const auto& value = column.figures[size_t(line.line)])
                    cell = cell.value_or(Decimal()) + *value;
            break;
        case Accumulation::OpeningStock:
            cell = columns.first().figures[size_t(line.line)];
            break;
        case Accumulation::ClosingStock:
            cell = columns.last().figures[size_t(line.line)];
            break;
        case Accumulation::Result:
            break;
        }
    }

    // The results over the range, as the gross profit and net profit
    // statements work them out from these lines. Summing the months' results
    // instead would count each month's closing stock against the next
    // month's opening stock, which the stock routines need not make equal.
    const auto n = [&](BlockLine line) { return zeroIfEmpty(total[size_t(line)]); };
    // Evaluates one column of the statement block through columnResult, feeding it each line's
    // total with empty lines read as zero.
    const auto signedLines = [&](int column) {
        return columnResult<Decimal>(column, [&](const BlockLineSpec& spec) { return n(spec.line); });
    };
    const Decimal receitaLiquida = signedLines(kRevenueColumn);
    const Decimal cmv = signedLines(kCostOfGoodsSoldColumn);
    const Decimal lucroBruto = receitaLiquida - cmv;
    const Decimal atualizado = lucroBruto + signedLines(kAdjustmentsColumn);
    // The expense total is added as it stands, so its sign comes from the line itself.
    const Decimal lucroLiquido = atualizado + n(BlockLine::TotalDespesas);
    total[size_t(BlockLine::ReceitaLiquida)] = receitaLiquida;
    total[size_t(BlockLine::Cmv)] = cmv;
    total[size_t(BlockLine::LucroBruto)] = lucroBruto;
    total[size_t(BlockLine::LucroBrutoAtualizado)] = atualizado;
    total[size_t(BlockLine::LucroLiquido)] = lucroLiquido;
    // The net profit's share is taken against the sales revenue, not the net revenue, and kept to
    // ten decimals. For example, a profit of 150 over sales of 1200 gives 12.5. A sales figure of
    // zero leaves dividedBy empty, and the share then becomes zero rather than empty.
    total[size_t(BlockLine::PercSobreFaturamento)] =
        (lucroLiquido * Decimal::fromInteger(100))
            .dividedBy(n(BlockLine::ReceitasVendas), kShareDecimals)
            .value_or(Decimal());
    return total;
}

ComparativeRunner::ComparativeRunner(QString databaseAlias)
    : m_alias(std::move(databaseAlias))
{
}

ComparativeStatement ComparativeRunner::run(const ComparativeRequest& request,
                                            const Progress& progress,
                                            const db::StepObserver& step) const
{
    // The range is rebuilt through between with the default bounds, so a request whose months fall
    // outside 2 to 12 throws here, before any statement is sent.
    const MonthRange range = MonthRange::between(request.months.first,
                                                 request.months.month(request.months.count - 1));
    validateRequest({.codigoEmpresa = request.codigoEmpresa,
                     .dataInicial = range.firstDay(),
                     .dataFinal = range.lastDay()});

    // Each column ends on its month's last day: 2026-02-01 plus one month minus one day gives
    // 2026-02-28.
    QList<StatementColumn> asked;
    for (int m = 0; m < range.count; ++m)
        asked.append({.month = range.month(m),
                      .lastDay = range.month(m).addMonths(1).addDays(-1),
                      .codigoEmpresa = *request.codigoEmpresa});
    ReadColumns read =
        runColumns(asked, progress, step, [](const StatementColumn& c) { return monthHeading(c.month); });
    return comparativeOf(*request.codigoEmpresa, range, std::move(read.columns), read.moment);
}

ComparativeStatement ComparativeRunner::run(const CompaniesRequest& request, const Progress& progress,
                                            const db::StepObserver& step) const
{
    validateCompanies(request);
    // Every company's column spans the whole requested period, in the order given. Repeated codes
    // are not merged, so each one gets its own column.
    QList<StatementColumn> asked;
    for (const double company : request.companies)
        asked.append({.month = request.dataInicial, .lastDay = request.dataFinal, .codigoEmpresa = company});
    ReadColumns read = runColumns(asked, progress, step,
                                  [](const StatementColumn& c) { return companyHeading(c.codigoEmpresa); });
    return companiesOf(request, std::move(read.columns), read.moment);
}

// One chain is reused for every column, and the transaction stays open for the whole loop so that
// all columns share its snapshot and its moment. When progress returns false, the exception leaves
// the function and the columns read so far are dropped.
ComparativeRunner::ReadColumns ComparativeRunner::runColumns(
    const QList<StatementColumn>& asked, const Progress& progress, const db::StepObserver& step,
    const std::function<QString(const StatementColumn&)>& heading) const
{
    // The columns' chains run in savepoints of this one transaction.
    const db::ReportTransaction transaction(m_alias);
    QList<StatementColumn> columns;
    IncomeStatementChain chain(m_alias);
    const int count = int(asked.size());
    for (int c = 0; c < count; ++c) {
        db::StepObserver columnStep;
        if (step)
            columnStep = [&, c](const QString& statementName) {
                step(QCoreApplication::translate("ComparativeIncomeStatement", "%1 (%2 de %3): %4")
                         .arg(heading(asked[c]))
                         .arg(c + 1)
                         .arg(count)
                         .arg(statementName));
            };
        columns.append(runColumn(chain, asked[c], columnStep));
        if (progress && !progress(c + 1, count))
            throw ComparativeCancelled();
    }
    return {std::move(columns), transaction.moment()};
}

// Any day of the month is accepted and moved to the first. A missing company throws before the
// database is touched. This column runs on a fresh chain without the transaction that runColumns
// opens.
MonthColumn ComparativeRunner::runMonth(std::optional<double> codigoEmpresa, QDate month) const
{
    if (!codigoEmpresa)
        throw InvalidIncomeStatementRequest(InvalidIncomeStatementRequest::Reason::NoCompany);
    const QDate first(month.year(), month.month(), 1);
    return runColumn(*codigoEmpresa, first, first.addMonths(1).addDays(-1));
}

StatementColumn ComparativeRunner::runColumn(double codigoEmpresa, QDate first, QDate last) const
{
    IncomeStatementChain chain(m_alias);
    return runColumn(chain, {.month = first, .lastDay = last, .codigoEmpresa = codigoEmpresa});
}

StatementColumn ComparativeRunner::runColumn(IncomeStatementChain& chain, const StatementColumn& asked,
                                             const db::StepObserver& step)
{
    // The figures are read whatever the outcome, and hasData is true only when the chain reports
    // Ready.
    StatementColumn column = asked;
    // The expense figure is the same total either way; the plain list is
    // the shorter statement.
    const IncomeStatementRequest single{.codigoEmpresa = asked.codigoEmpresa,
                                        .dataInicial = asked.month,
                                        .dataFinal = asked.lastDay,
                                        .quebrarObjetoCusto = false};
    // A column without movements still has its expenses and adjustments,
    // which the total must count.
    column.hasData = chain.run(single, IncomeStatementChain::WithoutMovements::RunThrough, step)
                     == IncomeStatementChain::Outcome::Ready;
    column.figures = figuresOf(chain);
    return column;
}

void validateCompanies(const CompaniesRequest& request)
{
    // The period is checked before the count, so a request that is wrong in both reports the
    // period.
    validatePeriod(request.dataInicial, request.dataFinal);
    const int count = int(request.companies.size());
    if (count < CompaniesRequest::kFewest || count > CompaniesRequest::kMost)
        throw InvalidComparativeRequest(QCoreApplication::translate("ComparativeIncomeStatement",
            "O comparativo abrange de %1 a %2 empresas; foram informadas %3.")
                                            .arg(CompaniesRequest::kFewest)
                                            .arg(CompaniesRequest::kMost)
                                            .arg(count));
}

ComparativeStatement companiesOf(const CompaniesRequest& request, QList<StatementColumn> columns,
                                 const QDateTime& moment)
{
    ComparativeStatement statement;
    statement.kind = ColumnKind::Companies;
    statement.moment = moment;
    statement.dataInicial = request.dataInicial;
    statement.dataFinal = request.dataFinal;
    statement.columns = std::move(columns);
    statement.total = totalOf(statement.columns, ColumnKind::Companies);
    return statement;
}

ComparativeStatement comparativeOf(double codigoEmpresa, const MonthRange& months, QList<MonthColumn> columns,
                                   const QDateTime& moment)
{
    // kind is left at its default of Months, and the total is worked out with the months'
    // accumulation rules.
    ComparativeStatement statement;
    statement.moment = moment;
    statement.codigoEmpresa = codigoEmpresa;
    statement.months = months;
    statement.dataInicial = months.firstDay();
    statement.dataFinal = months.lastDay();
    statement.columns = std::move(columns);
    statement.total = totalOf(statement.columns, ColumnKind::Months);
    return statement;
}

QString monthHeading(QDate month)
{
    // The month number (1 to 12) picks the abbreviation, which then goes through translation.
    static const char* const names[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    return QStringLiteral("%1/%2")
        .arg(QCoreApplication::translate("ComparativeIncomeStatement", names[month.month() - 1]))
        .arg(month.year());
}

QString companyHeading(double codigoEmpresa)
{
    // The code is printed without decimals, so 101.0 becomes "101".
    return QCoreApplication::translate("ComparativeIncomeStatement", "Empresa %1")
        .arg(QString::number(codigoEmpresa, 'f', 0));
}

QString companiesText(const ComparativeStatement& statement)
{
    QStringList codes;
    for (const StatementColumn& column : statement.columns)
        codes << QString::number(column.codigoEmpresa, 'f', 0);
    // The codes follow the column order, joined with commas.
    return QCoreApplication::translate("ComparativeIncomeStatement", "Empresas %1").arg(codes.join(QStringLiteral(", ")));
}

QString columnHeading(const ComparativeStatement& statement, int column)
{
    const StatementColumn& c = statement.columns.at(column);
    return statement.kind == ColumnKind::Months ? monthHeading(c.month) : companyHeading(c.codigoEmpresa);
}

QString rangeText(const MonthRange& months)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    // Both ends are printed as dd/MM/yyyy and joined by " a ", the range's last day being its last
    // month's final day.
    return months.firstDay().toString(format) + QStringLiteral(" a ") + months.lastDay().toString(format);
}

QString rangeText(const ComparativeStatement& statement)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    // Uses the statement's own period, which in the companies view is the request's dates rather
    // than whole months.
    return statement.dataInicial.toString(format) + QStringLiteral(" a ") + statement.dataFinal.toString(format);
}

} // namespace zepra::reports::income_statement::comparative
