/*
 * Helpers for the comparison tests that check each month and the total against the single income
 * statement over the same dates. singleReport runs IncomeStatementChain and reads each printed
 * line from one of its three queries as plain text, and serverVerticalAnalysis lets the database
 * work out each line's share of the net revenue. expectMatchesSingleReports prints the comparison
 * with Brazilian formatting and checks every month that has data, and then the total, in three
 * ways: the figures to the cent, the shares, and the texts drawn on the pages. Lines are matched
 * by position, so kPrinted must follow kStatementBlock line for line.
 */
#include "ComparisonChecks.h"

#include "QtPrinters.h"
#include "StatementTest.h"

#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include "platform/db/Query.h"
#include "platform/report/FormatSettings.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace zepra::reports::income_statement::comparative::test {

namespace {

// Tells which of the chain's three queries holds a line's value.
enum class Source { GrossProfit, Expenses, NetProfit };

// Where each line of the printed statement block comes from, written out
// here rather than taken from the comparison's own catalogue.
struct PrintedLine {
    const char* caption;
    Source source;
    const char* field;
};

// Entry i must be BlockLine i. The static_assert below checks only the count, and
// expectMatchesSingleReports checks the captions.
const PrintedLine kPrinted[] = {
    {"Receitas de Vendas", Source::GrossProfit, "receitas_vendas"},
    {"Devoluções", Source::GrossProfit, "devolucao_vendas"},
    {"RECEITA LIQUIDA", Source::GrossProfit, "receita_liquida"},
    {"Estoque Inicial", Source::GrossProfit, "estoque_inicial"},
    {"Compras", Source::GrossProfit, "compras"},
    {"Devoluções Compras", Source::GrossProfit, "devolucao_compras"},
    {"Estoque Final", Source::GrossProfit, "estoque_final"},
    {"CMV", Source::GrossProfit, "cmv"},
    {"LUCRO BRUTO", Source::GrossProfit, "lucro_bruto"},
    {"Descontos Concedidos a Clientes", Source::GrossProfit, "descontos_concedidos"},
    {"Juros Cobrados de Clientes", Source::GrossProfit, "juros_cobrados"},
    {"Abatimentos Concedidos", Source::GrossProfit, "abatimento_concedido"},
    {"Abatimentos Acordo Comercial", Source::GrossProfit, "abatimento_acordo"},
    {"Descontos Obtidos de Fornecedores", Source::GrossProfit, "descontos_obtidos"},
    {"Juros Pagos a Fornecedores", Source::GrossProfit, "juros_pagos"},
    {"Baixas de Títulos (Receber)", Source::GrossProfit, "baixa_cancelamento"},
    {"Baixas de Títulos (Pagar)", Source::GrossProfit, "baixa_cancelamento_pagar"},
    {"Receitas Diversas", Source::GrossProfit, "receitas_diversas"},
    {"Ajustes C/C", Source::GrossProfit, "ajustes_cc"},
    {"LUCRO BRUTO ATUALIZADO", Source::GrossProfit, "lucro_bruto_atualizado"},
    {"TOTAL DESPESAS", Source::Expenses, "valor_total"},
    {"LUCRO LIQUIDO", Source::NetProfit, "lucro_liquido"},
    {"% sobre Faturamento", Source::NetProfit, "perc_sobre_faturamento"},
};
static_assert(std::size(kPrinted) == size_t(kBlockLineCount));

// An empty text means the line has no figure, so it stays empty instead of going through plain.
QString plainText(const QString& decimal)
{
    return decimal.isEmpty() ? decimal : reports::income_statement::test::plain(decimal);
}

} // namespace

// Any outcome other than Ready gives kBlockLineCount empty texts, so callers can still index every
// line.
QStringList singleReport(double empresa, QDate dataInicial, QDate dataFinal)
{
    IncomeStatementChain chain;
    const auto outcome = chain.run({.codigoEmpresa = empresa, .dataInicial = dataInicial,
                                    .dataFinal = dataFinal, .quebrarObjetoCusto = false});
    QStringList values;
    if (outcome != IncomeStatementChain::Outcome::Ready) {
        for (int i = 0; i < kBlockLineCount; ++i)
            values << QString();
        return values;
    }
    for (const PrintedLine& line : kPrinted) {
        db::Query& query = line.source == Source::GrossProfit ? chain.Qr_LucroBrutoAtualizado()
                           : line.source == Source::Expenses  ? chain.Qr_DespesaContabil()
                                                              : chain.Qr_LucroLiquido();
        // Each query is rewound before it is read. If it is at eof right after first(), it has no
        // row and the line stays empty.
        query.first();
        values << (query.eof() ? QString()
                               : plainText(query.field(QLatin1String(line.field)).decimalText()));
    }
    return values;
}

// One text per figure, in block order, with an unset figure as an empty string.
QStringList columnTexts(const Figures& figures)
{
    QStringList texts;
    for (const auto& value : figures)
        texts << (value ? value->toString() : QString());
    return texts;
}

QStringList toCents(const QStringList& values)
{
    QStringList cents;
    for (const QString& v : values)
        cents << reports::income_statement::test::rounded(v, 2);
    return cents;
}

