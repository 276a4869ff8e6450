// The printed income statement on hand-made rows, without a database: the
// statement block, the family and group table, the expense table with and
// without the cost-object breakdown, and what repeats across pages.
#include "PrintedReport.h"
#include "platform/report/Decimal.h"
#include "platform/report/Pipeline.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/Units.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"

#include <QImage>
#include <gtest/gtest.h>

namespace zepra::reports::income_statement::test {
namespace {

using report::MemoryPipeline;
using report::PageModel;

// A number exactly as the database would deliver it; null for nullptr.
QVariant n(const char* decimal)
{
    // A null pointer yields an empty QVariant, which the layout treats as a database null: such a
    // field prints nothing, and the expense helper below counts it as 0.
    if (!decimal)
        return {};
    // The text goes through Decimal::parse and not through a double, so a value such as
    // "33.3333333333" reaches the report with all its digits, and the rounding under test is the
    // report's own.
    return QVariant::fromValue(*report::Decimal::parse(QString::fromLatin1(decimal)));
}

// Splits on single spaces only, so the lists below must not hold double spaces or the split would
// produce empty column names.
QStringList fields(const char* names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '));
}

// Fifteen columns: the family and group codes and the group name, then quantity, weight and value
// for opening stock, purchases, sales and closing stock. Every row passed to setRows on the family
// pipeline must list its values in exactly this order.
const QStringList kFamilyFields =
    fields("CODIGO_FAMILIA CODIGO_GRUPO NOME_GRUPO QUANTIDADE_ESTOQUE_INICIAL PESO_ESTOQUE_INICIAL "
           "VALOR_ESTOQUE_INICIAL "
           "COMPRA_QUANTIDADE COMPRA_PESO COMPRA_VALOR VENDA_QUANTIDADE VENDA_PESO VENDA_VALOR "
           "QUANTIDADE_ESTOQUE_FINAL PESO_ESTOQUE_FINAL VALOR_ESTOQUE_FINAL");
// Ten columns, filled in this order by expenseRows.
const QStringList kExpenseFields =
    fields("CODIGO_EMPENHO CONTA_CONTABIL CODIGO_OBJETO_CUSTO DESCRICAO_OBJETO_CUSTO "
           "CREDITO DEBITO SALDO VALOR_TOTAL PERCENTUAL LINHA_OBJETO_CUSTO");
// Twenty columns. The single row of lucroBruto in the fixture supplies its values in this order,
// which is not the order in which the statement prints them.
const QStringList kGrossProfitFields =
    fields("RECEITAS_VENDAS DEVOLUCAO_VENDAS RECEITA_LIQUIDA ESTOQUE_INICIAL COMPRAS "
           "DEVOLUCAO_COMPRAS ESTOQUE_FINAL CMV "
           "LUCRO_BRUTO DESCONTOS_CONCEDIDOS JUROS_COBRADOS ABATIMENTO_CONCEDIDO ABATIMENTO_ACORDO "
           "BAIXA_CANCELAMENTO "
           "BAIXA_CANCELAMENTO_PAGAR DESCONTOS_OBTIDOS JUROS_PAGOS RECEITAS_DIVERSAS AJUSTES_CC "
           "LUCRO_BRUTO_ATUALIZADO");

// One expense line as a test writes it. Credit and debit are decimal texts, or nullptr for null. A
// missing objetoCusto means the line has no cost object.
struct ExpenseRow {
    int conta;
    std::optional<int> objetoCusto;
    const char* descricaoObjetoCusto;
    const char* credito;
    const char* debito;
    // Delivered as LINHA_OBJETO_CUSTO. Some tests give it out of order on purpose, to show that
    // the layout counts a cost object's lines and does not rely on this number.
    int linha;
};

// Expense rows as the statement delivers them: saldo = credit - debit,
// the signed total on every row, each row's share of it.
std::vector<QVariantList> expenseRows(const std::vector<ExpenseRow>& rows)
{
    // The total must be known before any row is built, because every row carries it and its share
    // of it. A null credit or debit counts as 0, so a debit of "200" with no credit adds -200.
    report::Decimal total;
    for (const ExpenseRow& r : rows)
        total += report::Decimal::parse(QString::fromLatin1(r.credito ? r.credito : "0")).value() -
                 report::Decimal::parse(QString::fromLatin1(r.debito ? r.debito : "0")).value();
    std::vector<QVariantList> out;
    for (const ExpenseRow& r : rows) {
        const report::Decimal saldo =
            report::Decimal::parse(QString::fromLatin1(r.credito ? r.credito : "0")).value() -
            report::Decimal::parse(QString::fromLatin1(r.debito ? r.debito : "0")).value();
        // The share is a percentage of the signed total, so two negatives give a positive share.
        // For example, a saldo of -150 against a total of -190 gives 78.947...
        const double share = saldo.toDouble() / total.toDouble() * 100;
        // The values follow kExpenseFields: the account number, "CONTA n" as its caption, the cost
        // object code or null, and the description. Credit and debit keep their nulls here, while
        // the saldo treated them as 0. Then come saldo, total, the share rounded to five places,
        // and the line number.
        out.push_back({r.conta, QStringLiteral("CONTA %1").arg(r.conta),
                       r.objetoCusto ? QVariant(*r.objetoCusto) : QVariant(),
                       QString::fromLatin1(r.descricaoObjetoCusto), n(r.credito), n(r.debito),
                       QVariant::fromValue(saldo), QVariant::fromValue(total),
                       QVariant::fromValue(report::Decimal::fromDouble(share).value().rounded(5)),
                       r.linha});
    }
    return out;
}

// Every test starts from one family row and one expense row and can replace either with setRows. A
// test that calls generate runs the whole report again, so rows and options set before that call
// show in the pages it returns.
class IncomeStatementLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        report::Report& report = relatorio.ppReport();
        // Brazilian formatting gives '.' for thousands and ',' for decimals, which is why every
        // expected figure reads like "1.036.020,22".
        report.setFormatSettings(report::FormatSettings::brazilian());
        // The frame is filled just before each print, so every generate call prints the same
        // company, period and user without a database.
        report.setBeforePrint([this](report::Report&) {
            relatorio.frame().fill({QStringLiteral("( 02) EMPRESA 2"),
                                    QStringLiteral("01/01/2026 a 31/01/2026"),
                                    QStringLiteral("contador")});
        });
        // Opening stock of 10, 10 and 25 and closing stock of 12, 12 and 30, with no purchases or
        // sales.
        familias.setRows({{1, 1, QStringLiteral("GRÃOS"), n("10"), n("10"), n("25"), n("0"), n("0"),
                           n("0"), n("0"), n("0"), n("0"), n("12"), n("12"), n("30")}});
        // A single debit of 200 without a cost object: saldo -200, total -200, share 100. This is
        // the "-200,00" expected beside TOTAL DESPESAS.
        despesas.setRows(
            expenseRows({{3001, std::nullopt, "SEM OBJETO DE CUSTO", nullptr, "200", 1}}));
    }

