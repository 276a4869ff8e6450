/*
 * Describes the income statement with companies side by side. request() checks the --empresa count
 * or takes --todas, checks the period, and builds a request whose run() narrows the companies to
 * those the user may see, validates them and builds the statement, either in this process or with
 * one worker per company. periods() splits a batch into whole months, and part() answers a
 * worker's --parte call with one company's column written as text.
 */
#include "Descriptors.h"

#include "ColumnParts.h"
#include "OptionNames.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/db/Query.h"
#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/comparative/ComparativeResult.h"
#include "reports/income_statement/comparative/MonthColumnText.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <limits>

namespace zepra::reports {

using namespace income_statement;
using namespace income_statement::comparative;

namespace {

using namespace option;

const QString kTodas = QStringLiteral("todas");

void checkPeriod(QDate first, QDate last)
{
    try {
        // The income statement's own refusal is turned into an argument error, keeping its
        // message.
        validatePeriod(first, last);
    } catch (const InvalidIncomeStatementRequest& e) {
        throw InvalidArguments(e.message());
    }
}

// One company's column over the period, read by a worker.
class CompanyPart final : public ReportPart {
public:
    CompanyPart(double company, QDate first, QDate last)
        : m_company(company)
        , m_first(first)
        , m_last(last)
    {
    }

    double company() const override { return m_company; }
    QByteArray run() const override
    {
        // Writes the column as text, which columnsInWorkers reads back with monthColumnFromText.
        return monthColumnText(ComparativeRunner().runColumn(m_company, m_first, m_last));
    }

private:
    double m_company;
    QDate m_first;
    QDate m_last;
};

class CompaniesReportRequest final : public ReportRequest {
public:
    // `given`: the companies asked for by code; empty for every company the
    // user may see.
    CompaniesReportRequest(std::optional<QList<double>> given, QDate first, QDate last, bool analiseVertical,
                           QStringList selector)
        : m_given(std::move(given))
        , m_first(first)
        , m_last(last)
        , m_analiseVertical(analiseVertical)
        , m_selector(std::move(selector))
    {
    }

    // Several companies: none is made the session's.
    double company() const override { return m_given ? m_given->first() : 0; }

    ReportArguments arguments() const override
    {
        ReportArguments arguments;
        // Given codes go back as one comma-joined --empresa; otherwise the --todas flag, so
        // request() rebuilds the same selection.
        if (m_given) {
            QStringList codes;
            for (const double code : *m_given)
                codes << companyText(code);
            arguments.set(kEmpresa, codes.join(QLatin1Char(',')));
        } else {
            arguments.set(kTodas);
        }
        arguments.set(kDe, dateText(m_first));
        arguments.set(kAte, dateText(m_last));
        // --sem-av is written only when the vertical analysis is off, matching request()'s default
        // of on.
        if (!m_analiseVertical)
            arguments.set(kSemAv);
        return arguments;
    }

    // "2026-03" for a whole month, as a batch's periods are; both days else.
    QString periodKey() const override
    {
        // Otherwise both days: 01/03/2026 to 15/03/2026 gives "2026-03-01_2026-03-15".
        if (m_first.day() == 1 && m_last == m_first.addMonths(1).addDays(-1))
            return m_first.toString(QStringLiteral("yyyy-MM"));
        const QString format = QStringLiteral("yyyy-MM-dd");
        return m_first.toString(format) + QLatin1Char('_') + m_last.toString(format);
    }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        // Visibility is read at run time, not when the request was built.
        const CompaniesRequest request{companies(settings), m_first, m_last};
        try {
            // Run on the filtered list, so a request can be refused when companies were dropped as
            // not visible.
            validateCompanies(request);
        } catch (const InvalidComparativeRequest& e) {
            throw InvalidArguments(e.message());
        }
        // Workers are used only with more than one job and a launcher; otherwise the chain runs
        // here with the step observer.
        ComparativeStatement statement = settings.jobs > 1 && settings.workers
                                             ? inWorkers(request, *settings.workers, settings.jobs)
                                             : ComparativeRunner().run(request, {}, settings.step);
        // An empty statement yields no result rather than an empty report.
        if (statement.isEmpty())
            return nullptr;
        return std::make_unique<ComparativeResult>(std::move(statement), Analyses{.vertical = m_analiseVertical});
    }

private:
    // The companies given that the user may see, each one left out said so;
    // all the user may see for --todas.
    QList<double> companies(const RunSettings& settings) const
    {
        const QList<double> visible = data::visibleCompanyCodes();
        // --todas: every company the user may see, in the order visibleCompanyCodes gives.
        if (!m_given)
            return visible;
        QList<double> seen;
        for (const double code : *m_given) {
            // Given companies keep their given order; one not visible is dropped, with a notice
            // only if a notice callback is set.
            if (visible.contains(code))
                seen.append(code);
            else if (settings.notice)
                settings.notice(QCoreApplication::translate("ReportOptions",
                                                            "a empresa %1 não está entre as empresas que o usuário "
                                                            "%2 pode ver e fica de fora")
                                    .arg(companyText(code), data::UsuarioBanco()));
        }
        return seen;
    }

