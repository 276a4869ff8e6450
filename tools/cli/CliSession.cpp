#include "CliSession.h"

#include "data/DataModule_Library.h"
#include "platform/db/InstallationSettings.h"

namespace zepra::cli {

namespace {

// The settings a login needs, checked before any connection is tried, so
// that a broken installation is reported as such rather than as whatever the
// server says about a database libpq's defaults happen to name.
void checkInstallation()
{
    const db::InstallationSettings settings = db::InstallationSettings::loadChecked();
    settings.requiredServer();
    settings.rolePassword();
}

} // namespace

CliSession::CliSession(double company)
    : m_module((checkInstallation(), std::make_unique<data::TDataModule_Library>()))
{
    data::DataModule_Library = m_module.get();
    // The first statement logs in and runs the after-connect steps.
    m_module->SetEmpresa(company);
}

CliSession::~CliSession()
{
    data::DataModule_Library = nullptr;
}

} // namespace zepra::cli