    // The generator is given a fixed clock, so anything printed from the current date and time is
    // the same on every run.
    PageModel generate()
    {
        return report::ReportGenerator([] { return QDateTime(QDate(2026, 2, 2), QTime(9, 30)); })
            .generate(relatorio.ppReport());
    }

    MemoryPipeline familias{QStringLiteral("BDEPipeline"), kFamilyFields};
    MemoryPipeline despesas{QStringLiteral("BDEPipeline_DespesaContabil"), kExpenseFields};
    // Each field from DESCONTOS_CONCEDIDOS to AJUSTES_CC holds the number of its place among those
    // ten lines as printed, so "7" and "8" sit in the BAIXA columns, which come earlier in
    // kGrossProfitFields. The null in DEVOLUCAO_VENDAS checks that a null prints nothing. 25.005
    // checks that a half is rounded up.
    MemoryPipeline lucroBruto{QStringLiteral("BDEPipeline_LucroBrutoAtualizado"),
                              kGrossProfitFields,
                              {{n("1036020.22"),
                                n(nullptr),
                                n("1036020.22"),
                                n("25.005"),
                                n("33.3333333333"),
                                n("0"),
                                n("30"),
                                n("28.3383333333"),
                                n("-5.5"),
                                n("1"),
                                n("2"),
                                n("3"),
                                n("4"),
                                n("7"),
                                n("8"),
                                n("5"),
                                n("6"),
                                n("9"),
                                n("10"),
                                n("1234567.891")}}};
    // -1000.005 checks that a negative half is rounded away from zero ("-1.000,01"). The long
    // percentage checks rounding to two places ("9,92").
    MemoryPipeline lucroLiquido{QStringLiteral("BDEPipeline_LucroLiquido"),
                                fields("LUCRO_LIQUIDO PERC_SOBRE_FATURAMENTO"),
                                {{n("-1000.005"), n("9.915628815043783")}}};
    // Members are built in declaration order, so the four pipelines already exist when they are
    // handed to the report.
    IncomeStatementReport relatorio{
        IncomeStatementPipelines{familias, despesas, lucroBruto, lucroLiquido},
        [] { return QImage(); }};
};

