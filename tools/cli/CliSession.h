#pragma once

#include <QList>
#include <QString>

#include "reports/catalog/ReportResult.h"

#include <memory>
#include <stdexcept>

namespace zepra::data {
class TDataModule_Library;
}

namespace zepra::cli {

class StatementCanceller;

// A standby too far behind to read without being told to.
class StaleServer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library's data module logged in by itself, as the host would log in:
// the installation's settings (or libpq's environment variables for what
// they leave out), the ERP role enabled, and the current company set to the
// one asked for, which must be one the user may choose in the windows.
// While the session lives, Ctrl+C cancels its running statement (see
// Interruption).
class CliSession {
public:
    // Throws SettingsError, DbError, and runtime_error for a company the
    // user may not see.
    // `server`, when given, is where to read instead of the installation's
    // report server (a libpq connection string or service name).
    explicit CliSession(double company, const QString& server = {});
    // Logged in with the installation's default company, for what needs no
    // company of its own (the list of companies).
    explicit CliSession(const QString& server = {});
    ~CliSession();

    // The company as the windows list it, for the reports' headers.
    const QString& empresa() const { return m_empresa; }

    // How many workers of `jobs` asked for can log in now: no more than
    // the server has connections left for (telling the user when fewer),
    // and at least one.
    int workersAllowed(int jobs) const;

    // Where the session reads, for the outputs to name.
    const reports::ReadingSource& source() const { return m_source; }

    // Throws StaleServer when the session reads a standby further behind
    // than the installation allows; with `acceptLag` says so on standard
    // error instead.
    void checkFreshness(bool acceptLag) const;

    // The codes of every company the user may see, in code order.
    QList<double> visibleCompanies() const;

private:
    void logIn(const QString& server);
    int freeConnections() const;

    std::unique_ptr<zepra::data::TDataModule_Library> m_module;
    std::unique_ptr<StatementCanceller> m_canceller;
    QString m_empresa;
    reports::ReadingSource m_source;
    double m_lagSeconds = 0;
    int m_maxLagMinutes = 0; // the installation's report_max_lag
};

} // namespace zepra::cli
