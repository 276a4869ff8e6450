// Every figure of the printed income statement that opens into documents,
// on a fixture with rows for every branch and on the demo data: the list
// adds up, in the server's numeric, to the figure the report's statements
// computed for that line, and a figure of 0 opens onto an empty list or one
// that adds up to 0. The rows behind one figure are also checked by hand at
// both ends of the period.
#include "DatabaseTest.h"
#include "StatementTest.h"

#include "DocumentSum.h"

#include "platform/db/Query.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"
#include "reports/income_statement/drill/IncomeStatementDocuments.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"

#include <QImage>
#include <QSet>

#include <map>
#include <tuple>

namespace zepra::reports::income_statement::test {
namespace {

const QDate kAntigo(2020, 6, 1);

const QStringList kStatementBlock = {
    QStringLiteral("RECEITAS_VENDAS"),      QStringLiteral("DEVOLUCAO_VENDAS"),
    QStringLiteral("RECEITA_LIQUIDA"),      QStringLiteral("ESTOQUE_INICIAL"),
    QStringLiteral("COMPRAS"),              QStringLiteral("DEVOLUCAO_COMPRAS"),
    QStringLiteral("ESTOQUE_FINAL"),        QStringLiteral("CMV"),
    QStringLiteral("LUCRO_BRUTO"),          QStringLiteral("DESCONTOS_CONCEDIDOS"),
    QStringLiteral("JUROS_COBRADOS"),       QStringLiteral("ABATIMENTO_CONCEDIDO"),
    QStringLiteral("ABATIMENTO_ACORDO"),    QStringLiteral("DESCONTOS_OBTIDOS"),
    QStringLiteral("JUROS_PAGOS"),          QStringLiteral("BAIXA_CANCELAMENTO"),
    QStringLiteral("BAIXA_CANCELAMENTO_PAGAR"), QStringLiteral("RECEITAS_DIVERSAS"),
    QStringLiteral("AJUSTES_CC"),           QStringLiteral("LUCRO_BRUTO_ATUALIZADO"),
    QStringLiteral("VALOR_TOTAL"),          QStringLiteral("LUCRO_LIQUIDO"),
};

// What a walk over the printed figures met.
struct Walked {
    QSet<QString> figures; // figure names opened
    QSet<QString> printedBlock; // fields of the statement block with a value
    int opened = 0;
    int zeros = 0; // figures of 0 among them
};

// The line of `rows` whose fields hold the key's values, as text.
bool onLine(const db::Query& rows, const QVariantMap& line)
{
    for (auto it = line.begin(); it != line.end(); ++it) {
        const db::Field field = rows.field(it.key());
        const auto number = report::toDecimal(it.value());
        const QString printed = !it.value().isValid()                      ? QString()
                                : it.value().typeId() == QMetaType::QString ? it.value().toString()
                                : number                                    ? number->toString()
                                                                            : QStringLiteral("?");
        const QString held = field.isNull() ? QString()
                             : field.type() == db::FieldType::Numeric
                                 ? report::Decimal::parse(field.decimalText())->toString()
                                 : field.asString();
        if (printed != held)
            return false;
    }
    return true;
}

// The figure as the report's statements computed it, as the server wrote it
// ("" for null): the statement block's from the one row it prints, a line's
// from the row of its line.
QString statementFigure(IncomeStatementChain& chain, const report::DrillKey& key)
{
    db::Query* rows = &chain.Qr_LucroBrutoAtualizado();
    if (key.figure == QLatin1String("VALOR_TOTAL") || key.line.contains(QStringLiteral("CODIGO_EMPENHO")))
        rows = &chain.Qr_DespesaContabil();
    else if (key.figure == QLatin1String("LUCRO_LIQUIDO"))
        rows = &chain.Qr_LucroLiquido();
    else if (key.line.contains(QStringLiteral("CODIGO_GRUPO")))
        rows = &chain.Qr_Relatorio();
    for (rows->first(); !rows->eof(); rows->next()) {
        if (onLine(*rows, key.line))
            return rows->field(key.figure).decimalText();
    }
    ADD_FAILURE() << "no line of the statement for " << key.figure.toStdString();
    return QStringLiteral("<none>");
}

// The documents behind a figure of the report `ran` printed, as its window
// opens them.
forms::DocumentList documentsOf(const IncomeStatementRequest& ran, const report::DrillKey& key)
{
    return incomeStatementDocuments(documentRequest(ran, key), ran.quebrarObjetoCusto);
}

// Prints the report of the request and opens every figure it lets open.
Walked walkEveryFigure(const IncomeStatementRequest& request)
{
    Walked walked;
    IncomeStatementChain chain;
    if (chain.run(request) != IncomeStatementChain::Outcome::Ready) {
        ADD_FAILURE() << "no movements";
        return walked;
    }
    for (const QString& field : kStatementBlock) {
        if (!statementFigure(chain, report::DrillKey{field, {}}).isEmpty())
            walked.printedBlock.insert(field);
    }
    IncomeStatementReport printed(chain, [] { return QImage(); });
    printed.applyOptions(request.quebrarObjetoCusto);
    const report::PageModel model = report::ReportGenerator().generate(printed.ppReport());
    for (const report::DrawItem* item : zepra::test::drillItems(model)) {
        const report::DrillKey& key = *item->drill;
        SCOPED_TRACE(key.figure.toStdString() + " printed as " + item->text().toStdString());
        EXPECT_TRUE(opensIntoDocuments(key));
        const QString figure = statementFigure(chain, key);
        const forms::DocumentList list = documentsOf(request, key);
        const auto [equal, sum] = zepra::test::addsUpTo(list, figure);
        EXPECT_TRUE(equal) << "the documents add up to " << sum.toStdString()
                           << ", the statement's figure is " << figure.toStdString();
        // The key carries the printed figure, which the documents read
        // now still add up to: the list has no change to report.
        EXPECT_FALSE(list.changeSincePrinted()) << "the key carries " << key.printed.toString().toStdString();
        walked.figures.insert(key.figure);
        ++walked.opened;
        if (figure.isEmpty() || report::Decimal::parse(figure)->isZero()) {
            ++walked.zeros;
            EXPECT_TRUE(list.total().isZero());
        }
    }
    return walked;
}


// Company 2 in January 2026, with rows for every branch of the three
// statements that sum documents, and rows just outside the period.
class DocumentSums : public StatementTest {
protected:
    void SetUp() override
    {
        StatementTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ErpFixture& fx = *m_fx;
        stockPurchasesAndSales(fx);
        returns(fx);
        adjustments(fx);
        expenses(fx);
    }

