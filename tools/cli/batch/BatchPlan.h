#pragma once

#include "reports/catalog/ReportDescriptor.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace zepra::cli {

// One report of a batch: the company, the period as its files name it, and
// the command line of the single report that a worker runs for it.
struct BatchTask {
    double company = 0;
    // Who the report is of, as messages name it: the company's code, or the
    // codes of a report of several companies ("1,2,101").
    QString companies;
    QString period;        // "2026-03" (a month) or "2026-03-31" (a base date)
    QStringList arguments; // "dre --ate ... --de ... --empresa 1 --pdf DIR/CTB003_1_2026-03.pdf ..."
};

// The formats a batch writes, given as switches: each report gets one file
// per format (CSV: one per table), named <report code>_<company>_<period>.<ext>
// in the output folder.
class BatchOutputs {
public:
    // The format switches of the batch's arguments; throws UsageError when
    // none is given. The folder is not made here.
    BatchOutputs(const reports::ReportDescriptor& report, const reports::ReportArguments& args);

    const QDir& folder() const { return m_folder; }
    // Makes the folder; throws UsageError when it cannot be made.
    void makeFolder() const;
    // The options that give one report's files their names; `company` is
    // the code, or "empresas" for a report of several companies.
    QStringList fileOptions(const QString& reportCode, const QString& company, const QString& period) const;

private:
    QDir m_folder;
    QStringList m_formats; // option names, which are also the files' extensions
};

// One report per company and period (per period, with every company, for a
// report of several companies), each read by the report's own request
// parser from the period's arguments and the company, as a single report's
// command line would be: what a worker runs is a request the parent has
// already accepted. Throws InvalidArguments.
QList<BatchTask> batchPlan(const reports::ReportDescriptor& report, const QList<double>& companies,
                           const QList<reports::ReportArguments>& periods, const BatchOutputs& outputs);

} // namespace zepra::cli