TEST_F(IncomeStatementLayoutTest, StatementBlockPrintsEveryLineWithItsFormatAndSign)
{
    // One statement line: its field, the caption, the value and sign mark expected, and whether
    // both caption and value are bold.
    struct Linha {
        const char* field;
        const char* caption;
        const char* value; // nullptr: nothing printed
        const char* sign;  // nullptr: no sign mark
        bool bold;
    };
    // The lines in print order. Values are traced from the fixture: 25.005 becomes "25,01",
    // 28.3383333333 becomes "28,34" and 1234567.891 becomes "1.234.567,89".
    const Linha linhas[] = {
        {"RECEITAS_VENDAS", "Receitas de Vendas", "1.036.020,22", "(+)", false},
        {"DEVOLUCAO_VENDAS", "Devoluções", nullptr, "(-)", false},
        {"RECEITA_LIQUIDA", "RECEITA LIQUIDA", "1.036.020,22", nullptr, true},
        {"ESTOQUE_INICIAL", "(+) Estoque Inicial", "25,01", "(+)", false},
        {"COMPRAS", "(+) Compras", "33,33", "(+)", false},
        {"DEVOLUCAO_COMPRAS", "(-) Devoluções Compras", "0,00", "(-)", false},
        {"ESTOQUE_FINAL", "(-) Estoque Final", "30,00", "(-)", false},
        {"CMV", "CMV", "28,34", "(=)", true},
        {"LUCRO_BRUTO", "LUCRO BRUTO", "-5,50", nullptr, true},
        {"DESCONTOS_CONCEDIDOS", "Descontos Concedidos a Clientes", "1,00", "(-)", false},
        {"JUROS_COBRADOS", "Juros Cobrados de Clientes", "2,00", "(+)", false},
        {"ABATIMENTO_CONCEDIDO", "Abatimentos Concedidos ", "3,00", "(-)", false},
        {"ABATIMENTO_ACORDO", "Abatimentos Acordo Comercial", "4,00", "(-)", false},
        {"DESCONTOS_OBTIDOS", "Descontos Obtidos de Fornecedores", "5,00", "(+)", false},
        {"JUROS_PAGOS", "Juros Pagos a Fornecedores", "6,00", "(-)", false},
        {"BAIXA_CANCELAMENTO", "Baixas de Títulos (Receber)", "7,00", "(-)", false},
        {"BAIXA_CANCELAMENTO_PAGAR", "Baixas de Títulos (Pagar)", "8,00", "(+)", false},
        {"RECEITAS_DIVERSAS", "Receitas Diversas", "9,00", "(+)", false},
        {"AJUSTES_CC", "Ajustes C/C", "10,00", "(+)", false},
        {"LUCRO_BRUTO_ATUALIZADO", "LUCRO BRUTO ATUALIZADO", "1.234.567,89", nullptr, true},
        {"VALOR_TOTAL", "TOTAL DESPESAS", "-200,00", nullptr, true},
        {"LUCRO_LIQUIDO", "LUCRO LIQUIDO", "-1.000,01", nullptr, true},
        {"PERC_SOBRE_FATURAMENTO", "% sobre Faturamento", "9,92", nullptr, true},
    };

    const PageModel model = generate();
    // Only the defaults of the fixture are printed, so everything must fit on one page.
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages.front();
    // Each line is found by its field name with a fixed prefix: ppLabel_ for the caption,
    // ppDBText_ for the value and ppSinal_ for the sign mark.
    for (const Linha& linha : linhas) {
        SCOPED_TRACE(linha.field);
        const QString key = QString::fromLatin1(linha.field);
        const report::DrawItem* caption = page.find(QStringLiteral("ppLabel_") + key);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QString::fromUtf8(linha.caption));
        EXPECT_EQ(caption->asText()->font.bold, linha.bold);
        const report::DrawItem* value = page.find(QStringLiteral("ppDBText_") + key);
        if (linha.value) {
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->text(), QString::fromLatin1(linha.value));
            EXPECT_EQ(value->asText()->alignment, report::HAlign::Right);
            EXPECT_EQ(value->asText()->font.bold, linha.bold);
            // Value and caption share a top, so they print on the same row.
            EXPECT_NEAR(value->bounds().top(), caption->bounds().top(), 1e-9);
        } else {
            // A null leaves no draw item at all, not an item with empty text.
            EXPECT_EQ(value, nullptr) << "a null value prints nothing";
        }
        const report::DrawItem* sign = page.find(QStringLiteral("ppSinal_") + key);
        if (linha.sign) {
            ASSERT_NE(sign, nullptr);
            EXPECT_EQ(sign->text(), QString::fromLatin1(linha.sign));
            // The sign mark must lie right of its value. When there is no value, as for
            // DEVOLUCAO_VENDAS, it only needs a positive left edge.
            EXPECT_GT(sign->bounds().left(), value ? value->bounds().right() - 1e-9 : 0);
        } else {
            EXPECT_EQ(sign, nullptr);
        }
    }
    EXPECT_EQ(textOf(model, QStringLiteral("ppLabelConformeDespesas")),
              QStringLiteral("(Conforme demonstrativo de despesas)"));
    EXPECT_TRUE(page.find(QStringLiteral("ppLabelConformeDespesas"))->asText()->font.italic);

    // The results of the four columns share the foot of the block, below
    // every other line; the share of sales goes under the net profit.
    const double foot = boundsOf(model, QStringLiteral("ppLabel_RECEITA_LIQUIDA"))->top();
    // RECEITA_LIQUIDA sets the foot. The other three results must sit at the same height, within a
    // nanometre.
    for (const char* result : {"LUCRO_BRUTO", "LUCRO_BRUTO_ATUALIZADO", "LUCRO_LIQUIDO"})
        EXPECT_NEAR(boundsOf(model, QStringLiteral("ppLabel_") + QLatin1String(result))->top(),
                    foot, 1e-9)
            << result;
    // The foot lies below AJUSTES_CC, the last line of the fourth column.
    EXPECT_GT(foot, boundsOf(model, QStringLiteral("ppLabel_AJUSTES_CC"))->bottom());
    EXPECT_GT(boundsOf(model, QStringLiteral("ppLabel_PERC_SOBRE_FATURAMENTO"))->top(), foot);

    // Three dotted rules part the columns.
    for (const auto& [name, x] :
         {std::pair{"ppLineColuna1", 63.5}, {"ppLineColuna2", 128.9}, {"ppLineColuna3", 203.2}}) {
        // Each rule is checked at its own x offset from the margin.
        SCOPED_TRACE(name);
        const auto* rule = std::get_if<report::LineItem>(&page.find(QLatin1String(name))->shape);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->style, report::LineStyle::Dotted);
        EXPECT_NEAR(rule->line.x1(), rule->line.x2(), 1e-9);
        // A dotted line is drawn centred on its x, so half of the 0.75 pt pen width, converted to
        // millimetres, is added to the column's offset.
        EXPECT_NEAR(rule->line.x1(), kMargin + x + report::mmFromPoints(0.75) / 2, 1e-6);
        EXPECT_NEAR(rule->line.length(), 37.6, 1e-6);
    }

    // The figure beside "TOTAL DESPESAS" is the expense table's total.
    EXPECT_EQ(textOf(model, QStringLiteral("ppDBCalcValor")),
              textOf(model, QStringLiteral("ppDBText_VALOR_TOTAL")));
    // Frame of this report.
    EXPECT_EQ(textOf(model, QStringLiteral("ppLabel3")),
              QStringLiteral("Demonstrativo do Resultado do Exercício"));
    // The report code printed in the frame.
    EXPECT_EQ(textOf(model, QStringLiteral("ppLabel11")), QStringLiteral("CTB003"));
    EXPECT_EQ(textOf(model, QStringLiteral("ppDataBase")),
              QStringLiteral("01/01/2026 a 31/01/2026"));
    // 279.4 by 215.9 mm is an 11 by 8.5 inch page, printed landscape.
    EXPECT_EQ(model.pages.front().sizeMm, QSizeF(279.4, 215.9));
}