    static void stockPurchasesAndSales(ErpFixture& fx)
    {
        fx.almoxarifado(4, 2);
        fx.grupo(1, 1, QStringLiteral("GRAOS"));
        fx.grupo(2, 1, QStringLiteral("OLEOS"));
        const int graos = fx.material({.familia = 1, .grupo = 1});
        const int oleos = fx.material({.familia = 2, .grupo = 1});
        fx.entradaEstoque(4, graos, QDate(2025, 12, 15), "10.5");
        fx.entradaEstoque(4, graos, jan(20), "2.25");
        fx.custoMedio(graos, 2, QDate(2025, 12, 1), "2.333");
        fx.entradaEstoque(4, oleos, QDate(2025, 12, 20), "3");
        fx.custoMedio(oleos, 2, QDate(2025, 12, 1), "0.05");

        // A purchase of company 1 over two titles, one with a second cost line.
        const int nota = fx.notaEntrada({.empresa = 1, .entrada = jan(10), .valorTotal = "1000"});
        fx.itemEntrada(nota, graos, {.quantidade = "10", .mercadoria = "800", .ipi = "100"});
        fx.itemEntrada(nota, oleos, {.quantidade = "5", .mercadoria = "100"});
        const int t1 = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "600", .emissao = kAntigo, .notaEntrada = nota});
        fx.custoTitulo({.titulo = t1, .empenho = 57, .valor = "600"});
        const int t2 = fx.tituloPagar({.empresa = 1, .origem = "M", .valor = "400", .emissao = kAntigo, .notaEntrada = nota});
        fx.custoTitulo({.titulo = t2, .empenho = 57, .valor = "300"});
        fx.custoTitulo({.titulo = t2, .empenho = 3001, .valor = "100"});

