// The net profit statement.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include <optional>

namespace zepra::reports::income_statement::test {
namespace {

// One case of the net profit statement: three inputs bound as numeric parameters, the expected net
// profit as exact decimal text and the expected share of sales.
struct CasoLucroLiquido {
    const char* nome;
    std::optional<const char*> lucroBruto, totalDespesas, valorVenda; // empty: null
    const char* lucroLiquido;
    const char* percentual; // rounded to 5 places
};

// Lets gtest print a failing parameter by its name alone instead of its raw bytes.
void PrintTo(const CasoLucroLiquido& c, std::ostream* os)
{
    *os << c.nome;
}

// SemVendas and VendaNula expect a share of 0 when sales are 0 or null, and NulosValemZero expects
// a null gross profit to add as 0.
const CasoLucroLiquido kCasos[] = {
    // 1000 - 250 = 750; 750 / 5000 x 100 = 15
    {"Lucro", "1000", "-250", "5000", "750", "15.00000"},
    // -100.50 - 49.50 = -150; -150 / 300 x 100 = -50
    {"Prejuizo", "-100.50", "-49.50", "300", "-150", "-50.00000"},
    // 1 / 3 x 100, unrounded by the statement
    {"PercentualSemArredondar", "1", "0", "3", "1", "33.33333"},
    {"SemVendas", "1000", "-250", "0", "750", "0.00000"},
    // nulls count as 0: 0 - 20 = -20; -20 / 40 x 100 = -50
    {"NulosValemZero", std::nullopt, "-20", "40", "-20", "-50.00000"},
    {"VendaNula", "10", std::nullopt, std::nullopt, "10", "0.00000"},
};

class LucroLiquidoTest : public StatementTest,
                         public ::testing::WithParamInterface<CasoLucroLiquido> {};

TEST_P(LucroLiquidoTest, AddsTheSignedExpensesAndSharesGrossSales)
{
    const CasoLucroLiquido& caso = GetParam();
    db::Query q;
    q.setSql(statements::lucroLiquido());
    // Present values bind as numeric text and empty optionals as SQL null, so each case sets the
    // nullness of each parameter on its own.
    auto bind = [&](const char* name, std::optional<const char*> v) {
        if (v)
            q.setNumeric(QLatin1String(name), QLatin1String(*v));
        else
            q.setNull(QLatin1String(name));
    };
    bind("LUCRO_BRUTO", caso.lucroBruto);
    bind("TOTAL_DESPESAS", caso.totalDespesas);
    bind("VALOR_VENDA", caso.valorVenda);
    q.open();
    // ASSERT ends the case here, so no field is read from a missing row.
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(value(q, "LUCRO_LIQUIDO"), QLatin1String(caso.lucroLiquido));
    // The share comes back unrounded, e.g. 1 / 3 x 100 = 33.333..., so it is rounded before
    // comparing.
    EXPECT_EQ(rounded(q.field(QStringLiteral("PERC_SOBRE_FATURAMENTO")).decimalText(), 5),
              QLatin1String(caso.percentual));
}

// Each case name becomes the test name suffix, so the names must stay unique and use only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casos, LucroLiquidoTest, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace zepra::reports::income_statement::test
