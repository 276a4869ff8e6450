#pragma once

#include <QString>

#include <memory>

namespace zepra::data {
class TDataModule_Library;
}

namespace zepra::cli {

// The library's data module logged in by itself, as the host would log in:
// the installation's settings (or libpq's environment variables for what
// they leave out), the ERP role enabled, and the current company set to the
// one asked for, which must be one the user may choose in the windows.
class CliSession {
public:
    // Throws SettingsError, DbError, and runtime_error for a company the
    // user may not see.
    explicit CliSession(double company);
    ~CliSession();

    // The company as the windows list it, for the reports' headers.
    const QString& empresa() const { return m_empresa; }

private:
    std::unique_ptr<zepra::data::TDataModule_Library> m_module;
    QString m_empresa;
};

} // namespace zepra::cli
