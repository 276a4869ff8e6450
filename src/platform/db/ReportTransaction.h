#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct pg_conn;

namespace zepra::db {

// A snapshot that another session exported for its moment to be read
// elsewhere: its identifier, valid while the exporting transaction stays
// open, and the moment it shows.
struct SharedSnapshot {
    QString id; // as pg_export_snapshot() wrote it: hexadecimal groups joined by '-'
    QDateTime moment;

    // Whether the identifier has the form the server writes; only such a one
    // is ever put into a statement.
    static bool isWellFormedId(const QString& id);
};

// The moment a report shows, as outputs print it: "31/03/2026 17:04:05", in
// the server's own time zone offset; empty for an unknown moment.
QString momentText(const QDateTime& moment);

// Runs a report's statements as one reading of the database, under the
// planner settings they are written for, without touching the settings of
// the session they run in (the host's, usually).
//
// On an idle session it is a transaction of the report's own, REPEATABLE
// READ and READ ONLY: every statement reads the snapshot the first one
// takes, whatever the ERP commits meanwhile, so figures worked out by
// several statements never mix two states of the database. Only this
// transaction is so; the session's defaults stay as they are. It ends with a
// COMMIT (a ROLLBACK after a failed statement).
//
// On a session already in a transaction (the host's) it is a savepoint, and
// the statements read what the host's transaction reads: its snapshot if it
// has one, a fresh one per statement at READ COMMITTED. The savepoint is
// rolled back to and released at the end, which undoes the settings and
// leaves the host's transaction as usable as it was, even after a failed
// statement. Nested in a report transaction of its own on the same
// connection, it shares that transaction's snapshot and moment.
//
// A session whose transaction has already failed is left alone: the
// statements then fail with the server's own message. Results already read
// stay valid after the end.
class ReportTransaction {
public:
    // Throws DbError when the transaction or a setting cannot be started; the
    // session is then as it was.
    explicit ReportTransaction(const QString& databaseAlias = QStringLiteral("Data_Base"));
    // A transaction of the report's own that reads the snapshot another
    // session exported, and shows its moment. Throws SnapshotUnavailable when
    // the server no longer has it (the exporting transaction ended, a
    // standby cancelled it), UsageError for a malformed identifier or a
    // session already in a transaction: the statements never silently read
    // another moment.
    ReportTransaction(const QString& databaseAlias, const SharedSnapshot& snapshot);
    ~ReportTransaction();

    ReportTransaction(const ReportTransaction&) = delete;
    ReportTransaction& operator=(const ReportTransaction&) = delete;

    // The server's time of the snapshot the statements read (see
    // sql/report_moment.sql); invalid in a host's transaction that has failed.
    const QDateTime& moment() const { return m_moment; }

    // This transaction's snapshot for other sessions, valid while this object
    // lives. Only for a transaction of the report's own; throws UsageError
    // otherwise, DbError when the server refuses.
    SharedSnapshot exportSnapshot() const;

    // The statement that opens the transaction, for scripts that replay the
    // report's statements.
    static QByteArray beginStatement();
    // The settings, as the text after SET LOCAL. JIT compilation costs
    // seconds per statement on these joins and never pays back within one run.
    static const QStringList& settings();

private:
    enum class Scope { None, OwnTransaction, Savepoint };

    ReportTransaction(const QString& databaseAlias, const SharedSnapshot* snapshot);
    void applySettings();
    QDateTime readMoment() const;
    const ReportTransaction* enclosingOwnTransaction() const;
    void end() noexcept;

    pg_conn* m_conn = nullptr;
    Scope m_scope = Scope::None;
    QDateTime m_moment;
    // The report transaction this one was opened inside of, on any
    // connection: they nest as the scopes that hold them.
    ReportTransaction* m_enclosing = nullptr;
};

} // namespace zepra::db
