/*
 * Describes the financial balance sheet to the command line. request() turns arguments into one
 * report at --data-base, or, without it, into one report with 2 to 6 dates side by side taken from
 * --datas or --fins-de-mes. periods() splits a batch into one argument set per date, or with
 * --lado-a-lado into a single side-by-side set; each set then goes back through request(). Each
 * request echoes its arguments under the same option names, names its output by periodKey and
 * builds its result in run().
 */
#include "Descriptors.h"

#include "OptionNames.h"

#include "reports/balance_sheet/across_dates/BalanceSheetDates.h"
#include "reports/balance_sheet/across_dates/DatesResult.h"
#include "reports/balance_sheet/export/BalanceSheetResult.h"
#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <limits>

namespace zepra::reports {

using namespace balance_sheet;

namespace {

using namespace option;

const QString kDataBase = QStringLiteral("data-base");
const QString kDatas = QStringLiteral("datas");
const QString kFinsDeMes = QStringLiteral("fins-de-mes");
const QString kLadoALado = QStringLiteral("lado-a-lado");

class BalanceSheetRequest final : public ReportRequest {
public:
    BalanceSheetRequest(double company, QDate dataBase)
        : m_company(company)
        , m_dataBase(dataBase)
    {
    }

    double company() const override { return m_company; }

    ReportArguments arguments() const override
    {
        ReportArguments arguments;
        // Uses the option names request() reads, so these arguments lead back to the same kind of
        // request.
        arguments.set(kEmpresa, companyText(m_company));
        arguments.set(kDataBase, dateText(m_dataBase));
        return arguments;
    }

    // A base date of 31/03/2024 gives "2024-03-31".
    QString periodKey() const override { return m_dataBase.toString(QStringLiteral("yyyy-MM-dd")); }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        auto statement = std::make_unique<BalanceSheetStatement>();
        statement->open(companyText(m_company), m_dataBase, settings.step);
        // The result takes ownership of the statement it was opened from.
        return std::make_unique<BalanceSheetResult>(std::move(statement), m_dataBase);
    }

private:
    double m_company;
    QDate m_dataBase;
};

// The balance sheets at several base dates side by side, in one report.
class DatesRequest final : public ReportRequest {
public:
    DatesRequest(double company, QList<QDate> dates)
        : m_company(company)
        , m_dates(std::move(dates))
    {
    }

    double company() const override { return m_company; }

    ReportArguments arguments() const override
    {
        ReportArguments arguments;
        arguments.set(kEmpresa, companyText(m_company));
        arguments.set(kDatas, datesArgument(m_dates));
        return arguments;
    }

    QString periodKey() const override
    {
        const QString format = QStringLiteral("yyyy-MM-dd");
        // With ascending dates 31/01/2024 to 31/03/2024 this gives
        // "datas_2024-01-31_a_2024-03-31".
        return QStringLiteral("datas_%1_a_%2").arg(m_dates.first().toString(format), m_dates.last().toString(format));
    }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        return std::make_unique<across_dates::DatesResult>(
            across_dates::runBalanceSheetDates(companyText(m_company), m_dates, QStringLiteral("Data_Base"),
                                               settings.step));
    }

    static QString datesArgument(const QList<QDate>& dates)
    {
        QStringList texts;
        for (const QDate& date : dates)
            texts.append(dateText(date));
        // Joined with a bare comma, the form --datas takes, so periods() can put the list back
        // into one argument.
        return texts.join(QLatin1Char(','));
    }

private:
    double m_company;
    QList<QDate> m_dates;
};

// The month ends of --fins-de-mes, from `fewest` to `most` of them.
QList<QDate> monthEnds(const ReportArguments& arguments, int fewest, int most)
{
    const auto months = monthRangeOption(arguments, kFinsDeMes, fewest, most);
    QList<QDate> dates;
    for (int m = 0; m < months.count; ++m)
        dates.append(months.month(m).addMonths(1).addDays(-1));
    return dates;
}

