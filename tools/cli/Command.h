#pragma once

#include "reports/catalog/ReportArguments.h"
#include "reports/catalog/ReportDescriptor.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zepra::cli {

// Exit statuses of ctb-report.
// ServerBusy: the server turned the login away for having too many clients;
// a worker that ends so is started again after a pause. ServerUnreachable:
// no session could be opened on the server; a batch spread over several
// gives the report to another. RecoveryConflict: a standby cancelled a
// part a worker ran (see ServerFailures.h); its report runs once more.
// ServerPromoted: the server a batch's worker was sent to as a standby is
// one no more. ConnectionEnded: the server ended the worker's session (a
// restart, say); a batch gives the report to another server, or runs it
// once more on the same one when there is no other.
enum ExitStatus { Ok = 0, Failed = 1, Usage = 2, NoData = 3, ServerBusy = 75, ServerUnreachable = 76,
                  RecoveryConflict = 77, ServerPromoted = 78, ConnectionEnded = 79, Interrupted = 130 };

// A mistake in the command line; the message says which.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message);
};

// The options after the command's words, read against the options the
// command takes: "--name value" pairs and "--switch" switches, each allowed
// once; the required ones and one of each choice must be there.
reports::ReportArguments parseOptions(const QStringList& args,
                                      const QList<reports::OptionSpec>& options); // throws UsageError

// --jobs: how many reports (or parts of one) run at once, a whole number
// from 1; 1 when not given. Throws UsageError.
int jobsOption(const reports::ReportArguments& args);

// A message to the user on standard error, as every message of ctb-report
// starts: "ctb-report: ...".
void tellUser(const QString& message);

using reports::companyText;

} // namespace zepra::cli
