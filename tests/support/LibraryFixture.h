#pragma once

#include "data/DataModule_Library.h"
#include "library/Lifecycle.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace zepra::test {

// The library as the host sees it after loading: the load-time instances
// exist, and a host session on a database of the test's own is at hand.
class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        library::loadLibrary();
        m_testDb = std::make_unique<TestDatabase>();
        m_host = m_testDb->connect();
    }
    void TearDown() override
    {
        library::exitLibrary();
        library::unloadLibrary();
        if (m_host)
            PQfinish(m_host);
    }
    // A hand-over row written, as the host does, in the host's own session:
    // another session does not see it.
    void handOver(const QString& name, const QString& value, int order)
    {
        execOn(m_host, QStringLiteral("insert into zepra.zepra_session (name, c_value, n_value) "
                                      "values ('%1', '%2', %3)")
                           .arg(name, value)
                           .arg(order));
    }
    QString hostScalar(const QString& sql) const { return scalarOn(m_host, sql); }

    std::unique_ptr<TestDatabase> m_testDb;
    pg_conn* m_host = nullptr;
};

} // namespace zepra::test
