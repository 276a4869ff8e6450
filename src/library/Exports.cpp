// The library's whole outside surface: four C functions found by name. Every
// other symbol is hidden (see libzepractb.map).

#include "Lifecycle.h"

#include "platform/app/Application.h"

#include <cstdint>
#include <cstdio>
#include <exception>

#if defined(_WIN32)
#define ZEPRA_EXPORT extern "C" __declspec(dllexport)
#else
#define ZEPRA_EXPORT extern "C" __attribute__((visibility("default")))
#endif

ZEPRA_EXPORT void Ex_F_RDemonstrativoResultadoExercicio(std::int32_t /*unused*/, std::uint8_t modal);
ZEPRA_EXPORT void Ex_F_RBalancoPatrimonialFinanceiro(std::int32_t /*unused*/, std::uint8_t modal);
ZEPRA_EXPORT void DBSync(std::int32_t /*unused*/, void* handle, std::int32_t /*unused*/);
ZEPRA_EXPORT void LibExit();

namespace {

// The host may be no C++ program at all: nothing thrown may cross into it.
// A failure is shown through the library's error handler (its error dialog,
// a plain message box before DBSync, stderr without any GUI) and the call
// returns.
template <class F>
void atBoundary(F&& body) noexcept
{
    try {
        zepra::app::guard(std::forward<F>(body));
    } catch (...) {
        std::fputs("zepractb: a failure could not be reported\n", stderr);
    }
}

} // namespace

void Ex_F_RDemonstrativoResultadoExercicio(std::int32_t, std::uint8_t modal)
{
    atBoundary([&] { zepra::library::openReport(zepra::library::Report::IncomeStatement, modal != 0); });
}

void Ex_F_RBalancoPatrimonialFinanceiro(std::int32_t, std::uint8_t modal)
{
    atBoundary([&] { zepra::library::openReport(zepra::library::Report::BalanceSheet, modal != 0); });
}

void DBSync(std::int32_t, void* handle, std::int32_t)
{
    atBoundary([&] { zepra::library::dbSync(static_cast<pg_conn*>(handle)); });
}

void LibExit()
{
    atBoundary([] { zepra::library::exitLibrary(); });
}

#if !defined(_WIN32)
__attribute__((constructor)) static void zepraLibraryLoaded()
{
    atBoundary([] { zepra::library::loadLibrary(); });
}

__attribute__((destructor)) static void zepraLibraryUnloaded()
{
    try {
        zepra::library::unloadLibrary();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zepractb: unloading failed: %s\n", e.what());
    } catch (...) {
        std::fputs("zepractb: unloading failed\n", stderr);
    }
}
#endif