    // Each company's chain in a worker of its own, on a connection of its
    // own, at the launcher's snapshot, as the months view does.
    ComparativeStatement inWorkers(const CompaniesRequest& request, WorkerLauncher& workers, int jobs) const
    {
        QList<ReportArguments> parts;
        for (const double code : request.companies) {
            // A part carries only --empresa, --de and --ate, the options partOptions lists; the
            // vertical analysis is set on the combined result, not in the workers.
            ReportArguments part;
            part.set(kEmpresa, companyText(code));
            part.set(kDe, dateText(m_first));
            part.set(kAte, dateText(m_last));
            parts.append(part);
        }
        // The heading callback names the company of column c when that worker fails; the statement
        // takes the launcher's moment.
        return companiesOf(request,
                           columnsInWorkers(workers, jobs, m_selector, parts,
                                            [&](int c) { return companyHeading(request.companies.at(c)); }),
                           workers.moment());
    }

    std::optional<QList<double>> m_given;
    QDate m_first;
    QDate m_last;
    bool m_analiseVertical;
    QStringList m_selector;
};

} // namespace

QString CompaniesDescriptor::code() const
{
    return ComparativeReport::reportCode(ColumnKind::Companies);
}

QString CompaniesDescriptor::batchSummary() const
{
    return QCoreApplication::translate("ReportOptions", "um lote: um relatório das empresas lado a lado por mês");
}

QString CompaniesDescriptor::summary() const
{
    return QCoreApplication::translate("ReportOptions",
                                       "as empresas do grupo lado a lado num período, com o total (a soma delas)");
}

QList<OptionSpec> CompaniesDescriptor::options() const
{
    return {
        {"empresa", "N,N,...", false, QT_TRANSLATE_NOOP("ReportOptions", "de 2 a 12 códigos de empresa"), 1},
        {"todas", nullptr, false, QT_TRANSLATE_NOOP("ReportOptions", "todas as empresas que o usuário pode ver"), 1},
        {"de", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o primeiro dia do período")},
        {"ate", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o último dia do período")},
        noVerticalAnalysisOption(),
    };
}

QList<OutputFormat> CompaniesDescriptor::formats() const
{
    return {OutputFormat::Pdf, OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Json};
}

std::unique_ptr<ReportRequest> CompaniesDescriptor::request(const ReportArguments& arguments) const
{
    checkChoices(options(), arguments);
    std::optional<QList<double>> given;
    if (arguments.has(kEmpresa)) {
        given = arguments.companies();
        // The count is checked against CompaniesRequest's bounds; visibility is checked only at
        // run time.
        if (given->size() < CompaniesRequest::kFewest || given->size() > CompaniesRequest::kMost)
            throw InvalidArguments(QCoreApplication::translate("ReportOptions",
                                                               "--empresa: informe de %1 a %2 empresas diferentes")
                                       .arg(CompaniesRequest::kFewest)
                                       .arg(CompaniesRequest::kMost));
    }
    const QDate first = arguments.date(kDe);
    const QDate last = arguments.date(kAte);
    checkPeriod(first, last);
    // Vertical analysis is on unless --sem-av; the selector lets workers rerun this report with
    // --parte.
    return std::make_unique<CompaniesReportRequest>(std::move(given), first, last, !arguments.has(kSemAv),
                                                    selector());
}

QString CompaniesDescriptor::noDataMessage() const
{
    return IncomeStatementChain::noDataMessage();
}

QList<OptionSpec> CompaniesDescriptor::batchOptions() const
{
    return {
        {"meses", "MM/AAAA-MM/AAAA", true,
         QT_TRANSLATE_NOOP("ReportOptions",
                           "com --empresas: um relatório das empresas lado a lado por mês inteiro do intervalo, "
                           "todos num instantâneo, chamados <código>_empresas_<mês>.<formato>")},
        noVerticalAnalysisOption(),
    };
}

QList<ReportArguments> CompaniesDescriptor::periods(const ReportArguments& arguments) const
{
    const MonthRange months =
        monthRangeOption(arguments, kMeses, 1, std::numeric_limits<int>::max());
    QList<ReportArguments> periods;
    for (int m = 0; m < months.count; ++m) {
        ReportArguments period;
        period.set(kDe, dateText(months.month(m)));
        // --de is the first day of each month and --ate its last, so each period's key comes out
        // as "yyyy-MM".
        period.set(kAte, dateText(months.month(m).addMonths(1).addDays(-1)));
        // --sem-av is repeated in each period, since each period goes through request() on its
        // own.
        if (arguments.has(kSemAv))
            period.set(kSemAv);
        periods.append(period);
    }
    return periods;
}

QList<OptionSpec> CompaniesDescriptor::partOptions() const
{
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa da coluna")},
        {"de", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o primeiro dia do período")},
        {"ate", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "o último dia do período")},
    };
}

std::unique_ptr<ReportPart> CompaniesDescriptor::part(const ReportArguments& arguments) const
{
    const QDate first = arguments.date(kDe);
    const QDate last = arguments.date(kAte);
    // A worker checks the period again, with the same rule the whole request used.
    checkPeriod(first, last);
    return std::make_unique<CompanyPart>(arguments.company(), first, last);
}

} // namespace zepra::reports
