#pragma once

#include <QDate>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace zepra::reports::income_statement::comparative {
struct MonthRange;
}

namespace zepra::cli {

class CommandLine;

// One report of a batch: the company, the period as its files name it, and
// the command line of the single report that a worker runs for it.
struct BatchTask {
    double company = 0;
    QString period;        // "2026-03" (a month) or "2026-03-31" (a base date)
    QStringList arguments; // "dre --empresa 1 --de ... --pdf DIR/CTB003_1_2026-03.pdf ..."
};

// The formats a batch writes, as switches: each report gets one file per
// format (CSV: one per table), named <report code>_<company>_<period>.<ext>
// in the output folder.
class BatchOutputs {
public:
    // --pdf, --xlsx, --csv, --json; throws UsageError when none is given or
    // the folder cannot be made.
    static BatchOutputs fromCommandLine(const CommandLine& args);

    const QDir& folder() const { return m_folder; }
    // The options that give one report's files their names.
    QStringList fileOptions(const QString& reportCode, double company, const QString& period) const;

private:
    QDir m_folder;
    QStringList m_formats; // option names, which are also the files' extensions
};

// The income statement of every company for every whole month of the range.
QList<BatchTask> incomeStatementBatch(const QList<double>& companies,
                                      const reports::income_statement::comparative::MonthRange& months,
                                      bool quebrarObjetoCusto, const BatchOutputs& outputs);

// The balance sheet of every company on every base date.
QList<BatchTask> balanceSheetBatch(const QList<double>& companies, const QList<QDate>& baseDates,
                                   const BatchOutputs& outputs);

// --datas "31/01/2026,28/02/2026" or --fins-de-mes "01/2026-12/2026" (the
// last day of every month of the range): the base dates of a balance-sheet
// batch, repeats dropped, in the order given. Throws UsageError.
QList<QDate> balanceSheetDates(const CommandLine& args);

// --meses "01/2026-12/2026": any number of whole months from one. Throws
// UsageError.
reports::income_statement::comparative::MonthRange batchMonths(const CommandLine& args);

} // namespace zepra::cli
