// The statement as a whole: its columns, the lines that are always there, the
// numbering that places each group's subtotal, and the input it refuses.
#include "BalanceSheetTest.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

using zepra::reports::balance_sheet::BalanceSheetStatement;
using zepra::reports::balance_sheet::InvalidStatementInput;

namespace zepra::reports::balance_sheet::test {
namespace {

using StatementTest = BalanceSheetTest;

TEST_F(StatementTest, EmptyDatabaseGivesTheSevenAlwaysPresentLines)
{
    const auto rows = run();

    std::vector<std::string> all;
    for (const Row& r : rows)
        all.push_back(QStringList{r.codigoGrandeGrupo, r.descricaoGrandeGrupo, r.descricaoGrupo, r.origem, r.line(),
                                  QString::number(r.rowcontrolNum), QString::number(r.rowcontrolCount)}
                          .join(QLatin1Char(' '))
                          .toStdString());
    // Six lines with an empty amount; the sales returns add 0 terms and show 0.
    const std::vector<std::string> expected{
        "1 ATIVO ADIANTAMENTOS AF 104|1|ANDIANTAMENTO FORNECEDORES|null|null|null 1 1",
        "1 ATIVO COMPENSAÇÕES B 105|9998|RECEBIMENTOS A REGULARIZAR|null|null|null 1 2",
        "1 ATIVO COMPENSAÇÕES DC 105|9999|DEVOLUÇÕES DE COMPRAS|null|null|null 2 2",
        "1 ATIVO DIVERSOS O 199|9997|RENEGOCIACOES (TITULOS CONVERTIDOS)|null|null|null 1 1",
        "2 PASSIVO ADIANTAMENTOS AC 202|1|ADIANTAMENTO CLIENTES|null|null|null 1 2",
        "2 PASSIVO ADIANTAMENTOS CI 202|2|CREDITOS NÃO IDENTIFICADOS|null|null|null 2 2",
        "2 PASSIVO COMPENSAÇÕES DV 203|1|DEVOLUCOES DE VENDAS|null|0.00|0.00 1 1",
    };
    EXPECT_EQ(all, expected);
}

TEST_F(StatementTest, DeliversTheColumnsTheLayoutReadsInOrder)
{
    zepra::db::Database db(QStringLiteral("Data_Base"));
    db.setParams({QStringLiteral("SERVER NAME=") + database().conninfo()});
    BalanceSheetStatement statement;
    statement.open(QStringLiteral("0"), kBase);
    EXPECT_EQ(statement.Qr_Relatorio().fieldNames(), BalanceSheetStatement::columnNames());
    EXPECT_EQ(BalanceSheetStatement::columnNames().size(), 13);
    EXPECT_TRUE(statement.Qr_Relatorio().isActive()) << "the rows stay readable after open()";
    statement.close();
    EXPECT_FALSE(statement.Qr_Relatorio().isActive());
}

// Rows that tie on subgroup and first detail: the movement lines of account
// 76 (no subgroup, no detail) after the balance line of account 66. However
// they tie, the row numbered last is the one printed last.
TEST_F(StatementTest, TiedRowsShareOneOrderWithTheirNumbers)
{
    erp().conta({.chave = 66, .banco = 1, .nomeBanco = QStringLiteral("CAIXA"), .numero = QStringLiteral("66"),
                 .nome = QStringLiteral("RESULTADO")});
    erp().saldoConta(66, day(3, 2), QStringLiteral("0"), QStringLiteral("10.00"));
    erp().conta({.chave = 76, .banco = 1, .numero = QStringLiteral("76"), .nome = QStringLiteral("APURACAO")});
    // Two movements identical in every printed column, and two that differ
    // only by amount.
    for (int k = 1; k <= 2; ++k)
        erp().movimento({.chave = k, .conta = 76, .data = day(3, 5), .valor = QStringLiteral("5.00"),
                         .complemento = QStringLiteral("RECEITA")});
    erp().movimento({.chave = 3, .conta = 76, .data = day(3, 6), .valor = QStringLiteral("7.00"),
                     .complemento = QStringLiteral("JUROS")});
    erp().movimento({.chave = 4, .conta = 76, .data = day(3, 6), .valor = QStringLiteral("2.00"),
                     .complemento = QStringLiteral("JUROS")});

    const auto rows = run();

    std::vector<std::string> group900;
    for (const Row& r : rows) {
        if (r.codigoGrupo == QStringLiteral("900"))
            group900.push_back(QStringLiteral("%1 %2/%3").arg(r.line()).arg(r.rowcontrolNum).arg(r.rowcontrolCount).toStdString());
    }
    const std::vector<std::string> expected{
        "900|1|RESULTADO|66|10.00|-10.00 1/5",
        "900|null|JUROS|null|2.00|-2.00 2/5",
        "900|null|JUROS|null|7.00|-7.00 3/5",
        "900|null|RECEITA|null|5.00|-5.00 4/5",
        "900|null|RECEITA|null|5.00|-5.00 5/5",
    };
    EXPECT_EQ(group900, expected);
}

// What the window and the command line may hand over; none of it may reach
// the database. The alias names no database at all, so an attempt to send
// would fail with a database error instead.
struct InputCase {
    std::string name;
    QString empresa;
    QString dataBase; // as typed
};

void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(RefusedInput, IsRefusedBeforeAnythingIsSent)
{
    BalanceSheetStatement statement(QStringLiteral("NoDatabaseBehindThisAlias"));
    try {
        statement.open(GetParam().empresa, GetParam().dataBase);
        FAIL() << "accepted";
    } catch (const InvalidStatementInput& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_FALSE(statement.Qr_Relatorio().isActive());
}

INSTANTIATE_TEST_SUITE_P(
    BalanceSheet, RefusedInput,
    ::testing::Values(InputCase{"NoCompany", QString(), QStringLiteral("31/03/2026")},
                      InputCase{"BlankCompany", QStringLiteral("  "), QStringLiteral("31/03/2026")},
                      InputCase{"CompanyNotANumber", QStringLiteral("1 or 1=1"), QStringLiteral("31/03/2026")},
                      InputCase{"EmptyDate", QStringLiteral("1"), QString()},
                      InputCase{"DateNotInTheCalendar", QStringLiteral("1"), QStringLiteral("31/02/2026")},
                      InputCase{"DateInAnotherFormat", QStringLiteral("1"), QStringLiteral("2026-03-31")},
                      InputCase{"DateWithoutTheYear", QStringLiteral("1"), QStringLiteral("31/03")}),
    [](const auto& info) { return info.param.name; });

TEST(BalanceSheetInput, AnInvalidDateIsRefusedAsWellAsAnEmptyCompany)
{
    BalanceSheetStatement statement(QStringLiteral("NoDatabaseBehindThisAlias"));
    EXPECT_THROW(statement.open(QStringLiteral("1"), QDate()), InvalidStatementInput);
    EXPECT_THROW(statement.open(QString(), kBase), InvalidStatementInput);
}

TEST(BalanceSheetInput, ReadsTheBaseDateAsTyped)
{
    EXPECT_EQ(BalanceSheetStatement::parseDataBase(QStringLiteral("31/03/2026")), kBase);
    EXPECT_EQ(BalanceSheetStatement::parseDataBase(QStringLiteral(" 01/12/2025 ")), QDate(2025, 12, 1));
    EXPECT_FALSE(BalanceSheetStatement::parseDataBase(QStringLiteral("  /  /    ")).isValid());
}

// A valid choice does reach the database: an unknown alias then fails there.
TEST(BalanceSheetInput, AValidChoiceIsSent)
{
    BalanceSheetStatement statement(QStringLiteral("NoDatabaseBehindThisAlias"));
    EXPECT_THROW(statement.open(QStringLiteral("1"), kBase), zepra::db::DbError);
}

} // namespace
} // namespace zepra::reports::balance_sheet::test
