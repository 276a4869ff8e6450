#include "BatchPlan.h"

#include "Command.h"

#include "reports/income_statement/comparative/ComparativeStatement.h"

#include <limits>

namespace zepra::cli {

using reports::income_statement::comparative::InvalidComparativeRequest;
using reports::income_statement::comparative::MonthRange;

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QString fileName(const QString& reportCode, double company, const QString& period, const QString& extension)
{
    return QStringLiteral("%1_%2_%3.%4").arg(reportCode, companyText(company), period, extension);
}

MonthRange monthRange(const CommandLine& args, const QString& option)
{
    try {
        return MonthRange::parse(args.required(option), 1, std::numeric_limits<int>::max());
    } catch (const InvalidComparativeRequest& e) {
        throw UsageError(QStringLiteral("--%1: %2").arg(option, e.message()).toStdString());
    }
}

} // namespace

BatchOutputs BatchOutputs::fromCommandLine(const CommandLine& args)
{
    BatchOutputs outputs;
    for (const char* format : {"pdf", "xlsx", "csv", "json"})
        if (args.has(QLatin1String(format)))
            outputs.m_formats.append(QLatin1String(format));
    if (outputs.m_formats.isEmpty())
        throw UsageError("a batch writes the formats given as switches: --pdf, --xlsx, --csv, --json "
                         "(at least one)");
    const QString folder = args.required(QStringLiteral("saida"));
    if (!QDir().mkpath(folder))
        throw UsageError(QStringLiteral("--saida: cannot make the folder '%1'").arg(folder).toStdString());
    outputs.m_folder = QDir(folder);
    return outputs;
}

QStringList BatchOutputs::fileOptions(const QString& reportCode, double company, const QString& period) const
{
    QStringList options;
    for (const QString& format : m_formats)
        options << QLatin1String("--") + format
                << m_folder.filePath(fileName(reportCode, company, period, format));
    return options;
}

QList<BatchTask> incomeStatementBatch(const QList<double>& companies, const MonthRange& months,
                                      bool quebrarObjetoCusto, const BatchOutputs& outputs)
{
    QList<BatchTask> tasks;
    for (const double company : companies) {
        for (int m = 0; m < months.count; ++m) {
            const QDate first = months.month(m);
            const QDate last = first.addMonths(1).addDays(-1);
            BatchTask task{company, first.toString(QStringLiteral("yyyy-MM")), {}};
            task.arguments << QStringLiteral("dre") << QStringLiteral("--empresa") << companyText(company)
                           << QStringLiteral("--de") << first.toString(kDateFormat) << QStringLiteral("--ate")
                           << last.toString(kDateFormat);
            if (quebrarObjetoCusto)
                task.arguments << QStringLiteral("--objeto-custo");
            task.arguments << outputs.fileOptions(QStringLiteral("CTB003"), company, task.period);
            tasks.append(task);
        }
    }
    return tasks;
}

QList<BatchTask> balanceSheetBatch(const QList<double>& companies, const QList<QDate>& baseDates,
                                   const BatchOutputs& outputs)
{
    QList<BatchTask> tasks;
    for (const double company : companies) {
        for (const QDate& date : baseDates) {
            BatchTask task{company, date.toString(QStringLiteral("yyyy-MM-dd")), {}};
            task.arguments << QStringLiteral("balanco") << QStringLiteral("--empresa") << companyText(company)
                           << QStringLiteral("--data-base") << date.toString(kDateFormat)
                           << outputs.fileOptions(QStringLiteral("CTB004"), company, task.period);
            tasks.append(task);
        }
    }
    return tasks;
}

QList<QDate> balanceSheetDates(const CommandLine& args)
{
    const bool list = args.has(QStringLiteral("datas"));
    const bool monthEnds = args.has(QStringLiteral("fins-de-mes"));
    if (list == monthEnds)
        throw UsageError("a balance-sheet batch takes either --datas DD/MM/AAAA,... or "
                         "--fins-de-mes MM/AAAA-MM/AAAA");
    QList<QDate> dates;
    if (monthEnds) {
        const MonthRange months = monthRange(args, QStringLiteral("fins-de-mes"));
        for (int m = 0; m < months.count; ++m)
            dates.append(months.month(m).addMonths(1).addDays(-1));
        return dates;
    }
    for (const QString& part : args.required(QStringLiteral("datas")).split(QLatin1Char(','))) {
        const QDate date = QDate::fromString(part.trimmed(), kDateFormat);
        if (!date.isValid())
            throw UsageError(
                QStringLiteral("--datas takes dates as DD/MM/AAAA separated by commas, not '%1'")
                    .arg(part)
                    .toStdString());
        if (!dates.contains(date))
            dates.append(date);
    }
    return dates;
}

MonthRange batchMonths(const CommandLine& args)
{
    return monthRange(args, QStringLiteral("meses"));
}

} // namespace zepra::cli
