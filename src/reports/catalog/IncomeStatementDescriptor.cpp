/*
 * Describes the single-period income statement to the catalog and defines monthRangeOption, the
 * reader for MM/AAAA-MM/AAAA options that other descriptors also call. request() turns empresa,
 * de, ate and objeto-custo into an IncomeStatementRequest and validates it. It then wraps the
 * request in a ReportRequest whose run() drives an IncomeStatementChain and hands that chain to
 * the result. For batches, periods() splits a meses range into one argument set per whole month.
 * Validation failures leave as InvalidArguments, so callers catch a single exception type.
 */
#include "Descriptors.h"

#include "OptionNames.h"

#include "reports/income_statement/comparative/ComparativeStatement.h"
#include "reports/income_statement/export/IncomeStatementResult.h"

#include <limits>

namespace zepra::reports {

using namespace income_statement;

namespace {

using namespace option;

// Local switch for breaking expenses down by cost object.
const QString kObjetoCusto = QStringLiteral("objeto-custo");

class IncomeStatementReportRequest final : public ReportRequest {
public:
    explicit IncomeStatementReportRequest(IncomeStatementRequest request)
        : m_request(std::move(request))
    {
    }

    double company() const override { return *m_request.codigoEmpresa; }

    ReportArguments arguments() const override
    {
        ReportArguments arguments;
        arguments.set(kEmpresa, companyText(company()));
        arguments.set(kDe, dateText(m_request.dataInicial));
        arguments.set(kAte, dateText(m_request.dataFinal));
        // Written only when set, because the reading side tests the switch with has(), that is, by
        // presence.
        if (m_request.quebrarObjetoCusto)
            arguments.set(kObjetoCusto);
        return arguments;
    }

    // The key holds the start month only, so two requests that begin in the same month share a
    // key.
    QString periodKey() const override { return m_request.dataInicial.toString(QStringLiteral("yyyy-MM")); }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        auto chain = std::make_unique<IncomeStatementChain>();
        // With WithoutMovements::Stop, a NoData outcome yields a null result. Any other outcome
        // moves ownership of the chain into the result, together with the request.
        if (chain->run(m_request, IncomeStatementChain::WithoutMovements::Stop, settings.step)
            == IncomeStatementChain::Outcome::NoData)
            return nullptr;
        return std::make_unique<IncomeStatementResult>(std::move(chain), m_request);
    }

private:
    IncomeStatementRequest m_request;
};

} // namespace

QString IncomeStatementDescriptor::summary() const
{
    return QCoreApplication::translate("ReportOptions", "o demonstrativo do resultado de um período");
}

QList<OptionSpec> IncomeStatementDescriptor::options() const
{
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa")},
        {"de", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o primeiro dia do período")},
        {"ate", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o último dia do período")},
        {"objeto-custo", nullptr, false,
         QT_TRANSLATE_NOOP("ReportOptions", "as despesas quebradas por objeto de custo")},
    };
}

QList<OutputFormat> IncomeStatementDescriptor::formats() const
{
    return {OutputFormat::Pdf, OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Json,
            OutputFormat::PsqlScript};
}

std::unique_ptr<ReportRequest> IncomeStatementDescriptor::request(const ReportArguments& arguments) const
{
    IncomeStatementRequest request;
    request.codigoEmpresa = arguments.company();
    request.dataInicial = arguments.date(kDe);
    request.dataFinal = arguments.date(kAte);
    request.quebrarObjetoCusto = arguments.has(kObjetoCusto);
    // The window's own refusals: a period that ends before it starts.
    try {
        validateRequest(request);
    } catch (const InvalidIncomeStatementRequest& e) {
        // Rewrapped so callers only catch InvalidArguments, keeping the validator's message as it
        // stands.
        throw InvalidArguments(e.message());
    }
    return std::make_unique<IncomeStatementReportRequest>(request);
}

QString IncomeStatementDescriptor::noDataMessage() const
{
    return IncomeStatementChain::noDataMessage();
}

QList<OptionSpec> IncomeStatementDescriptor::batchOptions() const
{
    return {
        {"meses", "MM/AAAA-MM/AAAA", true,
         QT_TRANSLATE_NOOP("ReportOptions", "um relatório por mês inteiro do intervalo")},
        {"objeto-custo", nullptr, false,
         QT_TRANSLATE_NOOP("ReportOptions", "as despesas quebradas por objeto de custo")},
    };
}

QList<ReportArguments> IncomeStatementDescriptor::periods(const ReportArguments& arguments) const
{
    // The upper bound is effectively unlimited, so a batch may cover any number of months, unlike
    // the comparative view's bounds.
    const comparative::MonthRange months = monthRangeOption(arguments, kMeses, 1, std::numeric_limits<int>::max());
    QList<ReportArguments> periods;
    for (int m = 0; m < months.count; ++m) {
        ReportArguments period;
        period.set(kDe, dateText(months.month(m)));
        // The last day is the first day plus one month minus one day. Starting from the first of
        // February, addMonths gives the first of March, and addDays(-1) gives the 28th or, in a
        // leap year, the 29th.
        period.set(kAte, dateText(months.month(m).addMonths(1).addDays(-1)));
        // Each period inherits objeto-custo from the batch arguments; empresa is not among the
        // keys written here.
        if (arguments.has(kObjetoCusto))
            period.set(kObjetoCusto);
        periods.append(period);
    }
    return periods;
}

comparative::MonthRange monthRangeOption(const ReportArguments& arguments, const QString& option, int fewest,
                                         int most)
{
    comparative::MonthRange months;
    try {
        months = comparative::MonthRange::parse(arguments.required(option), fewest, most);
    } catch (const comparative::InvalidComparativeRequest& e) {
        // Parse errors are prefixed with the option name, as in "--meses: <message>".
        throw InvalidArguments(QStringLiteral("--%1: %2").arg(option, e.message()));
    }
    // The year window is checked on both ends after parsing, so a range that crosses kFirstYear or
    // kLastYear is refused as a whole.
    if (months.firstDay().year() < kFirstYear || months.lastDay().year() > kLastYear)
        throw InvalidArguments(QCoreApplication::translate("ReportArguments", "--%1 recebe meses de %2 a %3")
                                   .arg(option)
                                   .arg(kFirstYear)
                                   .arg(kLastYear));
    return months;
}

} // namespace zepra::reports
