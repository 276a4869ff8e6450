// The library's whole outside surface: four C functions found by name. Every
// other symbol is hidden (see libzepractb.map).

#include "Lifecycle.h"

#include <cstdint>

#if defined(_WIN32)
#define ZEPRA_EXPORT extern "C" __declspec(dllexport)
#else
#define ZEPRA_EXPORT extern "C" __attribute__((visibility("default")))
#endif

ZEPRA_EXPORT void Ex_F_RDemonstrativoResultadoExercicio(std::int32_t /*unused*/, std::uint8_t modal);
ZEPRA_EXPORT void Ex_F_RBalancoPatrimonialFinanceiro(std::int32_t /*unused*/, std::uint8_t modal);
ZEPRA_EXPORT void DBSync(std::int32_t /*unused*/, void* handle, std::int32_t /*unused*/);
ZEPRA_EXPORT void LibExit();

void Ex_F_RDemonstrativoResultadoExercicio(std::int32_t, std::uint8_t modal)
{
    zepra::library::openReport(zepra::library::Report::IncomeStatement, modal != 0);
}

void Ex_F_RBalancoPatrimonialFinanceiro(std::int32_t, std::uint8_t modal)
{
    zepra::library::openReport(zepra::library::Report::BalanceSheet, modal != 0);
}

void DBSync(std::int32_t, void* handle, std::int32_t)
{
    zepra::library::dbSync(static_cast<pg_conn*>(handle));
}

void LibExit()
{
    zepra::library::exitLibrary();
}

#if !defined(_WIN32)
__attribute__((constructor)) static void zepraLibraryLoaded()
{
    zepra::library::loadLibrary();
}

__attribute__((destructor)) static void zepraLibraryUnloaded()
{
    zepra::library::unloadLibrary();
}
#endif
