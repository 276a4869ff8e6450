// Loads the built library as the host does: dlopen, the four entry points by
// name, DBSync with a connection of the test's own, LibExit, unload.

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <dlfcn.h>

#include <cstdint>

namespace {

using ReportEntry = void (*)(std::int32_t, std::uint8_t);
using DBSyncEntry = void (*)(std::int32_t, void*, std::int32_t);
using LibExitEntry = void (*)();

TEST(LibraryLoad, HostSequenceThroughTheExportedNames)
{
    ZEPRA_REQUIRE_SERVER();
    zepra::test::TestDatabase testDb;
    PGconn* host = testDb.connect();
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    zepra::test::execOn(host, QStringLiteral("insert into zepra.zepra_session (name, c_value, n_value) values "
                               "('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '2', 2)"));

    void* lib = dlopen(ZEPRA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncEntry>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<LibExitEntry>(dlsym(lib, "LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(libExit, nullptr);
    EXPECT_NE(dlsym(lib, "Ex_F_RDemonstrativoResultadoExercicio"), nullptr);
    EXPECT_NE(dlsym(lib, "Ex_F_RBalancoPatrimonialFinanceiro"), nullptr);
    // Nothing else of ours is reachable by name.
    EXPECT_EQ(dlsym(lib, "_ZN5zepra7library11loadLibraryEv"), nullptr);

    dbSync(0, host, 0);
    EXPECT_EQ(zepra::test::scalarOn(host, QStringLiteral("select count(*) from zepra.zepra_session")),
              QStringLiteral("0"));

    libExit();
    EXPECT_EQ(dlclose(lib), 0);
    // The host's connection outlives the library.
    EXPECT_EQ(zepra::test::scalarOn(host, QStringLiteral("select 'ok'")), QStringLiteral("ok"));
    PQfinish(host);
}

} // namespace