        // Sales: a note of two items over a title of 300 (shares of a third),
        // a loose title, a note without invoice, a cancelled note.
        const int venda = fx.notaSaida({.empresa = 2, .emissao = jan(1), .valorTotal = "900"});
        fx.itemNota(venda, graos, "6", "2", "600");
        fx.itemNota(venda, oleos, "4", "1", "300");
        fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(1), .valor = "300", .empenho = 1101}), venda);
        fx.tituloReceber({.empresa = 2, .emissao = jan(31), .valor = "50", .empenho = 1101});
        const int semNfe = fx.notaSaida({.empresa = 2, .emissao = jan(8), .valorTotal = "40",
                                         .comNotaFiscal = false});
        fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(8), .valor = "40", .empenho = 1101}), semNfe);
        const int cancelada = fx.notaSaida({.empresa = 2, .situacao = "C", .emissao = jan(7),
                                            .valorTotal = "70"});
        fx.itemNota(cancelada, graos, "1", "1", "70");
        fx.vincular(fx.tituloReceber({.empresa = 2, .emissao = jan(7), .valor = "70", .empenho = 1101}), cancelada);
        fx.tituloReceber({.empresa = 2, .emissao = QDate(2025, 12, 31), .valor = "11", .empenho = 1101});
        fx.tituloReceber({.empresa = 2, .emissao = QDate(2026, 2, 1), .valor = "13", .empenho = 1101});
    }

    static void returns(ErpFixture& fx)
    {
        fx.clausulaIn(1, 2);
        const int devolucao = fx.notaEntrada({.empresa = 2, .entrada = jan(10), .valorTotal = "150"});
        fx.boletimDevolucao(devolucao, 1);
        fx.boletimDevolucao(devolucao, 2);
        const int duasVezes = fx.notaSaida({.empresa = 2, .emissao = jan(13), .valorTotal = "20"});
        fx.notaDevolucao(duasVezes);
        fx.notaDevolucao(duasVezes);
    }

    static int tituloFornecedor(ErpFixture& fx)
    {
        const int titulo = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "300", .emissao = kAntigo});
        fx.custoTitulo({.titulo = titulo, .empenho = 57, .valor = "100"});
        fx.custoTitulo({.titulo = titulo, .empenho = 57, .valor = "200"});
        return titulo;
    }

    static int movimentoOutraEmpresa(ErpFixture& fx)
    {
        return fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 9}), .tipo = "C", .data = kAntigo,
                             .valor = "1", .empenho = 3999});
    }

    static void adjustments(ErpFixture& fx)
    {
        // Write-offs of a receivable title on both ends of the period and
        // just outside it.
        const int baixado = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100", .empenho = 1101});
        fx.recebimentoFatura({.titulo = baixado, .tipoBaixa = "C", .data = QDate(2025, 12, 31), .valorBruto = "1"});
        fx.recebimentoFatura({.titulo = baixado, .tipoBaixa = "C", .data = jan(1), .valorBruto = "10.01"});
        fx.recebimentoFatura({.titulo = baixado, .tipoBaixa = "C", .data = jan(31), .valorBruto = "2.5"});
        fx.recebimentoFatura({.titulo = baixado, .tipoBaixa = "C", .data = QDate(2026, 2, 1), .valorBruto = "4"});
        fx.recebimentoFatura({.titulo = baixado, .tipoBaixa = "V", .data = jan(15), .valorBruto = "30"}); // a settlement: no write-off

        const int abatido = fx.tituloReceber({.empresa = 2, .origem = "O", .emissao = kAntigo,
                                              .valor = "100", .empenho = 1101});
        fx.instrucao({.titulo = abatido, .codigo = 7, .data = jan(5), .complemento = QStringLiteral("10.5")});
        fx.instrucao({.titulo = abatido, .codigo = 36, .data = jan(6), .complemento = QStringLiteral("3.25")});

        const int recebido = fx.tituloReceber({.empresa = 2, .origem = "T", .emissao = kAntigo,
                                               .valor = "100", .empenho = 1101});
        fx.recebimentoTitulo({.titulo = recebido, .movimento = movimentoOutraEmpresa(fx), .data = jan(12),
                                        .desconto1 = "3", .desconto2 = "1", .acrescimo1 = "5",
                                        .acrescimo2 = "2"});
        fx.tituloReceber({.empresa = 2, .origem = "D", .emissao = jan(9), .valor = "10", .empenho = 1101});

        fx.pagamentoTitulo({.titulo = tituloFornecedor(fx), .movimento = movimentoOutraEmpresa(fx), .data = jan(14),
                            .valorLiquido = "93", .desconto1 = "6", .desconto2 = "4",
                            .acrescimo1 = "2", .acrescimo2 = "1"});

        const int comCredito = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100", .empenho = 1101});
        const int credito = fx.creditoIndefinido({.movimento = movimentoOutraEmpresa(fx), .tipo = "I", .valor = "1"});
        const int r = fx.recebimentoTitulo({.titulo = comCredito, .movimento = movimentoOutraEmpresa(fx),
                                                        .data = jan(16), .desconto1 = "1",
                                                        .desconto2 = "1", .acrescimo1 = "5",
                                                        .acrescimo2 = "2"});
        fx.creditoIdentificado(credito, r);

        fx.pagamentoFatura({.titulo = tituloFornecedor(fx), .tipoBaixa = "C", .data = jan(17), .valorBruto = "10"});
        fx.historicoOcorrencia({.titulo = tituloFornecedor(fx), .data = jan(18), .complemento = QStringLiteral("10")});
        const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}), .tipo = "C",
                                     .data = jan(19), .valor = "100", .empenho = 3999});
        fx.creditoIndefinido({.movimento = mv, .tipo = "A", .valor = "90"});
    }

    // Expenses on cost objects and without one, an account at -0.05 first.
    static void expenses(ErpFixture& fx)
    {
        const int conta = fx.contaCorrente({.empresa = 2});
        fx.objetoCusto(10, QStringLiteral("LOJA"));
        fx.objetoCusto(20, QStringLiteral("FABRICA"));
        const auto despesa = [&](int empenho, const char* tipo, const char* valor, QDate data,
                                 std::optional<int> objetoCusto) {
            fx.movimento({.contaCorrente = conta, .tipo = tipo, .data = data, .valor = valor,
                          .empenho = empenho, .objetoCusto = objetoCusto});
        };
        despesa(3001, "D", "0.05", jan(1), 10);
        despesa(3002, "C", "866007.26", jan(31), 10);
        despesa(3002, "D", "30.10", jan(10), 20);
        despesa(3002, "D", "7", jan(11), 10);
        despesa(3003, "C", "12.34", jan(12), 20);
        despesa(3004, "D", "0.01", jan(13), std::nullopt);
        despesa(3004, "D", "99", QDate(2025, 12, 31), std::nullopt);
        despesa(3004, "D", "98", QDate(2026, 2, 1), std::nullopt);
    }

    static IncomeStatementRequest january(bool quebrarObjetoCusto)
    {
        return {.codigoEmpresa = 2, .dataInicial = jan(1), .dataFinal = jan(31),
                .quebrarObjetoCusto = quebrarObjetoCusto};
    }
};

