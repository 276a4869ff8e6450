#pragma once

#include "ErpFixture.h"
#include "StatementRows.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace zepra::reports::balance_sheet::test {

// A test with a database of its own and the fixture builder on it.
class BalanceSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_db = std::make_unique<zepra::test::TestDatabase>();
        m_erp = std::make_unique<ErpFixture>(*m_db);
    }

    const ErpFixture& erp() const { return *m_erp; }
    const zepra::test::TestDatabase& database() const { return *m_db; }
    std::vector<Row> run(const QString& empresa = QStringLiteral("1"), const QDate& dataBase = kBase) const
    {
        return runStatement(*m_db, empresa, dataBase);
    }

private:
    std::unique_ptr<zepra::test::TestDatabase> m_db;
    std::unique_ptr<ErpFixture> m_erp;
};

// One case of a table: the rows to insert, the company to run for, and the
// lines (see Row::line()) expected in the groups that the table checks.
struct LinesCase {
    std::string name;
    std::function<void(const ErpFixture&)> arrange;
    QString empresa;
    std::vector<std::string> expected;
};

inline void PrintTo(const LinesCase& c, std::ostream* os)
{
    *os << c.name;
}

inline std::string caseName(const ::testing::TestParamInfo<LinesCase>& info)
{
    return info.param.name;
}

class LinesTable : public BalanceSheetTest, public ::testing::WithParamInterface<LinesCase> {
protected:
    // Arranges the case, runs the statement and returns the lines of `grupos`.
    std::vector<std::string> linesOf(std::initializer_list<int> grupos)
    {
        GetParam().arrange(erp());
        return lines(run(GetParam().empresa), grupos);
    }
};

} // namespace zepra::reports::balance_sheet::test
