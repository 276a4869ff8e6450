/*
 * Turns a batch's arguments into the list of single-report command lines its workers run.
 * BatchOutputs reads the output folder from "saida" and the format switches the report offers for
 * batches, then names each report's files. batchPlan passes each period, with the company set,
 * through the report's own request parser and appends those file options to the resulting command
 * line.
 */
#include "BatchPlan.h"

#include "Command.h"
#include "Modes.h"

#include <QCoreApplication>

namespace zepra::cli {

BatchOutputs::BatchOutputs(const reports::ReportDescriptor& report, const reports::ReportArguments& args)
    : m_folder(args.value(QStringLiteral("saida")))
{
    QStringList offered;
    // Only formats the report offers for batches are looked at; their switches are collected for
    // the error message when none was given.
    for (const reports::OutputFormat format : batchFormats(report)) {
        const QString name = QLatin1String(reports::formatName(format));
        offered << QLatin1String("--") + name;
        if (args.has(name))
            m_formats.append(name);
    }
    if (m_formats.isEmpty())
        throw UsageError(QCoreApplication::translate("ctb-report",
                                                     "um lote grava os formatos informados como chaves: %1 (ao menos um)")
                             .arg(offered.join(QStringLiteral(", "))));
}

void BatchOutputs::makeFolder() const
{
    if (!QDir().mkpath(m_folder.path()))
        throw UsageError(QCoreApplication::translate("ctb-report", "--saida: não foi possível criar a pasta '%1'")
                             .arg(m_folder.path()));
}

QStringList BatchOutputs::fileOptions(const QString& reportCode, const QString& company, const QString& period) const
{
    QStringList options;
    for (const QString& format : m_formats)
        options << QLatin1String("--") + format
                << m_folder.filePath(QStringLiteral("%1_%2_%3.%4").arg(reportCode, company, period, format));
    return options;
}

QList<BatchTask> batchPlan(const reports::ReportDescriptor& report, const QList<double>& companies,
                           const QList<reports::ReportArguments>& periods, const BatchOutputs& outputs)
{
    QList<BatchTask> tasks;
    const auto plan = [&](double company, const QString& codes, const QString& fileName) {
        // Each period is a copy, so setting "empresa" here leaves the caller's list untouched;
        // parsing it through request() makes bad arguments throw before any worker starts.
        for (reports::ReportArguments period : periods) {
            period.set(QStringLiteral("empresa"), codes);
            const std::unique_ptr<reports::ReportRequest> request = report.request(period);
            // The request's own period key names both the task and its files, so they agree with
            // what the report itself reads.
            const QString key = request->periodKey();
            tasks.append({company, codes, key,
                          report.selector() + request->arguments().toCommandLine()
                              + outputs.fileOptions(report.code(), fileName, key)});
        }
    };
    // A report of several companies gets one task per period, with company 0, every code joined by
    // commas and files named "empresas".
    if (report.readsSeveralCompanies()) {
        QStringList codes;
        for (const double company : companies)
            codes << companyText(company);
        plan(0, codes.join(QLatin1Char(',')), QStringLiteral("empresas"));
        return tasks;
    }
    // Otherwise there is one task per company and period, all periods of one company before the
    // next company.
    for (const double company : companies)
        plan(company, companyText(company), companyText(company));
    return tasks;
}

} // namespace zepra::cli
