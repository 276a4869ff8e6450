// The documents behind the printed balance sheet's lines. By hand: which
// titles a line lists on either side of the base date, and the line that
// brings a total rounded after the sum to the printed figure. On the demo
// data: every line of the printed report opens into documents that add up,
// in the server's numeric, to its amount. (The statement tests check the
// same sum for every line of every fixture they run.)
#include "DatabaseTest.h"
#include "BalanceSheetTest.h"
#include "DocumentSum.h"

#include "platform/db/Database.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/DrillKey.h"
#include "platform/report/PageModel.h"
#include "platform/report/QueryPipeline.h"
#include "platform/report/ReportGenerator.h"
#include "reports/balance_sheet/drill/BalanceSheetDocuments.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <QImage>

#include <map>

namespace zepra::reports::balance_sheet::test {
namespace {

// The key the printed line of a group and subgroup carries.
report::DrillKey printedKey(const QDate& dataBase, int grupo, int subgrupo)
{
    BalanceSheetStatement statement;
    statement.open(QStringLiteral("1"), dataBase);
    db::Query& rows = statement.Qr_Relatorio();
    report::QueryPipeline printed(QStringLiteral("Qr_Relatorio"), rows);
    for (printed.first(); !printed.eof(); printed.next()) {
        if (rows.field(QStringLiteral("CODIGO_GRUPO")).asInteger() == grupo
            && rows.field(QStringLiteral("CODIGO_SUBGRUPO")).asInteger() == subgrupo)
            return printedLineKey(printed);
    }
    ADD_FAILURE() << "no line " << grupo << "/" << subgrupo;
    return {};
}

// The request for the documents behind a line of company 1's balance sheet.
forms::DocumentRequest companyOneAt(const QDate& dataBase, const report::DrillKey& key)
{
    return forms::DocumentRequest::atBaseDate(report::Decimal::fromInteger(1), dataBase, key);
}

// "kind number date amount" per row, in the order of the numbers.
std::map<QString, QString> byNumber(const forms::DocumentList& list)
{
    std::map<QString, QString> out;
    for (const forms::DocumentLine& line : list.lines)
        out[line.number] = line.kind + QLatin1Char(' ') + line.date.toString(Qt::ISODate) + QLatin1Char(' ')
                           + line.amount.toString();
    return out;
}

using LineDocuments = BalanceSheetTest;

// Supplier titles on account 57: issued on the base date and written off the
// day after count; written off on the base date and issued the day after do
// not.
TEST_F(LineDocuments, ListTheTitlesOpenAtTheBaseDateOnBothSides)
{
    erp().grupoEmpenho(1, QStringLiteral("P"));
    erp().contaContabil(57, QStringLiteral("FORNECEDORES A PAGAR"), 1);
    const QDate after = kBase.addDays(1);
    const auto titulo = [this](ErpFixture::TituloPagarSpec spec) {
        erp().tituloPagar(spec);
        erp().custoTitulo({.chave = spec.chave, .titulo = spec.chave, .empenho = 57, .valor = spec.valor});
    };
    titulo({.chave = 1, .valor = "100.00", .baixa = kBase});
    titulo({.chave = 2, .valor = "20.00", .emissao = kBase});
    titulo({.chave = 3, .valor = "30.00", .emissao = after});
    titulo({.chave = 4, .valor = "40.00", .emissao = day(3, 1), .baixa = after});

    const forms::DocumentList list =
        balanceSheetDocuments(companyOneAt(kBase, printedKey(kBase, 201, 57)));
    EXPECT_EQ(list.caption, QStringLiteral("FORNECEDORES - 57 FORNECEDORES A PAGAR"));
    EXPECT_EQ(byNumber(list), (std::map<QString, QString>{
                                  {QStringLiteral("TP2"), QStringLiteral("TITULO A PAGAR 2026-03-31 20")},
                                  {QStringLiteral("TP4"), QStringLiteral("TITULO A PAGAR 2026-03-01 40")}}));
    EXPECT_EQ(list.lines.front().branch, QStringLiteral("titulos_a_pagar"));
}

// Stock rows are valued to six decimals and the warehouse's total rounded
// to the cent: 0.004 + 0.004 prints as 0,01, and the list says where the
// 0.002 comes from.
TEST_F(LineDocuments, ShowWhatRoundingTheTotalAdded)
{
    erp().almoxarifado(8, 1, QStringLiteral("LOJA"));
    erp().material({.chave = 101, .produtos = 1});
    erp().estoque(8, 101, QStringLiteral("1"), QStringLiteral("0.004"));
    erp().material({.chave = 102, .produtos = 1});
    erp().estoque(8, 102, QStringLiteral("1"), QStringLiteral("0.004"));

    const forms::DocumentList list = balanceSheetDocuments(companyOneAt(kBase, printedKey(kBase, 103, 8)));
    EXPECT_EQ(list.caption, QStringLiteral("ESTOQUES - 8 LOJA"));
    EXPECT_EQ(byNumber(list), (std::map<QString, QString>{
                                  {QString(), QStringLiteral("ARREDONDAMENTO  0.002")},
                                  {QStringLiteral("101"), QStringLiteral("SALDO DE ESTOQUE  0.004")},
                                  {QStringLiteral("102"), QStringLiteral("SALDO DE ESTOQUE  0.004")}}));
    EXPECT_EQ(list.total().toString(), QStringLiteral("0.01"));
}

TEST_F(LineDocuments, AKeyThatNamesNoLineIsRefused)
{
    for (const report::DrillKey& key :
         {report::DrillKey{QStringLiteral("SALDO"), {}},
          report::DrillKey{QStringLiteral("SALDO_COMPUTADO"), {{QStringLiteral("CODIGO_GRUPO"), 101.0}}},
          report::DrillKey{QStringLiteral("'; drop table zepra.dual; --"), {}}}) {
        EXPECT_FALSE(opensIntoDocuments(key)) << key.figure.toStdString();
        EXPECT_THROW(balanceSheetDocuments(companyOneAt(kBase, key)), std::invalid_argument);
    }
}

// A request the statement could not run is refused before anything is
// read: one without a company or base date, and one over a period, which is
// the income statement's.
TEST_F(LineDocuments, ARequestTheReportWouldRefuseIsRefused)
{
    const report::DrillKey key{QStringLiteral("SALDO"), {{QStringLiteral("CODIGO_GRUPO"), 201.0}}};
    ASSERT_TRUE(opensIntoDocuments(key));
    EXPECT_THROW(balanceSheetDocuments(forms::DocumentRequest::atBaseDate(std::nullopt, kBase, key)),
                 InvalidStatementInput);
    EXPECT_THROW(balanceSheetDocuments(companyOneAt(QDate(), key)), InvalidStatementInput);
    EXPECT_THROW(balanceSheetDocuments(forms::DocumentRequest::ofPeriod(report::Decimal::fromInteger(1),
                                                                        kBase.addDays(-30), kBase, key)),
                 std::invalid_argument);
}

// The demo data, read only.
struct DemoBase {
    const char* name;
    const char* empresa;
    QDate dataBase;
};

void PrintTo(const DemoBase& b, std::ostream* os)
{
    *os << b.name;
}

const DemoBase kDemoBases[] = {
    {"company1_march_end", "1", QDate(2026, 3, 31)},
    {"every_company_mid_february", "0", QDate(2026, 2, 14)},
};

class LineDocumentsOnTheDemo : public ::testing::TestWithParam<DemoBase> {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_database = zepra::test::demoDatabase();
    }

