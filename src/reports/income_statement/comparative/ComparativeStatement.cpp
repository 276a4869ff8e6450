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
    static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{2})/(\d{4})\s*-\s*(\d{2})/(\d{4})\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return between({}, {}, fewest, most);
    return between(QDate(match.captured(2).toInt(), match.captured(1).toInt(), 1),
                   QDate(match.captured(4).toInt(), match.captured(3).toInt(), 1), fewest, most);
}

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
    return std::none_of(columns.begin(), columns.end(), [](const MonthColumn& c) { return c.hasData; });
}

std::optional<Decimal> verticalAnalysis(const Figures& figures, BlockLine line)
{
    const std::optional<Decimal>& value = figures[size_t(line)];
    if (line == BlockLine::PercSobreFaturamento || !value)
        return std::nullopt;
    return (*value * Decimal::fromInteger(100))
        .dividedBy(zeroIfEmpty(figures[size_t(BlockLine::ReceitaLiquida)]), kVerticalAnalysisDecimals);
}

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

Figures totalOf(const QList<MonthColumn>& columns)
{
    Figures total;
    if (columns.isEmpty())
        return total;
    for (const BlockLineSpec& line : kStatementBlock) {
        std::optional<Decimal>& cell = total[size_t(line.line)];
        switch (line.accumulation) {
        case Accumulation::Flow:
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
    const auto signedLines = [&](int column) {
        return columnResult<Decimal>(column, [&](const BlockLineSpec& spec) { return n(spec.line); });
    };
    const Decimal receitaLiquida = signedLines(kRevenueColumn);
    const Decimal cmv = signedLines(kCostOfGoodsSoldColumn);
    const Decimal lucroBruto = receitaLiquida - cmv;
    const Decimal atualizado = lucroBruto + signedLines(kAdjustmentsColumn);
    const Decimal lucroLiquido = atualizado + n(BlockLine::TotalDespesas);
    total[size_t(BlockLine::ReceitaLiquida)] = receitaLiquida;
    total[size_t(BlockLine::Cmv)] = cmv;
    total[size_t(BlockLine::LucroBruto)] = lucroBruto;
    total[size_t(BlockLine::LucroBrutoAtualizado)] = atualizado;
    total[size_t(BlockLine::LucroLiquido)] = lucroLiquido;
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
    const MonthRange range = MonthRange::between(request.months.first,
                                                 request.months.month(request.months.count - 1));
    validateRequest({.codigoEmpresa = request.codigoEmpresa,
                     .dataInicial = range.firstDay(),
                     .dataFinal = range.lastDay()});

    // The months' chains run in savepoints of this one transaction.
    const db::ReportTransaction transaction(m_alias);
    QList<MonthColumn> columns;
    IncomeStatementChain chain(m_alias);
    for (int m = 0; m < range.count; ++m) {
        db::StepObserver monthStep;
        if (step)
            monthStep = [&, m](const QString& statementName) {
                step(QCoreApplication::translate("ComparativeIncomeStatement", "%1 (%2 de %3): %4")
                         .arg(monthHeading(range.month(m)))
                         .arg(m + 1)
                         .arg(range.count)
                         .arg(statementName));
            };
        columns.append(runMonth(chain, request.codigoEmpresa, range.month(m), monthStep));
        if (progress && !progress(m + 1, range.count))
            throw ComparativeCancelled();
    }
    return comparativeOf(*request.codigoEmpresa, range, std::move(columns), transaction.moment());
}

MonthColumn ComparativeRunner::runMonth(std::optional<double> codigoEmpresa, QDate month) const
{
    IncomeStatementChain chain(m_alias);
    return runMonth(chain, codigoEmpresa, month);
}

MonthColumn ComparativeRunner::runMonth(IncomeStatementChain& chain, std::optional<double> codigoEmpresa,
                                        QDate month, const db::StepObserver& step)
{
    MonthColumn column;
    column.month = QDate(month.year(), month.month(), 1);
    // The expense figure is the same total either way; the plain list is
    // the shorter statement.
    const IncomeStatementRequest single{.codigoEmpresa = codigoEmpresa,
                                        .dataInicial = column.month,
                                        .dataFinal = column.month.addMonths(1).addDays(-1),
                                        .quebrarObjetoCusto = false};
    // A month without movements still has its expenses and adjustments,
    // which the range's total must count.
    column.hasData = chain.run(single, IncomeStatementChain::WithoutMovements::RunThrough, step)
                     == IncomeStatementChain::Outcome::Ready;
    column.figures = figuresOf(chain);
    return column;
}

ComparativeStatement comparativeOf(double codigoEmpresa, const MonthRange& months, QList<MonthColumn> columns,
                                   const QDateTime& moment)
{
    ComparativeStatement statement;
    statement.moment = moment;
    statement.codigoEmpresa = codigoEmpresa;
    statement.months = months;
    statement.columns = std::move(columns);
    statement.total = totalOf(statement.columns);
    return statement;
}

QString monthHeading(QDate month)
{
    static const char* const names[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    return QStringLiteral("%1/%2")
        .arg(QCoreApplication::translate("ComparativeIncomeStatement", names[month.month() - 1]))
        .arg(month.year());
}

QString rangeText(const MonthRange& months)
{
    const QString format = QStringLiteral("dd/MM/yyyy");
    return months.firstDay().toString(format) + QStringLiteral(" a ") + months.lastDay().toString(format);
}

} // namespace zepra::reports::income_statement::comparative
