#pragma once

#include <QString>
#include <QStringList>

struct pg_conn;

namespace zepra::db {

// Runs a report's statements under the planner settings they are written
// for, without touching the settings of the session they run in (the
// host's, usually): the settings are SET LOCAL inside a transaction of the
// report's own or, when the session is already in a transaction, inside a
// savepoint, and both end with the object. Results already read stay valid.
//
// In a transaction of its own the end is a COMMIT (a ROLLBACK after a failed
// statement); in the host's transaction the savepoint is rolled back to and
// released, which undoes the settings and leaves the host's transaction as
// usable as it was, even after a failed statement. The statements only read,
// so nothing of theirs is lost either way. A session whose transaction has
// already failed is left alone: the statements then fail with the server's
// own message.
class ReportTransaction {
public:
    // Throws DbError when the transaction or a setting cannot be started; the
    // session is then as it was.
    explicit ReportTransaction(const QString& databaseAlias = QStringLiteral("Data_Base"));
    ~ReportTransaction();

    ReportTransaction(const ReportTransaction&) = delete;
    ReportTransaction& operator=(const ReportTransaction&) = delete;

    // The settings, as the text after SET LOCAL. JIT compilation costs
    // seconds per statement on these joins and never pays back within one run.
    static const QStringList& settings();

private:
    enum class Scope { None, OwnTransaction, Savepoint };

    void end() noexcept;

    pg_conn* m_conn = nullptr;
    Scope m_scope = Scope::None;
};

} // namespace zepra::db
