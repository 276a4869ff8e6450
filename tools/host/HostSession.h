#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

struct pg_conn;

// The ERP's side of a session: logs the user in, enables the role, sets the
// current company, and leaves the hand-over rows for the library.
class HostSession {
    Q_DECLARE_TR_FUNCTIONS(HostSession)

public:
    struct Settings {
        QString server;       // service name or connection string, no password
        QString user;
        QString rolePassword; // read from the installation's file, never shown
        QString company = QStringLiteral("1");
        QString language = QStringLiteral("1"); // handed to the library as it is
    };

    // Logs in. A login the server refuses leaves the session not logged in,
    // its handle holding the server's message, for the library to report;
    // a failure after the login throws std::runtime_error.
    explicit HostSession(const Settings& settings);
    ~HostSession();

    bool loggedIn() const;
    // Whether the connection still works (false once the server ended it).
    bool open() const;
    pg_conn* connection() const { return m_conn.get(); }
    void writeHandOver();

private:
    void exec(const char* resource, std::initializer_list<QString> params);

    struct Finish {
        void operator()(pg_conn* c) const;
    };
    std::unique_ptr<pg_conn, Finish> m_conn;
    bool m_loggedIn = false;
    Settings m_settings;
};
