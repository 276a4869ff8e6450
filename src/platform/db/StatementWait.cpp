/*
 * Lets a statement in flight be polled and cancelled through libpq. It also keeps, for each
 * thread, the waiter installed by the innermost live ScopedStatementWaiter. Scopes nest: each one
 * restores the waiter it replaced, so they must end in reverse order of creation.
 */
#include "StatementWait.h"

#include "PgHandles.h"

#include <array>

namespace zepra::db {

namespace {

thread_local StatementWaiter* t_waiter = nullptr;

} // namespace

int PendingStatement::socket() const
{
    return PQsocket(m_conn);
}

bool PendingStatement::readAvailable() noexcept
{
    // A failed read means a broken connection: PQgetResult reports it then.
    if (!PQconsumeInput(m_conn))
        return true;
    // True once PQgetResult will not block.
    return !PQisBusy(m_conn);
}

// True only if the cancel request was delivered; the statement may still finish or fail on its
// own.
bool PendingStatement::requestCancel() noexcept
{
#ifdef LIBPQ_HAS_ASYNC_CANCEL
    PGcancelConn* cancel = PQcancelCreate(m_conn);
    if (!cancel)
        return false;
    const bool sent = PQcancelBlocking(cancel) != 0;
    PQcancelFinish(cancel);
    return sent;
#else
    // Where that macro is absent, the PGcancel interface is used; its error text is not passed on.
    PGcancel* cancel = PQgetCancel(m_conn);
    if (!cancel)
        return false;
    std::array<char, 256> error{};
    const bool sent = PQcancel(cancel, error.data(), int(error.size())) != 0;
    PQfreeCancel(cancel);
    return sent;
#endif
}

ScopedStatementWaiter::ScopedStatementWaiter(StatementWaiter& waiter)
    : m_previous(t_waiter)
{
    t_waiter = &waiter;
}

ScopedStatementWaiter::~ScopedStatementWaiter()
{
    t_waiter = m_previous;
}

StatementWaiter* ScopedStatementWaiter::current()
{
    return t_waiter;
}

} // namespace zepra::db
