#include "Interruption.h"

#include <libpq-fe.h>

#include <atomic>
#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zepra::cli {

namespace {

// Everything the handler touches is lock-free atomic or a file descriptor:
// a handler may only call async-signal-safe functions, and PQcancel is one.
volatile std::sig_atomic_t g_signalled = 0;
int g_pipe[2] = {-1, -1};
std::atomic<PGcancel*> g_cancel{nullptr};
std::atomic<int> g_socket{-1};
// Handlers at work on the cancel object; its owner waits for none before
// freeing it (a signal may be handled on another thread than the owner's).
std::atomic<int> g_handlersInside{0};

static_assert(std::atomic<PGcancel*>::is_always_lock_free);
static_assert(std::atomic<int>::is_always_lock_free);

void onSignal(int)
{
    const int savedErrno = errno;
    g_signalled = 1;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    }
    ++g_handlersInside;
    if (PGcancel* cancel = g_cancel.load()) {
        char message[256];
        PQcancel(cancel, message, sizeof message);
        const int socket = g_socket.load();
        if (socket >= 0)
            ::shutdown(socket, SHUT_RDWR);
    }
    --g_handlersInside;
    errno = savedErrno;
}

} // namespace

InterruptedRun::InterruptedRun()
    : std::runtime_error("interrupted")
{
}

void Interruption::install()
{
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_pipe[0] = g_pipe[1] = -1; // then only the flag and the cancel
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume; libpq waits again, and the cancel or
    // the socket shut down is what ends its wait.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Interruption::requested()
{
    return g_signalled != 0;
}

void Interruption::throwIfRequested()
{
    if (requested())
        throw InterruptedRun();
}

int Interruption::notifierDescriptor()
{
    return g_pipe[0];
}

void Interruption::drainNotifier()
{
    char buffer[64];
    while (g_pipe[0] >= 0 && ::read(g_pipe[0], buffer, sizeof buffer) > 0) {
    }
}

StatementCanceller::StatementCanceller(pg_conn* connection)
    : m_cancel(PQgetCancel(connection))
{
    g_socket.store(PQsocket(connection));
    g_cancel.store(m_cancel);
    // A signal that came before the connection existed has nothing to
    // cancel yet: end what it started now.
    if (Interruption::requested() && m_cancel) {
        char message[256];
        PQcancel(m_cancel, message, sizeof message);
        ::shutdown(PQsocket(connection), SHUT_RDWR);
    }
}

StatementCanceller::~StatementCanceller()
{
    g_cancel.store(nullptr);
    g_socket.store(-1);
    while (g_handlersInside.load() != 0) {
    }
    PQfreeCancel(m_cancel);
}

} // namespace zepra::cli
