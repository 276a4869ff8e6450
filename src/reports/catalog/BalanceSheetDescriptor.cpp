#include "Descriptors.h"

#include "reports/balance_sheet/export/BalanceSheetResult.h"
#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <limits>

namespace zepra::reports {

using namespace balance_sheet;

namespace {

const QString kEmpresa = QStringLiteral("empresa");
const QString kDataBase = QStringLiteral("data-base");
const QString kDatas = QStringLiteral("datas");
const QString kFinsDeMes = QStringLiteral("fins-de-mes");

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
        arguments.set(kEmpresa, companyText(m_company));
        arguments.set(kDataBase, dateText(m_dataBase));
        return arguments;
    }

    QString periodKey() const override { return m_dataBase.toString(QStringLiteral("yyyy-MM-dd")); }

    std::unique_ptr<ReportResult> run(const RunSettings& settings) const override
    {
        auto statement = std::make_unique<BalanceSheetStatement>();
        statement->open(companyText(m_company), m_dataBase, settings.step);
        return std::make_unique<BalanceSheetResult>(std::move(statement), m_dataBase);
    }

private:
    double m_company;
    QDate m_dataBase;
};

} // namespace

QString BalanceSheetDescriptor::summary() const
{
    return QCoreApplication::translate("ReportOptions", "o balanço patrimonial financeiro numa data base");
}

QList<OptionSpec> BalanceSheetDescriptor::options() const
{
    return {
        {"empresa", "N", true, QT_TRANSLATE_NOOP("ReportOptions", "o código da empresa")},
        {"data-base", "DD/MM/AAAA", true, QT_TRANSLATE_NOOP("ReportOptions", "a data base")},
    };
}

QList<OutputFormat> BalanceSheetDescriptor::formats() const
{
    return {OutputFormat::Pdf, OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Json,
            OutputFormat::PsqlScript};
}

std::unique_ptr<ReportRequest> BalanceSheetDescriptor::request(const ReportArguments& arguments) const
{
    const double company = arguments.company();
    return std::make_unique<BalanceSheetRequest>(company, arguments.date(kDataBase));
}

QList<OptionSpec> BalanceSheetDescriptor::batchOptions() const
{
    return {
        {"datas", "DD/MM/AAAA,...", false, QT_TRANSLATE_NOOP("ReportOptions", "um relatório por data base"), 1},
        {"fins-de-mes", "MM/AAAA-MM/AAAA", false,
         QT_TRANSLATE_NOOP("ReportOptions", "um relatório por mês do intervalo, no seu último dia"), 1},
    };
}

QList<ReportArguments> BalanceSheetDescriptor::periods(const ReportArguments& arguments) const
{
    checkChoices(batchOptions(), arguments);
    QList<QDate> dates;
    if (arguments.has(kFinsDeMes)) {
        const auto months = monthRangeOption(arguments, kFinsDeMes, 1, std::numeric_limits<int>::max());
        for (int m = 0; m < months.count; ++m)
            dates.append(months.month(m).addMonths(1).addDays(-1));
    } else {
        dates = arguments.dates(kDatas);
    }
    QList<ReportArguments> periods;
    for (const QDate& date : dates) {
        ReportArguments period;
        period.set(kDataBase, dateText(date));
        periods.append(period);
    }
    return periods;
}

} // namespace zepra::reports
