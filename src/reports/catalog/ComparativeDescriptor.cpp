/*
 * Describes the comparative income-statement view to the catalog: its options and output formats,
 * and how parsed arguments become a ComparativeReportRequest. When more than one job is asked for
 * and a worker launcher is given, the request gives each month to its own worker and merges the
 * returned column text with comparativeOf. Otherwise ComparativeRunner runs the whole month range
 * in-process. A worker rebuilds its column from partOptions arguments through part(), which yields
 * a MonthPart whose run() returns one month's column as text. arguments() writes the request back
 * as options that request() can read again.
 */
#include "Descriptors.h"

#include "ColumnParts.h"
#include "OptionNames.h"

#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/comparative/ComparativeResult.h"
#include "reports/income_statement/comparative/MonthColumnText.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

namespace zepra::reports {

using namespace income_statement::comparative;

namespace {

using namespace option;

// Local switch for the horizontal analysis: arguments() writes it and request() reads it back.
const QString kAh = QStringLiteral("ah");

// Renders the MM/AAAA-MM/AAAA text the meses option takes. Only month and year are kept, so any
// day of a month gives the same text, and passing one month twice gives the single-month range a
// part reads.
QString monthsText(QDate first, QDate last)
{
    const QString format = QStringLiteral("MM/yyyy");
    return first.toString(format) + QLatin1Char('-') + last.toString(format);
}

// One month's column, read by a worker.
class MonthPart final : public ReportPart {
public:
    MonthPart(double company, QDate month)
        : m_company(company)
        , m_month(month)
    {
    }

    double company() const override { return m_company; }
    // Builds a fresh runner for this one month and serialises the column with monthColumnText;
    // this text is what the launching side gets back.
    QByteArray run() const override { return monthColumnText(ComparativeRunner().runMonth(m_company, m_month)); }

private:
    double m_company;
    QDate m_month;
};

class ComparativeReportRequest final : public ReportRequest {
public:
    ComparativeReportRequest(ComparativeRequest request, Analyses analyses, QStringList selector)
        : m_request(request)
        , m_analyses(analyses)
        , m_selector(std::move(selector))
    {
    }

    // request() always fills codigoEmpresa before building this object, because company() throws
    // rather than return nothing.
    double company() const override { return *m_request.codigoEmpresa; }

    ReportArguments arguments() const override
    {
        ReportArguments arguments;
        arguments.set(kEmpresa, companyText(company()));
        // The last month is month(count - 1), which is a first day; monthsText drops the day, so
        // the result names the final month.
        arguments.set(kMeses, monthsText(m_request.months.firstDay(), m_request.months.month(m_request.months.count - 1)));
        // Vertical analysis is on by default, so only its absence is written, as sem-av;
        // horizontal is off by default, so it is written only when on.
        if (!m_analyses.vertical)
            arguments.set(kSemAv);
        if (m_analyses.horizontal)
            arguments.set(kAh);
        return arguments;
    }

    QString periodKey() const override
    {
        const QString format = QStringLiteral("yyyy-MM");
        // Uses lastDay() where arguments() uses the last month's first day; both fall in the same
        // month, so the key reads yyyy-MM_yyyy-MM.
        return m_request.months.firstDay().toString(format) + QLatin1Char('_')
               + m_request.months.lastDay().toString(format);
    }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        // The worker path needs both more than one job and a launcher. Otherwise the whole range
        // runs here, with an empty second argument and the settings' step.
        ComparativeStatement statement = settings.jobs > 1 && settings.workers
                                             ? inWorkers(*settings.workers, settings.jobs)
                                             : ComparativeRunner().run(m_request, {}, settings.step);
        // An empty statement yields no result object at all, the same null the single-period
        // request returns on NoData.
        if (statement.isEmpty())
            return nullptr;
        return std::make_unique<ComparativeResult>(std::move(statement), m_analyses);
    }

private:
    // Each month's chain in a worker of its own, on a connection of its
    // own, at the launcher's snapshot; the columns come back as text and
    // are put together as run() puts them together.
    ComparativeStatement inWorkers(WorkerLauncher& workers, int jobs) const
    {
        // One argument set per month, each naming that month as both ends of the range, so part()
        // accepts it under its one-to-one month bounds.
        QList<ReportArguments> parts;
        for (int m = 0; m < m_request.months.count; ++m) {
            ReportArguments part;
            part.set(kEmpresa, companyText(company()));
            part.set(kMeses, monthsText(m_request.months.month(m), m_request.months.month(m)));
            parts.append(part);
        }
        // The lambda gives each column's heading from its month index. workers.moment() carries
        // the launcher's snapshot into the merged statement.
        return comparativeOf(company(), m_request.months,
                             columnsInWorkers(workers, jobs, m_selector, parts,
                                              [this](int m) { return monthHeading(m_request.months.month(m)); }),
                             workers.moment());
    }

    ComparativeRequest m_request;
    Analyses m_analyses;
    QStringList m_selector;
};

} // namespace

QString ComparativeDescriptor::code() const
{
    return ComparativeReport::reportCode();
}

QString ComparativeDescriptor::summary() const
{
    return QCoreApplication::translate("ReportOptions",
                                       "os meses do demonstrativo do resultado lado a lado, com o total");
}

QList<OptionSpec> ComparativeDescriptor::options() const
{
    // The help text states the month bounds in words, while request() enforces MonthRange::kFewest
    // and kMost, so the two are kept in step by hand.
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa")},
        {"meses", "MM/AAAA-MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "de 2 a 12 meses inteiros")},
        noVerticalAnalysisOption(),
        {"ah", nullptr, false,
         QT_TRANSLATE_NOOP("ReportOptions",
                           "com a análise horizontal: a variação de cada linha sobre o mês anterior, em %, sobre o "
                           "valor absoluto do mês anterior (em branco quando ele é vazio ou zero)")},
    };
}

QList<OutputFormat> ComparativeDescriptor::formats() const
{
    return {OutputFormat::Pdf, OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Json};
}

std::unique_ptr<ReportRequest> ComparativeDescriptor::request(const ReportArguments& arguments) const
{
    ComparativeRequest request;
    request.codigoEmpresa = arguments.company();
    request.months = monthRangeOption(arguments, kMeses, MonthRange::kFewest, MonthRange::kMost);
    return std::make_unique<ComparativeReportRequest>(
        request, Analyses{.vertical = !arguments.has(kSemAv), .horizontal = arguments.has(kAh)}, selector());
}

QString ComparativeDescriptor::noDataMessage() const
{
    return income_statement::IncomeStatementChain::noDataMessage();
}

QList<OptionSpec> ComparativeDescriptor::partOptions() const
{
    // A part reads only empresa and a single-month meses, the same two keys inWorkers writes for
    // each month.
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa")},
        {"meses", "MM/AAAA-MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o único mês da coluna")},
    };
}

std::unique_ptr<ReportPart> ComparativeDescriptor::part(const ReportArguments& arguments) const
{
    const double company = arguments.company();
    // Bounds of 1 and 1 reject any range but a single month, and .first is taken as the column's
    // month.
    return std::make_unique<MonthPart>(company, monthRangeOption(arguments, kMeses, 1, 1).first);
}

} // namespace zepra::reports