    std::unique_ptr<db::Database> m_database;
};

TEST_P(LineDocumentsOnTheDemo, EveryPrintedLineAddsUpToItsAmount)
{
    const DemoBase& b = GetParam();
    BalanceSheetStatement statement;
    statement.open(QLatin1String(b.empresa), b.dataBase);
    // A line without an amount prints none to open.
    int lines = 0;
    db::Query& rows = statement.Qr_Relatorio();
    for (rows.first(); !rows.eof(); rows.next())
        lines += rows.field(QStringLiteral("SALDO")).isNull() ? 0 : 1;
    rows.first();
    report::QueryPipeline pipeline(QStringLiteral("BDEPipeline"), statement.Qr_Relatorio());
    BalanceSheetReport printed(pipeline, [] { return QImage(); });
    const report::PageModel model = report::ReportGenerator().generate(printed.ppReport());

    int opened = 0;
    for (const report::DrawItem* item : zepra::test::drillItems(model)) {
        const report::DrillKey& key = *item->drill;
        SCOPED_TRACE("line printed as " + item->text().toStdString());
        ASSERT_TRUE(opensIntoDocuments(key));
        const auto saldo = report::toDecimal(key.line.value(QStringLiteral("SALDO")));
        const forms::DocumentList list = balanceSheetDocuments(forms::DocumentRequest::atBaseDate(
            report::Decimal::parse(QString::fromLatin1(b.empresa)), b.dataBase, key));
        const auto [equal, sum] = zepra::test::addsUpTo(list, saldo ? saldo->toString() : QString());
        EXPECT_TRUE(equal) << list.caption.toStdString() << ": the documents add up to " << sum.toStdString();
        ++opened;
    }
    EXPECT_EQ(opened, lines) << "every printed amount opens";
    EXPECT_GT(opened, 10);
}

INSTANTIATE_TEST_SUITE_P(Demo, LineDocumentsOnTheDemo, ::testing::ValuesIn(kDemoBases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zepra::reports::balance_sheet::test
