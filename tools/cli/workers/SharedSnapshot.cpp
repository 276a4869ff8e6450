/*
 * Shares one database snapshot between a parent run and its worker processes. The parent exports
 * its transaction's snapshot and turns it into --snapshot and --momento options. Each worker
 * parses those options back and opens a transaction of its own at that snapshot. alive probes
 * whether the exporting session still answers.
 */
#include "SharedSnapshot.h"

#include "Command.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

#include <QCoreApplication>

namespace zepra::cli {

namespace {

const QString kSnapshot = QStringLiteral("snapshot");
const QString kMoment = QStringLiteral("momento");

} // namespace

// m_transaction is declared before m_shared, so it is constructed first and its transaction is
// open when exportSnapshot is called on it.
WorkersSnapshot::WorkersSnapshot()
    : m_shared(m_transaction.exportSnapshot())
{
}

QStringList WorkersSnapshot::workerOptions() const
{
    // The moment is written with ISODateWithMs, the same format sharedSnapshotOption uses to parse
    // it back in the worker.
    return {QLatin1String("--") + kSnapshot, m_shared.id, QLatin1String("--") + kMoment,
            m_shared.moment.toString(Qt::ISODateWithMs)};
}

bool WorkersSnapshot::alive() const
{
    // Any DbError from preparing or opening the probe query counts as a dead session; the probe's
    // rows are never read.
    try {
        db::Query probe;
        probe.setSql(db::sqlResource(QStringLiteral("cli/session_alive.sql")));
        probe.open();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

std::optional<db::SharedSnapshot> sharedSnapshotOption(const reports::ReportArguments& args)
{
    // Neither option means no snapshot; exactly one of the two is a usage error.
    if (!args.has(kSnapshot) && !args.has(kMoment))
        return std::nullopt;
    if (!args.has(kSnapshot) || !args.has(kMoment))
        throw UsageError(QCoreApplication::translate("ctb-report", "--snapshot e --momento vão juntos"));
    const QString id = args.value(kSnapshot);
    const QString momentText = args.value(kMoment);
    if (!db::SharedSnapshot::isWellFormedId(id))
        throw UsageError(QCoreApplication::translate("ctb-report", "--snapshot recebe um identificador como o servidor o exporta, não '%1'").arg(reports::shownArgument(id)));
    const QDateTime moment = QDateTime::fromString(momentText, Qt::ISODateWithMs);
    // A text without an offset parses as local time, and it is refused just as an unparsable one
    // is.
    if (!moment.isValid() || moment.timeSpec() == Qt::LocalTime)
        throw UsageError(QCoreApplication::translate("ctb-report", "--momento recebe a hora do instantâneo em ISO 8601 com o fuso "
                                                                   "(2026-03-31T17:04:05.120-03:00), não '%1'")
                             .arg(reports::shownArgument(momentText)));
    return db::SharedSnapshot{id, moment};
}

WorkerSnapshotScope::WorkerSnapshotScope(const reports::ReportArguments& args)
{
    // A transaction is opened, on the connection named Data_Base, only when the command line names
    // a snapshot; otherwise m_transaction stays empty.
    if (const std::optional<db::SharedSnapshot> snapshot = sharedSnapshotOption(args))
        m_transaction.emplace(QStringLiteral("Data_Base"), *snapshot);
}

} // namespace zepra::cli
