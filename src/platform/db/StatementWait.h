#pragma once

#include <QString>

#include <functional>

struct pg_conn;

namespace zepra::db {

// A statement sent to the server whose result has not been read yet. It lets
// whoever waits for it watch the connection's socket and cancel it, without
// seeing libpq.
class PendingStatement {
public:
    // The connection's socket: readable when the server has sent something.
    int socket() const;
    // Reads what the server has sent so far. True once the whole result is
    // in (or the connection failed, which reading the result then reports),
    // so that reading it no longer blocks.
    bool readAvailable() noexcept;
    // Asks the server to cancel the statement. The statement then ends with
    // StatementCancelled, unless it finished first. False when the request
    // could not be delivered.
    bool requestCancel() noexcept;

private:
    friend class Query;
    explicit PendingStatement(pg_conn* conn)
        : m_conn(conn)
    {
    }
    pg_conn* m_conn;
};

// How the thread waits for the statements its queries send. Without one, a
// query blocks in libpq until the server answers; a window installs one that
// keeps its event loop turning meanwhile.
class StatementWaiter {
public:
    virtual ~StatementWaiter() = default;
    // Returns once statement.readAvailable() is true. It must not throw: the
    // query still has to read the result off the connection.
    virtual void awaitResult(PendingStatement& statement) noexcept = 0;
};

// Installs a waiter for the queries of the current thread while it lives;
// the previous one (usually none) is back afterwards.
class ScopedStatementWaiter {
public:
    explicit ScopedStatementWaiter(StatementWaiter& waiter);
    ~ScopedStatementWaiter();

    ScopedStatementWaiter(const ScopedStatementWaiter&) = delete;
    ScopedStatementWaiter& operator=(const ScopedStatementWaiter&) = delete;

    // The waiter of the current thread; null when none is installed.
    static StatementWaiter* current();

private:
    StatementWaiter* m_previous;
};

// Hears which statement of a report's chain is about to run, by a name
// meant for the user ("Despesas por conta contábil"). It may throw to stop
// the chain before that statement is sent.
using StepObserver = std::function<void(const QString& step)>;

} // namespace zepra::db
