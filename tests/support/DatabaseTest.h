#pragma once

#include "TestDatabase.h"

#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <memory>

namespace zepra::test {

// A test on a database of its own, cloned from the ERP template and
// registered under the alias "Data_Base" that queries use by default. Skips
// (or fails, under scripts/test) when the private server is not reachable.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_testDb = std::make_unique<TestDatabase>();
        m_db = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        m_db->setParams({QStringLiteral("SERVER NAME=%1").arg(m_testDb->conninfo())});
    }

    std::unique_ptr<TestDatabase> m_testDb;
    std::unique_ptr<db::Database> m_db;
};

// The demo database that scripts/test loads, registered under "Data_Base";
// tests only read it.
inline std::unique_ptr<db::Database> demoDatabase()
{
    auto database = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    database->setParams({QStringLiteral("SERVER NAME=dbname=zepra_demo")});
    return database;
}

} // namespace zepra::test
