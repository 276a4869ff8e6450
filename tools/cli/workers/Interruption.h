#pragma once

#include <stdexcept>

struct pg_conn;
struct pg_cancel;

namespace zepra::cli {

// Ctrl+C (SIGINT) and SIGTERM for the whole program. A signal never ends the
// process on the spot: it is remembered, the statement running on the
// connection a StatementCanceller watches is cancelled on the server, and a
// byte is written to a pipe an event loop may watch. The code that runs the
// report then ends through its ordinary error path, so that every output
// transaction is rolled back by its destructor and nothing unfinished stays
// on disk, and main() turns it into exit status 130.
class Interruption {
public:
    // Installs the handlers; once, before anything can be interrupted.
    static void install();

    static bool requested();
    // Throws InterruptedRun when a signal has arrived.
    static void throwIfRequested();

    // The read end of the pipe a signal writes to, for a QSocketNotifier;
    // -1 before install().
    static int notifierDescriptor();
    // Empties the pipe after the notifier fired.
    static void drainNotifier();
};

class InterruptedRun : public std::runtime_error {
public:
    InterruptedRun();
};

// While it lives, a signal cancels the statement that runs on the connection
// and then shuts the connection's socket down. Cancelling alone would let a
// statement that starts right after the signal run to its end; with the socket
// shut down any further statement fails at once, and the server ends the
// backend as soon as it sees the closed socket instead of leaving it busy.
class StatementCanceller {
public:
    explicit StatementCanceller(pg_conn* connection);
    ~StatementCanceller();

    StatementCanceller(const StatementCanceller&) = delete;
    StatementCanceller& operator=(const StatementCanceller&) = delete;

private:
    pg_cancel* m_cancel = nullptr;
};

} // namespace zepra::cli