// Builds one VALUES row per line (index, value, net revenue) so the server works out
// round(v*100/rl, 2). The percentage line itself and empty values pass null. nullif turns a zero
// revenue into null, and coalesce then gives an empty string. For example, v 50 and rl 200 give
// "25.00". The rows are ordered by index so the shares line up with the input.
QStringList serverVerticalAnalysis(const QStringList& single)
{
    const QString receitaLiquida = single[int(BlockLine::ReceitaLiquida)];
    QStringList rows;
    for (int i = 0; i < single.size(); ++i) {
        const bool share = i == int(BlockLine::PercSobreFaturamento);
        rows << QStringLiteral("(%1, %2::numeric, %3::numeric)")
                    .arg(i)
                    .arg(single[i].isEmpty() || share ? QStringLiteral("null") : single[i])
                    .arg(receitaLiquida.isEmpty() ? QStringLiteral("null") : receitaLiquida);
    }
    db::Query query;
    query.setSql(QStringLiteral("select coalesce(round(v * 100 / nullif(rl, 0), 2)::text, '') "
                                "from (values %1) t(i, v, rl) order by i")
                     .arg(rows.join(QStringLiteral(", "))));
    query.open();
    QStringList shares;
    for (query.first(); !query.eof(); query.next())
        shares << query.field(0).asString();
    return shares;
}

// Turns a cents text with a decimal point into Brazilian notation, e.g. "-1234567.89" becomes
// "-1.234.567,89".
QString brazilian(const QString& cents)
{
    if (cents.isEmpty())
        return cents;
    const bool negative = cents.startsWith(QLatin1Char('-'));
    const QString digits = negative ? cents.mid(1) : cents;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString integral = digits.left(point);
    // Dots are inserted from the right. Stopping at i > 0 keeps a dot off the front, so "123"
    // stays "123" and "1234" becomes "1.234".
    for (qsizetype i = integral.size() - 3; i > 0; i -= 3)
        integral.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + integral + QLatin1Char(',')
           + digits.mid(point + 1);
}

// Gathers the text of every ppDBText item of the field, page after page, in the order findAll
// returns them.
QStringList printedColumn(const report::PageModel& pages, const QString& field)
{
    QStringList texts;
    for (const report::Page& page : pages.pages)
        for (const report::DrawItem* item : page.findAll(QStringLiteral("ppDBText") + field))
            texts << item->text();
    return texts;
}

void expectMatchesSingleReports(const ComparativeStatement& statement)
{
    // This guards the positional match between kPrinted and kStatementBlock.
    for (int i = 0; i < kBlockLineCount; ++i)
        EXPECT_EQ(QString::fromUtf8(kStatementBlock[size_t(i)].name), QString::fromUtf8(kPrinted[i].caption));

    ComparativeReport printed(statement, {.vertical = true}, [] { return QImage(); });
    printed.ppReport().setFormatSettings(report::FormatSettings::brazilian());
    const report::PageModel pages = report::ReportGenerator().generate(printed.ppReport());

    // Compares one column three ways: its figures to the cent, its shares from verticalAnalysis
    // against the server's, and its printed value and share texts.
    const auto check = [&](const Figures& figures, const QStringList& single, const QString& what,
                           const QString& valueField, const QString& shareField) {
        SCOPED_TRACE(what.toStdString());
        const QStringList cents = toCents(single);
        EXPECT_EQ(toCents(columnTexts(figures)), cents);
        QStringList shares;
        for (int i = 0; i < kBlockLineCount; ++i) {
            const auto share = verticalAnalysis(figures, BlockLine(i));
            shares << (share ? reports::income_statement::test::rounded(share->toString(), 2) : QString());
        }
        const QStringList serverShares = serverVerticalAnalysis(single);
        EXPECT_EQ(shares, serverShares);

        // An empty figure draws nothing on the page.
        QStringList printedValues, printedShares;
        // Only non-empty figures and shares are expected, because empty ones draw nothing. This
        // lets the lists be compared in order without gaps.
        for (int i = 0; i < kBlockLineCount; ++i) {
            if (!cents[i].isEmpty())
                printedValues << brazilian(cents[i]);
            if (!serverShares[i].isEmpty())
                printedShares << brazilian(serverShares[i]);
        }
        EXPECT_EQ(printedColumn(pages, valueField), printedValues);
        EXPECT_EQ(printedColumn(pages, shareField), printedShares);
    };

    const double empresa = statement.codigoEmpresa;
    // Month m prints in value and share fields m. Its last day is the first of the next month less
    // one day, e.g. 2026-02-01 gives 2026-02-28.
    for (int m = 0; m < statement.columns.size(); ++m) {
        // A month without movements has no single report to compare with;
        // it shows in the total, which the range's report checks.
        if (!statement.columns[m].hasData)
            continue;
        const QDate month = statement.columns[m].month;
        check(statement.columns[m].figures,
              singleReport(empresa, month, month.addMonths(1).addDays(-1)),
              QStringLiteral("month %1").arg(month.toString(QStringLiteral("MM/yyyy"))),
              ComparativeReport::valueField(m), ComparativeReport::shareField(m));
    }
    // The total is checked against one single report over the whole range, from its first to its
    // last day.
    check(statement.total,
          singleReport(empresa, statement.months.firstDay(), statement.months.lastDay()),
          QStringLiteral("total"), ComparativeReport::totalValueField(),
          ComparativeReport::totalShareField());
}

} // namespace zepra::reports::income_statement::comparative::test
