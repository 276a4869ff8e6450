#pragma once

#include <QString>

#include <memory>

struct pg_conn;

// The ERP's side of a session: logs the user in, enables the role, sets the
// current company, and leaves the hand-over rows for the library.
class HostSession {
public:
    struct Settings {
        QString server;       // service name or connection string, no password
        QString user;
        QString rolePassword; // read from the installation's file, never shown
        QString company = QStringLiteral("1");
        QString language = QStringLiteral("1");
    };

    // Throws std::runtime_error with the server's message.
    explicit HostSession(const Settings& settings);
    ~HostSession();

    pg_conn* connection() const { return m_conn.get(); }
    void writeHandOver();

private:
    void exec(const char* resource, std::initializer_list<QString> params);

    struct Finish {
        void operator()(pg_conn* c) const;
    };
    std::unique_ptr<pg_conn, Finish> m_conn;
    Settings m_settings;
};