TEST_F(DocumentSums, EveryOpenableFigureAddsUpToTheStatementsFigure)
{
    for (const bool quebrarObjetoCusto : {false, true}) {
        SCOPED_TRACE(quebrarObjetoCusto ? "by cost object" : "by account");
        const Walked walked = walkEveryFigure(january(quebrarObjetoCusto));
        for (const QString& figure : kStatementBlock)
            EXPECT_TRUE(walked.figures.contains(figure)) << figure.toStdString() << " was not opened";
        for (const char* figure : {"VENDA_VALOR", "COMPRA_VALOR", "VALOR_ESTOQUE_INICIAL",
                                   "VALOR_ESTOQUE_FINAL", "VENDA_QUANTIDADE", "COMPRA_PESO",
                                   "CREDITO", "DEBITO", "SALDO"})
            EXPECT_TRUE(walked.figures.contains(QLatin1String(figure))) << figure << " was not opened";
        EXPECT_FALSE(walked.figures.contains(QStringLiteral("PERC_SOBRE_FATURAMENTO")));
        EXPECT_FALSE(walked.figures.contains(QStringLiteral("PERCENTUAL")));
    }
}

TEST_F(DocumentSums, FiguresOfZeroOpenOntoListsThatAddUpToZero)
{
    // Company 3 has nothing but an account whose credit and debit cancel
    // out, another one of 2, and the purchase of company 1 (which buys for
    // every company): most figures are 0.
    const int conta = m_fx->contaCorrente({.empresa = 3});
    for (const auto& [tipo, valor, empenho] :
         {std::tuple{"C", "5", 3005}, std::tuple{"D", "5", 3005}, std::tuple{"C", "2", 3006}})
        m_fx->movimento({.contaCorrente = conta, .tipo = tipo, .data = jan(3), .valor = valor,
                         .empenho = empenho});
    const IncomeStatementRequest request{.codigoEmpresa = 3, .dataInicial = jan(1),
                                         .dataFinal = jan(31)};
    const Walked walked = walkEveryFigure(request);
    EXPECT_GE(walked.zeros, 12) << "figures of 0 opened";

    const forms::DocumentList baixas =
        documentsOf(request, report::DrillKey{QStringLiteral("BAIXA_CANCELAMENTO"), {}});
    EXPECT_TRUE(baixas.lines.isEmpty());
    const forms::DocumentList zero = documentsOf(
        request, report::DrillKey{QStringLiteral("SALDO"),
                                  {{QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant()},
                                   {QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
                                    QStringLiteral("SEM OBJETO DE CUSTO")},
                                   {QStringLiteral("CODIGO_EMPENHO"), 3005.0},
                                   {QStringLiteral("CONTA_CONTABIL"), QStringLiteral("CONTA 3005")}}});
    ASSERT_EQ(zero.lines.size(), 2);
    EXPECT_TRUE(zero.total().isZero());
}

