#pragma once

#include <memory>

namespace zepra::data {
class TDataModule_Library;
}

namespace zepra::cli {

// The library's data module logged in by itself, as the host would log in:
// the installation's settings (or libpq's environment variables for what
// they leave out), the ERP role enabled, and the current company set to the
// one asked for.
class CliSession {
public:
    explicit CliSession(double company); // throws SettingsError, DbError
    ~CliSession();

private:
    std::unique_ptr<zepra::data::TDataModule_Library> m_module;
};

} // namespace zepra::cli
