// "ESTOQUES" (group 103): saleable stock of warehouses 4 and 8, quantity
// times average cost at the base date.
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

// Only warehouse 4 yields a line: the materials that qualify there add up to 25.00 + 3.999999 +
// 20.00 + 1.00, while 103 to 105 and the stock in warehouse 5 are seeded to show what stays out of
// the sum.
void mixedMaterials(const ErpFixture& erp)
{
    erp.almoxarifado(4, 1, QStringLiteral("DEPOSITO CENTRAL"));
    erp.almoxarifado(5, 1, QStringLiteral("OUTRO"));
    erp.material({.codigo = 100});
    erp.estoque(4, 100, QStringLiteral("10"), QStringLiteral("2.50"));       // 25.00
    erp.material({.codigo = 101});
    erp.estoque(4, 101, QStringLiteral("3"), QStringLiteral("1.333333"));    // 3.999999
    erp.material({.codigo = 102, .produtos = 2});
    erp.estoque(4, 102, QStringLiteral("2"), QStringLiteral("5.00"));        // 10.00 per product: 20.00
    // Group 1 exists in family 1 and in family 2: each material still
    // counts once.
    erp.material({.codigo = 107, .familia = 2, .grupo = 1});
    erp.estoque(4, 107, QStringLiteral("1"), QStringLiteral("1.00"));        // 1.00
    erp.material({.codigo = 103, .aplicacaoDireta = 1});
    erp.estoque(4, 103, QStringLiteral("1"), QStringLiteral("1000.00"));     // consumed where bought
    erp.material({.codigo = 104, .aplicacaoDireta = std::nullopt});
    erp.estoque(4, 104, QStringLiteral("1"), QStringLiteral("1000.00"));     // not known: left out too
    erp.material({.codigo = 105, .produtos = 0});
    erp.estoque(4, 105, QStringLiteral("1"), QStringLiteral("1000.00"));     // not sold
    // Warehouse 5 is neither 4 nor 8, so these 7 × 2.50 = 17.50 give no line and do not reach
    // warehouse 4's total.
    erp.estoque(5, 100, QStringLiteral("7"), QStringLiteral("2.50"));        // another warehouse
}

// Values below a cent show where rounding happens: rounding each row to the cent first would turn
// 0.004 into 0.00, and warehouse 8 would print 0.00 instead of the 0.01 its summed 0.008 gives.
void smallValues(const ErpFixture& erp)
{
    erp.almoxarifado(4, 1, QStringLiteral("DEPOSITO CENTRAL"));
    erp.almoxarifado(8, 1, QStringLiteral("LOJA"));
    erp.material({.codigo = 100});
    erp.estoque(4, 100, QStringLiteral("1"), QStringLiteral("0.0049995"));
    erp.material({.codigo = 101});
    erp.estoque(8, 101, QStringLiteral("1"), QStringLiteral("0.004"));
    erp.material({.codigo = 102});
    erp.estoque(8, 102, QStringLiteral("1"), QStringLiteral("0.004"));
}

// The second argument of almoxarifado places warehouse 4 under company 1 and warehouse 8 under
// company 2, so 1 × 10.00 and 2 × 10.00 split by company.
void warehousesOfTwoCompanies(const ErpFixture& erp)
{
    erp.almoxarifado(4, 1, QStringLiteral("DEPOSITO"));
    erp.almoxarifado(8, 2, QStringLiteral("FILIAL"));
    erp.material({.codigo = 100});
    erp.estoque(4, 100, QStringLiteral("1"), QStringLiteral("10.00"));
    erp.estoque(8, 100, QStringLiteral("2"), QStringLiteral("10.00"));
}

// Warehouse 4 holds only a directly applied material and gets no line. Warehouse 8's material
// qualifies with quantity 0 and still prints 0.00, so a line follows from qualifying stock, not
// from a nonzero value.
void nothingValued(const ErpFixture& erp)
{
    erp.almoxarifado(4, 1, QStringLiteral("DEPOSITO"));
    erp.material({.codigo = 100, .aplicacaoDireta = 1});
    erp.estoque(4, 100, QStringLiteral("5"), QStringLiteral("10.00"));
    erp.almoxarifado(8, 1, QStringLiteral("LOJA"));
    erp.material({.codigo = 101});
    erp.estoque(8, 101, QStringLiteral("0"), QStringLiteral("10.00"));
}

class StockLines : public LinesTable {};

TEST_P(StockLines, MatchTheHandComputedValues)
{
    // The whole list of group 103 lines is compared, so an extra or a missing warehouse line fails
    // the case as surely as a wrong amount does.
    EXPECT_EQ(linesOf({103}), GetParam().expected);
}

// Each case gives its name, the function that seeds the fixture, the company as typed and the
// expected lines.
INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, StockLines,
    ::testing::Values(
        // 25.00 + 3.999999 + 20.00 + 1.00 = 49.999999 -> 50.00.
        LinesCase{"QuantityTimesAverageCost", mixedMaterials, QStringLiteral("1"),
                  {"103|4|DEPOSITO CENTRAL|null|50.00|50.00"}},
        // Warehouse 4: 0.0049995 -> 0.005000 on the row, 0.01 on the sum.
        // Warehouse 8: 0.004 + 0.004 = 0.008 -> 0.01 on the sum.
        LinesCase{"EachRowToSixDecimalsThenTheSumToTwo", smallValues, QStringLiteral("1"),
                  {"103|4|DEPOSITO CENTRAL|null|0.01|0.01", "103|8|LOJA|null|0.01|0.01"}},
        LinesCase{"CompanyZeroCoversEveryCompany", warehousesOfTwoCompanies, QStringLiteral("0"),
                  {"103|4|DEPOSITO|null|10.00|10.00", "103|8|FILIAL|null|20.00|20.00"}},
        LinesCase{"OneCompanyOnly", warehousesOfTwoCompanies, QStringLiteral("2"), {"103|8|FILIAL|null|20.00|20.00"}},
        // No qualifying stock in warehouse 4; a qualifying material of
        // quantity 0 in warehouse 8.
        LinesCase{"NoQualifyingStockNoLine", nothingValued, QStringLiteral("1"), {"103|8|LOJA|null|0.00|0.00"}}),
    caseName);

} // namespace
} // namespace zepra::reports::balance_sheet::test