// The rows behind "Baixas de Títulos (Receber)", by hand: the write-offs on
// the first and the last day count, those of the day before and the day
// after do not, nor does a settlement for value.
TEST_F(DocumentSums, TheRowsOfAFigureAreThoseOfItsPeriodOnBothEnds)
{
    const forms::DocumentList list = documentsOf(
        january(false), report::DrillKey{QStringLiteral("BAIXA_CANCELAMENTO"), {}});
    EXPECT_EQ(list.caption, QStringLiteral("Baixas de Títulos (Receber)"));
    ASSERT_EQ(list.lines.size(), 2);
    std::map<QDate, QString> byDate;
    for (const forms::DocumentLine& line : list.lines) {
        byDate[line.date] = line.amount.toString();
        EXPECT_EQ(line.kind, QStringLiteral("BAIXA TITULO RECEBER"));
        EXPECT_EQ(line.company, QStringLiteral("2"));
        EXPECT_EQ(line.branch, QStringLiteral("lucro_bruto_baixa_cancelamento"));
    }
    EXPECT_EQ(byDate, (std::map<QDate, QString>{{jan(1), QStringLiteral("10.01")},
                                                 {jan(31), QStringLiteral("2.5")}}));

    // A sale spread over the items of its note, by their shares of it:
    // 300 x 600/900 and 300 x 300/900 in "GRAOS" and "OLEOS".
    const forms::DocumentList graos = documentsOf(
        january(false),
        report::DrillKey{QStringLiteral("VENDA_VALOR"),
                         {{QStringLiteral("CODIGO_FAMILIA"), 1.0},
                          {QStringLiteral("CODIGO_GRUPO"), 1.0},
                          {QStringLiteral("NOME_GRUPO"), QStringLiteral("GRAOS")}}});
    ASSERT_EQ(graos.lines.size(), 1);
    // Named by the headings printed over the figure, not by its field.
    EXPECT_EQ(graos.caption, QStringLiteral("Vendas - Valor - Família 1, grupo 1 GRAOS"));
    EXPECT_EQ(graos.lines[0].amount.rounded(2).toString(), QStringLiteral("200"));
    EXPECT_EQ(graos.lines[0].date, jan(1));

    // The expenses of the period on account 3004: the day before and the day
    // after do not count.
    const forms::DocumentList conta = documentsOf(
        january(false),
        report::DrillKey{QStringLiteral("SALDO"),
                         {{QStringLiteral("CODIGO_OBJETO_CUSTO"), QVariant()},
                          {QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("SEM OBJETO DE CUSTO")},
                          {QStringLiteral("CODIGO_EMPENHO"), 3004.0},
                          {QStringLiteral("CONTA_CONTABIL"), QStringLiteral("CONTA 3004")}}});
    ASSERT_EQ(conta.lines.size(), 1);
    // "Sado" is how the expense table's heading reads in print.
    EXPECT_EQ(conta.caption, QStringLiteral("Sado - conta 3004 CONTA 3004"));
    EXPECT_EQ(conta.lines[0].amount.toString(), QStringLiteral("-0.01"));
    EXPECT_EQ(conta.lines[0].date, jan(13));
}

