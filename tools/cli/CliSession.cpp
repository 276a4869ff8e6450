#include "CliSession.h"

#include "Command.h"

#include "data/CompanyList.h"
#include "data/DataModule_Library.h"
#include "data/SessionQueries.h"
#include "platform/db/InstallationSettings.h"

#include <stdexcept>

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
    try {
        // The first statement logs in and runs the after-connect steps.
        m_module->SetEmpresa(company);
        // Only a company the user may choose in the window; the same list
        // names it in the report's header.
        m_empresa = data::companyListText(company);
        if (m_empresa.isEmpty())
            throw std::runtime_error(QStringLiteral("company %1 is not among the companies user %2 may see")
                                         .arg(companyText(company), data::UsuarioBanco())
                                         .toStdString());
    } catch (...) {
        // No destructor runs for a session that failed to start.
        data::DataModule_Library = nullptr;
        throw;
    }
}

CliSession::~CliSession()
{
    data::DataModule_Library = nullptr;
}

} // namespace zepra::cli