TEST_F(IncomeStatementLayoutTest, FamilyTableBlanksZerosButItsTotalsPrintThem)
{
    // The second row has zero codes and the third has null codes. Sales hold a negative quantity
    // and nulls, so that blanking, code printing and totals can each be told apart.
    familias.setRows({
        {1, 1, QStringLiteral("GRÃOS E CEREAIS"), n("1234.5"), n("0"), n("1000.5"), n("0"), n("0"),
         n("0"), n("10"), n("20.5"), n("100"), n("1244.125"), n("12.25"), n("900")},
        {0, 0, QStringLiteral("SEM GRUPO"), n("0"), n("0"), n("0"), n("0"), n("0"), n("0"),
         n("-13"), n("0"), n("50"), n("0"), n("0"), n("0")},
        {QVariant(), QVariant(), QStringLiteral("TITULOS AVULSOS"), n("0"), n("0"), n("0"), n("0"),
         n("0"), n("0"), n(nullptr), n(nullptr), n("13014.55"), n("0"), n("0"), n("0")},
    });

    const PageModel model = generate();

    // Collects every printed text of the component, on every page and in print order. Blank cells
    // leave no entry, so a list is shorter than the number of rows.
    const auto column = [&](const char* field) {
        return textsOf(model, QStringLiteral("ppDBText_") + QLatin1String(field));
    };
    // Codes print even when zero; a null code prints nothing.
    EXPECT_EQ(column("CODIGO_FAMILIA"), (QStringList{"1", "0"}));
    EXPECT_EQ(column("CODIGO_GRUPO"), (QStringList{"1", "0"}));
    EXPECT_EQ(column("NOME_GRUPO"),
              (QStringList{"GRÃOS E CEREAIS", "SEM GRUPO", "TITULOS AVULSOS"}));
    // Zeros and nulls print as blanks; quantities without decimals, weights
    // with three, values with two. The closing quantity prints like its
    // neighbours ("1.244", not "1244,125").
    EXPECT_EQ(column("QUANTIDADE_ESTOQUE_INICIAL"), QStringList{"1.235"});
    EXPECT_EQ(column("PESO_ESTOQUE_INICIAL"), QStringList{});
    EXPECT_EQ(column("VALOR_ESTOQUE_INICIAL"), QStringList{"1.000,50"});
    EXPECT_EQ(column("COMPRA_VALOR"), QStringList{});
    // The third row's null sale quantity prints nothing, while -13 prints with its sign.
    EXPECT_EQ(column("VENDA_QUANTIDADE"), (QStringList{"10", "-13"}));
    EXPECT_EQ(column("VENDA_PESO"), QStringList{"20,500"});
    // Money keeps two decimals, and all three rows print because none holds 0.
    EXPECT_EQ(column("VENDA_VALOR"), (QStringList{"100,00", "50,00", "13.014,55"}));
    EXPECT_EQ(column("QUANTIDADE_ESTOQUE_FINAL"), QStringList{"1.244"});
    EXPECT_EQ(column("PESO_ESTOQUE_FINAL"), QStringList{"12,250"});

    // Totals print zeros too; quantity totals carry a leading minus.
    const std::pair<const char*, const char*> totals[] = {
        {"ppDBCalc2", "1.235"},  {"ppDBCalc3", "0,000"},   {"ppDBCalc5", "1.000,50"},
        {"ppDBCalc6", "0"},      {"ppDBCalc20", "0,000"},  {"ppDBCalc23", "0,00"},
        {"ppDBCalc7", "-3"},     {"ppDBCalc21", "20,500"}, {"ppDBCalc24", "13.164,55"},
        {"ppDBCalc19", "1.244"}, {"ppDBCalc22", "12,250"}, {"ppDBCalc25", "900,00"},
    };
    for (const auto& [name, expected] : totals)
        EXPECT_EQ(textOf(model, QLatin1String(name)), QLatin1String(expected)) << name;
    EXPECT_EQ(textOf(model, QStringLiteral("ppLabelTotalFamilias")), QStringLiteral("TOTAL"));

    // Only the second line has the silver fill behind it.
    const report::Page& page = model.pages.front();
    // Only unnamed boxes, those with an empty source, filled in silver are counted. With three
    // rows, exactly one such box is expected, behind the middle row.
    std::vector<QRectF> fills;
    for (const report::DrawItem& item : page.items) {
        const auto* box = std::get_if<report::BoxItem>(&item.shape);
        if (item.source.isEmpty() && box && box->fill == QColor(192, 192, 192))
            fills.push_back(box->rect);
    }
    ASSERT_EQ(fills.size(), 1u);
    const auto names = page.findAll(QStringLiteral("ppDBText_NOME_GRUPO"));
    ASSERT_EQ(names.size(), 3u);
    const double secondLine = names[1]->bounds().top();
    EXPECT_TRUE(fills.front().top() < secondLine && secondLine < fills.front().bottom());
    // The band is 12.7 mm narrower than the 279.4 mm page.
    EXPECT_NEAR(fills.front().width(), 266.7, 1e-6);

    // The heading: the blocks over their columns.
    for (const char* heading : {"Grupos", "Estoque Inicial", "Compras", "Vendas", "Estoque Final"})
        EXPECT_TRUE(page.texts().contains(QString::fromUtf8(heading))) << heading;
    EXPECT_EQ(textOf(model, QStringLiteral("ppLabelTituloFamilias")),
              QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"));
}

// With the breakdown, the cost object's code and name come first and the
// account columns move right; without it they start at the left margin.
TEST_F(IncomeStatementLayoutTest, CostObjectOptionSwitchesTheExpenseColumns)
{
    // Two debits on cost object 10 that add up to the 150 of its subtotal.
    despesas.setRows(
        expenseRows({{301, 10, "LOJA", nullptr, "100", 1}, {302, 10, "LOJA", nullptr, "50", 2}}));

    // Before the first run the rule above the statement block is hidden.
    EXPECT_EQ(timesPrinted(generate(), QStringLiteral("ppLine1")), 0);

    // codigoConta and descricaoConta are the left edges expected for the account columns, in mm
    // from the margin.
    struct Caso {
        bool quebrar;
        double codigoConta;
        double descricaoConta;
    };
    // Turning the breakdown on moves both account columns 86.92 mm to the right.
    for (const Caso& caso : {Caso{true, 89.30, 100.19}, Caso{false, 2.38, 13.27}}) {
        SCOPED_TRACE(caso.quebrar ? "broken down" : "not broken down");
        // The option only takes effect on the next generate call.
        relatorio.applyOptions(caso.quebrar);
        const PageModel model = generate();

        const int shown = caso.quebrar ? 1 : 0;
        EXPECT_EQ(timesPrinted(model, QStringLiteral("pplblCodigoObjetoCusto")), shown);
        EXPECT_EQ(timesPrinted(model, QStringLiteral("pplblDescricaoObjetoCusto")), shown);
        // Repeated values print once, at the head of the cost object.
        EXPECT_EQ(textsOf(model, QStringLiteral("ppDBTextCodigoObjetoCusto")),
                  caso.quebrar ? QStringList{"10"} : QStringList{});
        EXPECT_EQ(textsOf(model, QStringLiteral("ppDBTextDescricaoObjetoCusto")),
                  caso.quebrar ? QStringList{"LOJA"} : QStringList{});
        // The cost object's debit subtotal: 100 + 50.
        EXPECT_EQ(textsOf(model, QStringLiteral("ppDBCalcDebitoObjetoCusto")),
                  caso.quebrar ? QStringList{"150,00"} : QStringList{});

        for (const char* name : {"ppLblCodigoConta", "ppDBTextCodigoConta"})
            EXPECT_NEAR(boundsOf(model, QLatin1String(name))->left(), kMargin + caso.codigoConta,
                        0.01)
                << name;
        for (const char* name : {"ppLblDescricaoConta", "ppDBTextDescricaoConta"})
            EXPECT_NEAR(boundsOf(model, QLatin1String(name))->left(), kMargin + caso.descricaoConta,
                        0.01)
                << name;

        // The printed check box mirrors the option the report ran with.
        const auto* check = std::get_if<report::CheckBoxItem>(
            &model.pages.front().find(QStringLiteral("myCheckBoxQuebrarObjetoCusto"))->shape);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->checked, caso.quebrar);
        EXPECT_EQ(timesPrinted(model, QStringLiteral("ppLine1")), 1);
    }
}