// The dates of the side-by-side view: --datas (each a valid date, none
// repeated) or --fins-de-mes, 2 to 6 of them, in ascending order.
QList<QDate> sideBySideDates(const ReportArguments& arguments)
{
    using across_dates::BaseDates;
    QList<QDate> dates;
    if (arguments.has(kFinsDeMes)) {
        // Counted with the dates' own message below.
        dates = monthEnds(arguments, 1, std::numeric_limits<int>::max());
    } else {
        // dates() names a date that is not one, but drops repeats, which
        // here are a mistake BaseDates names: each date read on its own.
        arguments.dates(kDatas);
        for (const QString& part : arguments.value(kDatas).split(QLatin1Char(','))) {
            ReportArguments one;
            // Each part is trimmed, so spaces after the commas are accepted.
            one.set(kDatas, part.trimmed());
            dates.append(one.date(kDatas));
        }
    }
    try {
        return BaseDates::checked(dates);
    } catch (const across_dates::InvalidDates& refused) {
        // The dates' refusal is turned into an argument error, with the dates' own message.
        throw InvalidArguments(refused.message());
    }
}

} // namespace

QString BalanceSheetDescriptor::batchSummary() const
{
    return QCoreApplication::translate("ReportOptions",
                                       "um lote: um relatório por empresa e data, ou com --lado-a-lado um por "
                                       "empresa com as datas lado a lado");
}

QString BalanceSheetDescriptor::summary() const
{
    return QCoreApplication::translate("ReportOptions", "o balanço patrimonial financeiro numa data base, ou de 2 a 6 datas lado a lado");
}

QList<OptionSpec> BalanceSheetDescriptor::options() const
{
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa")},
        {"data-base", "DD/MM/AAAA", false, QT_TRANSLATE_NOOP("ReportOptions", "a data base"), 1},
        {"datas", "DD/MM/AAAA,...", false,
         QT_TRANSLATE_NOOP("ReportOptions",
                           "de 2 a 6 datas base lado a lado num só relatório, em ordem crescente, com a variação "
                           "entre as duas últimas"),
         1},
        {"fins-de-mes", "MM/AAAA-MM/AAAA", false,
         QT_TRANSLATE_NOOP("ReportOptions", "os últimos dias de 2 a 6 meses lado a lado num só relatório"), 1},
    };
}

QList<OutputFormat> BalanceSheetDescriptor::formats() const
{
    return {OutputFormat::Pdf, OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Json,
            OutputFormat::PsqlScript};
}

std::unique_ptr<ReportRequest> BalanceSheetDescriptor::request(const ReportArguments& arguments) const
{
    // Option choices are checked before any value is read.
    checkChoices(options(), arguments);
    const double company = arguments.company();
    // --data-base takes precedence; without it the side-by-side dates are read and checked.
    if (arguments.has(kDataBase))
        return std::make_unique<BalanceSheetRequest>(company, arguments.date(kDataBase));
    return std::make_unique<DatesRequest>(company, sideBySideDates(arguments));
}

QList<OptionSpec> BalanceSheetDescriptor::batchOptions() const
{
    return {
        {"datas", "DD/MM/AAAA,...", false, QT_TRANSLATE_NOOP("ReportOptions", "um relatório por data base"), 1},
        {"fins-de-mes", "MM/AAAA-MM/AAAA", false,
         QT_TRANSLATE_NOOP("ReportOptions", "um relatório por mês do intervalo, no seu último dia"), 1},
        {"lado-a-lado", nullptr, false,
         QT_TRANSLATE_NOOP("ReportOptions",
                           "com --datas ou --fins-de-mes: um só relatório por empresa, com as 2 a 6 datas lado a "
                           "lado, em vez de um por data")},
    };
}

QList<ReportArguments> BalanceSheetDescriptor::periods(const ReportArguments& arguments) const
{
    checkChoices(batchOptions(), arguments);
    // --lado-a-lado yields a single period whose --datas holds the checked dates, which request()
    // then reads on its side-by-side path.
    if (arguments.has(kLadoALado)) {
        ReportArguments period;
        period.set(kDatas, DatesRequest::datesArgument(sideBySideDates(arguments)));
        return {period};
    }
    // Otherwise there are no count limits; --datas goes through dates(), which drops repeats, so a
    // repeated date yields one report.
    const QList<QDate> dates = arguments.has(kFinsDeMes)
                                   ? monthEnds(arguments, 1, std::numeric_limits<int>::max())
                                   : arguments.dates(kDatas);
    QList<ReportArguments> periods;
    for (const QDate& date : dates) {
        ReportArguments period;
        // Each period carries --data-base, so request() builds a single-date report for it.
        period.set(kDataBase, dateText(date));
        periods.append(period);
    }
    return periods;
}

} // namespace zepra::reports