TEST_F(DocumentSums, AKeyThatNamesNoFigureIsRefused)
{
    for (const report::DrillKey& key :
         {report::DrillKey{QStringLiteral("PERC_SOBRE_FATURAMENTO"), {}},
          report::DrillKey{QStringLiteral("VENDA_VALOR"), {}},
          report::DrillKey{QStringLiteral("'; drop table zepra.dual; --"), {}}}) {
        EXPECT_FALSE(opensIntoDocuments(key)) << key.figure.toStdString();
        EXPECT_THROW(documentsOf(january(false), key), std::invalid_argument);
    }
}

// A request the statements could not run is refused before anything is
// read: one without a company or with a period the report refuses, and one
// at a base date, which is the balance sheet's.
TEST_F(DocumentSums, ARequestTheReportWouldRefuseIsRefused)
{
    using Reason = InvalidIncomeStatementRequest::Reason;
    const report::DrillKey key{QStringLiteral("BAIXA_CANCELAMENTO"), {}};
    const auto two = report::Decimal::fromInteger(2);
    const struct {
        const char* name;
        forms::DocumentRequest request;
        Reason reason;
    } refused[] = {
        {"no company", forms::DocumentRequest::ofPeriod(std::nullopt, jan(1), jan(31), key),
         Reason::NoCompany},
        {"no first day", forms::DocumentRequest::ofPeriod(two, QDate(), jan(31), key),
         Reason::InvalidStartDate},
        {"ends before it starts", forms::DocumentRequest::ofPeriod(two, jan(31), jan(1), key),
         Reason::EndBeforeStart},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        try {
            incomeStatementDocuments(r.request, false);
            ADD_FAILURE() << "not refused";
        } catch (const InvalidIncomeStatementRequest& e) {
            EXPECT_EQ(e.reason(), r.reason);
        }
    }
    EXPECT_THROW(incomeStatementDocuments(forms::DocumentRequest::atBaseDate(two, jan(31), key), false),
                 std::invalid_argument);
}

// The demo data, read only: both companies over a month and a quarter.
struct DemoPeriod {
    const char* name;
    int empresa;
    QDate inicio;
    QDate fim;
    bool quebrarObjetoCusto;
};

void PrintTo(const DemoPeriod& p, std::ostream* os)
{
    *os << p.name;
}

const DemoPeriod kDemoPeriods[] = {
    {"company1_march", 1, QDate(2026, 3, 1), QDate(2026, 3, 31), false},
    {"company2_first_quarter_by_cost_object", 2, QDate(2026, 1, 1), QDate(2026, 3, 31), true},
};

class DocumentSumsOnTheDemo : public ::testing::TestWithParam<DemoPeriod> {
protected:
    void SetUp() override
    {
        ZEPRA_REQUIRE_SERVER();
        m_database = zepra::test::demoDatabase();
    }

    std::unique_ptr<db::Database> m_database;
};

TEST_P(DocumentSumsOnTheDemo, EveryOpenableFigureAddsUpToTheStatementsFigure)
{
    const DemoPeriod& p = GetParam();
    const Walked walked = walkEveryFigure({.codigoEmpresa = p.empresa, .dataInicial = p.inicio,
                                           .dataFinal = p.fim,
                                           .quebrarObjetoCusto = p.quebrarObjetoCusto});
    for (const QString& figure : walked.printedBlock)
        EXPECT_TRUE(walked.figures.contains(figure)) << figure.toStdString() << " was not opened";
    EXPECT_GE(walked.printedBlock.size(), kStatementBlock.size() - 2);
    EXPECT_GT(walked.opened, 60);
}

INSTANTIATE_TEST_SUITE_P(Demo, DocumentSumsOnTheDemo, ::testing::ValuesIn(kDemoPeriods),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zepra::reports::income_statement::test