// Each cost object's subtotal line shows when that cost object has more than
// one line, whatever the order of the line numbers the statement gave, and
// already in the first generation.
TEST_F(IncomeStatementLayoutTest, CostObjectSubtotalShowsForCostObjectsOfSeveralLines)
{
    // Cost object 10 has its lines numbered 2 then 1, and cost object 20 has one line. The two
    // lines without a cost object are a debit of 20 and a credit of 10. The total is -100 - 50 -
    // 30 - 20 + 10 = -190.
    relatorio.applyOptions(true);
    despesas.setRows(expenseRows({
        {301, 10, "ADMINISTRATIVO", nullptr, "100", 2},
        {302, 10, "ADMINISTRATIVO", nullptr, "50", 1},
        {303, 20, "COMERCIAL", nullptr, "30", 1},
        {304, std::nullopt, "SEM OBJETO DE CUSTO", nullptr, "20", 1},
        {401, std::nullopt, "SEM OBJETO DE CUSTO", "10", nullptr, 2},
    }));

    const PageModel model = generate();

    // Each cost object's name prints once, at its head.
    EXPECT_EQ(textsOf(model, QStringLiteral("ppDBTextDescricaoObjetoCusto")),
              (QStringList{"ADMINISTRATIVO", "COMERCIAL", "SEM OBJETO DE CUSTO"}));
    // Subtotals appear only for the groups of two lines: object 10 (100 + 50) and the group
    // without an object (20). Object 20, with one line, has none.
    EXPECT_EQ(textsOf(model, QStringLiteral("ppDBCalcDebitoObjetoCusto")),
              (QStringList{"150,00", "20,00"}));
    EXPECT_EQ(textsOf(model, QStringLiteral("ppDBCalcCreditoObjetoCusto")),
              (QStringList{"0,00", "10,00"}));
    // Credit minus debit per group: 0 - 150, and 10 - 20.
    EXPECT_EQ(textsOf(model, QStringLiteral("ppDBCalcValorObjetoCusto")),
              (QStringList{"-150,00", "-10,00"}));
    // -150 / -190 and -10 / -190 of the total, in percent.
    EXPECT_EQ(textsOf(model, QStringLiteral("ppDBCalcPercentualObjetoCusto")),
              (QStringList{"78,947", "5,263"}));
    // Each subtotal row draws its rule over the four money columns, once per subtotal, so two
    // times in all.
    for (const char* rule : {"ppLineCredito", "ppLineDebito", "ppLineValor", "ppLinePercentual"})
        EXPECT_EQ(timesPrinted(model, QLatin1String(rule)), 2) << rule;
    // The table's total over every line.
    EXPECT_EQ(textOf(model, QStringLiteral("ppDBCalcValor")), QStringLiteral("-190,00"));
    // The shares of all five lines add up to 100.
    EXPECT_EQ(textOf(model, QStringLiteral("ppDBCalcPercentual")), QStringLiteral("100,000"));
}

