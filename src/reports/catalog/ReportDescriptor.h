#pragma once

#include "ReportArguments.h"
#include "ReportResult.h"

#include "platform/db/StatementWait.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace zepra::reports {

// An option a report takes. `value` names what follows it for the usage
// text ("N", "DD/MM/AAAA"); a switch has none. `help` is the English source
// of a translated text.
struct OptionSpec {
    const char* name;
    const char* value; // nullptr: a switch
    bool required;
    const char* help;
    // Options of one list that share a choice other than 0 exclude each
    // other, and one of them must be given.
    int choice = 0;

    bool isSwitch() const { return value == nullptr; }
};

// "--name VALUE", or "--name" for a switch: how usage texts and messages
// write an option.
QString optionText(const OptionSpec& option);
// The option of `options` called `name`; nullptr for none.
const OptionSpec* findOption(const QList<OptionSpec>& options, const QString& name);

// Throws InvalidArguments unless exactly one option of each choice of
// `options` is in `arguments`.
void checkChoices(const QList<OptionSpec>& options, const ReportArguments& arguments);

// The files a report can be written as.
enum class OutputFormat { Pdf, Xlsx, Csv, Json, PsqlScript };

// Runs parts of a report in other processes of this program, each at the
// running report's snapshot: what lets a report spread over several
// connections. Given by the command line; a window has none.
class WorkerLauncher {
public:
    virtual ~WorkerLauncher() = default;

    // Runs `ctb-report <arguments>` once per entry, up to `jobs` at once, and
    // gives back each one's standard output in the entries' order. `name`
    // names an entry in a failure's message. Throws when one fails or the
    // run is interrupted.
    virtual QList<QByteArray> run(const QList<QStringList>& arguments, int jobs,
                                  const std::function<QString(int)>& name) = 0;
    // The moment every worker reads.
    virtual QDateTime moment() const = 0;
};

// How a request runs besides what it asks: how many parts at once and who
// runs them, and who hears each statement's name before it is sent.
struct RunSettings {
    int jobs = 1;
    WorkerLauncher* workers = nullptr;
    db::StepObserver step{};
    // Hears what the user should know of a run that goes on (a company
    // left out, say); nothing hears it when empty.
    std::function<void(const QString&)> notice{};
};

// One report as asked, validated: it can run and give itself back as
// arguments, which parse into an equal request (how a worker gets it).
class ReportRequest {
public:
    virtual ~ReportRequest() = default;

    // The company the session makes current; meaningless for a report of
    // several companies (see ReportDescriptor::readsSeveralCompanies).
    virtual double company() const = 0;
    // The request's options, without output files.
    virtual ReportArguments arguments() const = 0;
    // What names the period in a batch's file names: "2026-03", "2026-03-31".
    virtual QString periodKey() const = 0;
    // Runs it on the data module's session. nullptr when the period has
    // nothing to report (noDataMessage() says so). Throws DbError.
    virtual std::unique_ptr<ReportResult> run(const RunSettings& settings) const = 0;
};

// One part of a report spread over workers, as a worker runs it: its
// output is the worker's standard output, which the report reads back.
class ReportPart {
public:
    virtual ~ReportPart() = default;
    virtual double company() const = 0;
    // Throws DbError.
    virtual QByteArray run() const = 0;
};

// One report or view of one: its name on the command line, the options its
// request takes, the formats it writes and, when it has one, how a batch
// spreads it over companies and periods. The command line, its usage text
// and a batch's workers are put together from these alone.
class ReportDescriptor {
public:
    virtual ~ReportDescriptor() = default;

    virtual QString command() const = 0; // "dre"
    // The switch after the command that selects this view ("comparativo");
    // empty for the report itself.
    virtual QString view() const { return {}; }
    // The option a value right after the view's switch stands for
    // ("--empresas 1,2,101" is "--empresas --empresa 1,2,101"); empty:
    // the switch takes no value.
    virtual QString viewValueOption() const { return {}; }
    // What it is, for the usage text.
    virtual QString summary() const = 0;
    // Whether the usage text shows it to users: the forms only the program's
    // own workers run are listed apart.
    virtual bool forWorkers() const { return false; }

    virtual QList<OptionSpec> options() const = 0;
    virtual QList<OutputFormat> formats() const = 0;
    // Throws InvalidArguments.
    virtual std::unique_ptr<ReportRequest> request(const ReportArguments& arguments) const = 0;
    // True for a report of several companies at once (the companies side
    // by side): its session logs in without making one current, its run
    // checks which of them the user may see, and a batch runs it once per
    // period with all the batch's companies in its --empresa.
    virtual bool readsSeveralCompanies() const { return false; }
    // What the user reads when request()->run() finds nothing to report.
    virtual QString noDataMessage() const { return {}; }

    // A report spread over workers: the options of one part, and the part
    // they ask for (throws InvalidArguments). A report that is never spread
    // has no part options.
    virtual QList<OptionSpec> partOptions() const { return {}; }
    virtual std::unique_ptr<ReportPart> part(const ReportArguments& arguments) const;
    bool spreadsOverWorkers() const { return !partOptions().isEmpty(); }

    // A batch: one report per company and period. periods() reads the
    // batch's own options (batchOptions()) into one set of arguments per
    // period, to which the batch adds the company before request() reads
    // them. Throws InvalidArguments. A report without batches has no
    // batch options.
    virtual QList<OptionSpec> batchOptions() const { return {}; }
    virtual QList<ReportArguments> periods(const ReportArguments& arguments) const;
    bool batches() const { return !batchOptions().isEmpty(); }
    // What a batch of it writes, for the usage text.
    virtual QString batchSummary() const;
    // The report's code, which begins its files' names in a batch.
    virtual QString code() const = 0;

    // The command line's words that select this descriptor.
    QStringList selector() const;
};

// Every report and view, in the order the usage text lists them.
const QList<const ReportDescriptor*>& reportCatalog();
// The one the command line's first words select ("dre", "--comparativo");
// nullptr for none.
const ReportDescriptor* findReport(const QString& command, const QString& view);

// A format's option name ("pdf", also the extension of its files) and help.
const char* formatName(OutputFormat format);
const char* formatHelp(OutputFormat format);

} // namespace zepra::reports
