#include "CliSession.h"

#include "data/DataModule_Library.h"

namespace zepra::cli {

CliSession::CliSession(double company)
    : m_module(std::make_unique<data::TDataModule_Library>())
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