TEST_F(IncomeStatementLayoutTest, GapBeforeTheExpenseTotalFollowsTheLastCostObjectsSize)
{
    relatorio.applyOptions(true);
    // The expected gap is the height of the footer band before the expense total.
    struct Caso {
        const char* nome;
        std::vector<ExpenseRow> rows;
        double gap;
    };
    // Both cases end with a different cost object. The first ends with object 20, which has one
    // line. The second ends with object 10, which has two lines.
    const Caso casos[] = {
        {"last cost object of one line",
         {{301, 10, "LOJA", nullptr, "100", 1},
          {302, 10, "LOJA", nullptr, "50", 2},
          {303, 20, "FABRICA", nullptr, "5", 1}},
         IncomeStatementReport::kGapAfterOneLine},
        // Its last line carries number 1: the size counts, not the number.
        {"last cost object of two lines",
         {{303, 20, "FABRICA", nullptr, "5", 1},
          {301, 10, "LOJA", nullptr, "100", 2},
          {302, 10, "LOJA", nullptr, "50", 1}},
         IncomeStatementReport::kGapAfterSeveralLines},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        despesas.setRows(expenseRows(caso.rows));
        const PageModel model = generate();
        // The band is read from the report after generate, because each run sets its height from
        // that run's data.
        const report::Band& gap =
            relatorio.ppReport().bandNamed(QStringLiteral("ppGroupFooterBand1"));
        EXPECT_DOUBLE_EQ(gap.height(), caso.gap);
        // The total line lies that far below the end of the last subtotal
        // or line.
        const double totalRule = boundsOf(model, QStringLiteral("ppLineTotalDespesas1"))->top();
        // Each account code's top plus 3.17 mm marks the end of its line. The largest over all
        // pages is taken as the bottom of the table's last line.
        double lastLineBottom = 0;
        for (const report::Page& page : model.pages) {
            for (const report::DrawItem& item : page.items) {
                if (item.source == QLatin1String("ppDBTextCodigoConta"))
                    lastLineBottom = std::max(lastLineBottom, item.bounds().top() + 3.17);
            }
        }
        EXPECT_GE(totalRule - lastLineBottom, caso.gap - 1e-6);
    }
}

