#pragma once

#include "platform/db/ReportTransaction.h"
#include "reports/catalog/ReportArguments.h"

#include <QDateTime>
#include <QStringList>

#include <optional>

namespace zepra::cli {

// One moment of the database for a run spread over worker processes.
//
// The parent opens a report transaction of its own on its session and
// exports its snapshot; each worker's command line names it
// (--snapshot ID --momento ISO-8601), and the worker reads at it. The parent
// keeps the transaction open while it lives, which must be until every
// worker has ended: a snapshot can be imported only while the transaction
// that exported it is open.
class WorkersSnapshot {
public:
    // On the logged-in session's connection. Throws DbError.
    WorkersSnapshot();

    // The options that make a worker read this snapshot.
    QStringList workerOptions() const;
    // The server's time of the snapshot.
    const QDateTime& moment() const { return m_shared.moment; }
    // Whether workers can still read it: the session that exports it may
    // have been ended by its server (a restart, or a standby's recovery
    // conflict with the snapshot it holds). Never throws.
    bool alive() const;

private:
    db::ReportTransaction m_transaction;
    db::SharedSnapshot m_shared;
};

// The snapshot a worker's command line names; empty when it names none.
// Throws UsageError for one option without the other, a malformed
// identifier or a moment that is not ISO 8601 with its offset.
std::optional<db::SharedSnapshot> sharedSnapshotOption(const reports::ReportArguments& args);

// While it lives, the reports of a worker read the snapshot its command line
// names: a transaction of its own at that snapshot, inside of which the
// reports' own transactions are savepoints. Nothing when the command line
// names none. Throws db::SnapshotUnavailable when the parent's transaction
// has ended, so that the worker fails rather than read another moment.
class WorkerSnapshotScope {
public:
    explicit WorkerSnapshotScope(const reports::ReportArguments& args);

private:
    std::optional<db::ReportTransaction> m_transaction;
};

} // namespace zepra::cli
