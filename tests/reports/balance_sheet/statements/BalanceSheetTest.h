#pragma once

#include "BaseDate.h"
#include "StatementRows.h"
#include "DatabaseTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zepra::reports::balance_sheet::test {

// An abatement granted ('A') or reversed ('S') by instruction `id` on a
// title of return bulletin `boletim`. The title is written off long before
// the base date so that it shows on no receivable line.
inline void returnAbatement(ErpFixture& erp, int id, int boletim, const QString& tipo, const QDate& data,
                     const std::optional<QString>& complemento)
{
    const int titulo = erp.tituloReceber({.chave = 900000 + id, .emissao = day(1, 5),
                                          .baixa = day(1, 6)});
    erp.instrucao({.chave = id, .titulo = titulo, .codigo = tipo.at(0).unicode(), .tipo = tipo,
                   .boletim = boletim, .data = data, .complemento = complemento});
}

// A test with a database of its own and the fixture builder on it.
class BalanceSheetTest : public zepra::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_erp = std::make_unique<ErpFixture>(*m_testDb);
    }

    ErpFixture& erp() const { return *m_erp; }
    std::vector<Row> run(const QString& empresa = QStringLiteral("1"), const QDate& dataBase = kBase) const
    {
        return runStatement(empresa, dataBase);
    }

private:
    std::unique_ptr<ErpFixture> m_erp;
};

// One case of a table: the rows to insert, the company to run for, and the
// lines (see Row::line()) expected in the groups that the table checks.
struct LinesCase {
    std::string name;
    std::function<void(ErpFixture&)> arrange;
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