TEST_F(IncomeStatementLayoutTest, TablesRepeatTheirHeadingsOnEveryPageTheyRunOnto)
{
    std::vector<QVariantList> groups;
    // 90 family rows and 70 expense lines are enough to spread both tables over at least three
    // pages.
    for (int i = 1; i <= 90; ++i)
        groups.push_back({1, i, QStringLiteral("GRUPO %1").arg(i), n("1"), n("1"), n("1"), n("0"),
                          n("0"), n("0"), n("0"), n("0"), n("0"), n("1"), n("1"), n("1")});
    familias.setRows(groups);
    std::vector<ExpenseRow> lines;
    for (int i = 1; i <= 70; ++i)
        lines.push_back({3000 + i, std::nullopt, "SEM OBJETO DE CUSTO", nullptr, "1", i});
    despesas.setRows(expenseRows(lines));
    // Without the breakdown no cost-object subtotals are printed, so every page shows plain
    // account lines.
    relatorio.applyOptions(false);

    const PageModel model = generate();

    ASSERT_GE(model.pageCount(), 3);
    // The statement block prints once, even though its tables run over several pages.
    EXPECT_EQ(timesPrinted(model, QStringLiteral("ppLabel_RECEITAS_VENDAS")), 1);
    EXPECT_EQ(timesPrinted(model, QStringLiteral("ppDBText_NOME_GRUPO")), 90);
    EXPECT_EQ(timesPrinted(model, QStringLiteral("ppDBTextDescricaoConta")), 70);
    // A table that runs on from the page before starts the page with its
    // title and headings, right under the page header.
    const double bodyTop = kMargin + 35.72;
    // Each table is paired as its line component and its title, which leads its heading.
    const std::pair<const char*, const char*> tables[] = {
        {"ppDBText_NOME_GRUPO", "ppLabelTituloFamilias"},
        {"ppDBTextDescricaoConta", "ppLabelTituloDespesas"},
    };
    // runsOn records whether the previous page held lines of the table. A page that continues the
    // table must put its title 0.53 mm below the top of the body.
    for (const auto& [line, title] : tables) {
        SCOPED_TRACE(title);
        bool runsOn = false;
        for (const report::Page& page : model.pages) {
            const bool hasLines = !page.findAll(QLatin1String(line)).empty();
            if (hasLines) {
                const report::DrawItem* heading = page.find(QLatin1String(title));
                ASSERT_NE(heading, nullptr) << "page " << page.number;
                if (runsOn) {
                    EXPECT_NEAR(heading->bounds().top(), bodyTop + 0.53, 1e-6)
                        << "page " << page.number;
                }
            }
            // A page without lines resets the flag, so only direct continuations are checked.
            runsOn = hasLines;
        }
    }
    // The frame repeats on every page, and the page number printed matches the page.
    for (const report::Page& page : model.pages) {
        EXPECT_NE(page.find(QStringLiteral("ppLabel11")), nullptr);
        EXPECT_EQ(page.find(QStringLiteral("ppSystemVariable1"))->text(),
                  QString::number(page.number));
    }
    // The expense table starts below the end of the family table.
    double familyEnd = 0;
    // On the page where the family table closes, the expense title, if present, must start below
    // the family table's closing rule.
    for (const report::Page& page : model.pages) {
        if (const report::DrawItem* end = page.find(QStringLiteral("ppLineTotalFamilias2"))) {
            familyEnd = end->bounds().bottom();
            const report::DrawItem* expenses = page.find(QStringLiteral("ppLabelTituloDespesas"));
            if (expenses) {
                EXPECT_GT(expenses->bounds().top(), familyEnd);
            }
        }
    }
    // Proves that the family table's closing rule was printed on some page, so the check above
    // actually ran.
    EXPECT_GT(familyEnd, 0);
}

} // namespace
} // namespace zepra::reports::income_statement::test
