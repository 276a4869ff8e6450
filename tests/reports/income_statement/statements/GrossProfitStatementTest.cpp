// The gross profit statement: parameters, returns and the ten adjustments.

#include "StatementTest.h"

#include "reports/income_statement/statements/IncomeStatementStatements.h"
#include "reports/income_statement/statements/StatementBlock.h"

#include <algorithm>
#include <functional>
#include <map>

namespace zepra::reports::income_statement::test {
namespace {

using db::Query;

// The ten adjustment columns of the statement row; expectAjustes walks this list, so a column left
// out here is never checked by any test in this file.
const char* const kAjustes[] = {
    "DESCONTOS_CONCEDIDOS", "JUROS_COBRADOS",    "ABATIMENTO_CONCEDIDO",
    "ABATIMENTO_ACORDO",    "BAIXA_CANCELAMENTO", "BAIXA_CANCELAMENTO_PAGAR",
    "DESCONTOS_OBTIDOS",    "JUROS_PAGOS",       "RECEITAS_DIVERSAS",
    "AJUSTES_CC",
};

// Documents whose own dates no branch tests.
const QDate kAntigo(2020, 6, 1);

// The four totals that the statement takes as parameters instead of reading them from rows. They
// are decimal text so they reach setNumeric without floating point. Each defaults to "0", so
// open(empresa) alone gives a gross profit of 0, and LUCRO_BRUTO_ATUALIZADO then equals the signed
// sum of the adjustments.
struct Totais {
    const char* receitasVendas = "0";
    const char* estoqueInicial = "0";
    const char* compras = "0";
    const char* estoqueFinal = "0";
};

class GrossProfitStatementTest : public StatementTest {
protected:
    // Binds the four totals, then opens the gross profit statement for one company over [inicio,
    // fim], which defaults to the whole of January. Reopening m_q with other arguments binds
    // everything afresh. The row count must be exactly 1; an ASSERT inside this helper stops only
    // the helper, so the calling test goes on to read the row.
    void open(int empresa, QDate inicio = jan(1), QDate fim = jan(31), const Totais& totais = {})
    {
        // The parameters are set before openWithPeriod runs the query, so the row is built from
        // these totals and not from the last open's.
        m_q.setNumeric(QStringLiteral("RECEITAS_VENDAS"), QLatin1String(totais.receitasVendas));
        m_q.setNumeric(QStringLiteral("ESTOQUE_INICIAL"), QLatin1String(totais.estoqueInicial));
        m_q.setNumeric(QStringLiteral("COMPRAS"), QLatin1String(totais.compras));
        m_q.setNumeric(QStringLiteral("ESTOQUE_FINAL"), QLatin1String(totais.estoqueFinal));
        openWithPeriod(m_q, statements::lucroBrutoAtualizado(), empresa, inicio, fim);
        ASSERT_EQ(m_q.recordCount(), 1);
    }

    // The ten adjustments: those named with their value, all others 0.
    void expectAjustes(const std::map<QString, QString>& filled)
    {
        // Columns missing from `filled` must read "0", so a stray amount on any other line fails.
        // SCOPED_TRACE puts the column's name in the failure message. Keys in `filled` that are
        // not adjustment columns are silently ignored.
        for (const char* column : kAjustes) {
            SCOPED_TRACE(column);
            const auto it = filled.find(QLatin1String(column));
            EXPECT_EQ(value(m_q, column), it == filled.end() ? QStringLiteral("0") : it->second);
        }
    }

    // One query object per test, opened again by each open() call; each call replaces the previous
    // row.
    Query m_q;
};

// With no ERP rows at all, every figure comes from the parameters, and the returns and adjustments
// stay empty.
TEST_F(GrossProfitStatementTest, WithoutActivityTheRowComesFromTheParameters)
{
    open(2, jan(1), jan(31), {.receitasVendas = "1000", .estoqueInicial = "200", .compras = "500",
                              .estoqueFinal = "300"});
    // Revenue is echoed unchanged from its parameter.
    EXPECT_EQ(value(m_q, "RECEITAS_VENDAS"), QStringLiteral("1000"));
    EXPECT_EQ(value(m_q, "DEVOLUCAO_VENDAS"), QString()); // null, printed empty
    EXPECT_EQ(value(m_q, "RECEITA_LIQUIDA"), QStringLiteral("1000"));
    EXPECT_EQ(value(m_q, "ESTOQUE_INICIAL"), QStringLiteral("200"));
    EXPECT_EQ(value(m_q, "COMPRAS"), QStringLiteral("500"));
    EXPECT_EQ(value(m_q, "DEVOLUCAO_COMPRAS"), QString());
    EXPECT_EQ(value(m_q, "ESTOQUE_FINAL"), QStringLiteral("300"));
    EXPECT_EQ(value(m_q, "CMV"), QStringLiteral("400"));          // 200 + 500 - 300
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO"), QStringLiteral("600"));  // 1000 - 400
    expectAjustes({});
    // With no adjustments, the updated gross profit equals LUCRO_BRUTO.
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QStringLiteral("600"));
}

// Customer returns reduce revenue, and returns to suppliers reduce the cost of goods sold. Each
// return is counted by its own rules of company, status, date and multiplicity.
TEST_F(GrossProfitStatementTest, ReturnsReduceRevenueAndCostOfGoodsSold)
{
    ErpFixture& fx = *m_fx;
    // Lists company 2 under key 1; the check on company 3 at the end shows that only companies
    // listed under that key get customer returns.
    fx.clausulaIn(1, 2);
    // A customer's return note of company 2: two customers have return
    // bulletins on it (one of them twice), so it counts twice.
    const int devolucao = fx.notaEntrada({.empresa = 2, .entrada = jan(10), .valorTotal = "150"});
    // The same customer twice plus a second customer: the note counts once per distinct customer,
    // so twice, not three times.
    fx.boletimDevolucao(devolucao, 1);
    fx.boletimDevolucao(devolucao, 1);
    fx.boletimDevolucao(devolucao, 2);
    // A return note of company 3, kept out of company 2's figure.
    fx.boletimDevolucao(fx.notaEntrada({.empresa = 3, .entrada = jan(10), .valorTotal = "11"}), 1);
    // A return note dated in February, outside the January period.
    fx.boletimDevolucao(fx.notaEntrada({.empresa = 2, .entrada = QDate(2026, 2, 1),
                                        .valorTotal = "12"}),
                        1);

    // Returns to suppliers, of any company, once per return record.
    fx.notaDevolucao(fx.notaSaida({.empresa = 3, .emissao = jan(12), .valorTotal = "80"}));
    // Two return records on one note make its 20 count twice.
    const int duasVezes = fx.notaSaida({.empresa = 2, .emissao = jan(13), .valorTotal = "20"});
    fx.notaDevolucao(duasVezes);
    fx.notaDevolucao(duasVezes);
    // Status "C" keeps this note out of the 120.
    fx.notaDevolucao(fx.notaSaida({.empresa = 2, .situacao = "C", .emissao = jan(14),
                                   .valorTotal = "13"}));
    // Dated in February, so it falls outside the period.
    fx.notaDevolucao(fx.notaSaida({.empresa = 2, .emissao = QDate(2026, 2, 1), .valorTotal = "14"}));

    // The same totals for both companies, so only the returns differ between the two opens.
    const Totais totais{.receitasVendas = "1000", .estoqueInicial = "200", .compras = "500",
                        .estoqueFinal = "300"};
    open(2, jan(1), jan(31), totais);
    EXPECT_EQ(value(m_q, "DEVOLUCAO_VENDAS"), QStringLiteral("300"));  // 150 x 2
    EXPECT_EQ(value(m_q, "RECEITA_LIQUIDA"), QStringLiteral("700"));   // 1000 - 300
    EXPECT_EQ(value(m_q, "DEVOLUCAO_COMPRAS"), QStringLiteral("120")); // 80 + 20 x 2
    EXPECT_EQ(value(m_q, "CMV"), QStringLiteral("280"));               // 200 + 500 - 120 - 300
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO"), QStringLiteral("420"));       // 700 - 280
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QStringLiteral("420"));

    // Company 3 has a return note too, but is not listed under key 1.
    open(3, jan(1), jan(31), totais);
    // Company 3 is not listed under key 1, so its sales returns are null, not 0, and net revenue
    // stays at 1000.
    EXPECT_EQ(value(m_q, "DEVOLUCAO_VENDAS"), QString());
    EXPECT_EQ(value(m_q, "RECEITA_LIQUIDA"), QStringLiteral("1000"));
    // Supplier returns ignore the company, so company 3 sees the same 120.
    EXPECT_EQ(value(m_q, "DEVOLUCAO_COMPRAS"), QStringLiteral("120"));
}

// One adjustment event per case. setup() records it for `empresa`, with the
// date that its branch tests on `data`; every other date of the event lies
// years back, and the bank accounts involved belong to company 9 unless the
// branch tests the bank account's company.
struct CasoAjuste {
    // The test name, also used as the gtest parameter name.
    const char* nome;
    // Creates the event for a given company and date.
    std::function<void(ErpFixture&, int empresa, QDate data)> setup;
    // The expected adjustment columns and their values, passed to expectAjustes.
    std::map<QString, QString> ajustes;
    const char* lucroBrutoAtualizado; // the gross profit being 0
    // True when the event also shows for another company (company 3). Only the two abatement cases
    // set it.
    bool todasEmpresas;
};

// gtest prints a parameter with this on failure, instead of dumping the struct's bytes.
void PrintTo(const CasoAjuste& c, std::ostream* os)
{
    *os << c.nome;
}

// A payable of origin "D" issued years back, with one cost line of the full 100 on account 57. The
// same write-off on account 3001 adds nothing (see WriteOffOutsideTheSuppliersAccount), so account
// 57 is what lets the payable cases count.
int tituloFornecedor(ErpFixture& fx, int empresa)
{
    const int titulo = fx.tituloPagar({.empresa = empresa, .origem = "D", .valor = "100",
                                       .emissao = QDate(2020, 6, 1)});
    fx.custoTitulo({.titulo = titulo, .empenho = 57, .valor = "100"});
    return titulo;
}

// A bank credit of company 9 dated kAntigo. Settlements paid through it carry no date or company
// of company 2 that a branch could match by accident.
int movimentoOutraEmpresa(ErpFixture& fx)
{
    return fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 9}), .tipo = "C",
                         .data = kAntigo, .valor = "1", .empenho = 3999});
}

// Each case's amounts are checked with a gross profit of 0, so lucroBrutoAtualizado shows the
// sign: receivable write-offs, abatements and discounts granted subtract, and the others add.
const CasoAjuste kCasosAjuste[] = {
    {"ReceivableCancellationWriteOff",
     [](ErpFixture& fx, int empresa, QDate data) {
         const int t = fx.tituloReceber({.empresa = empresa, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // A write-off by type "C" cancels part of the receivable. The same write-off by type "V"
         // adds nothing (ReceivableWriteOffByValue).
         fx.recebimentoFatura({.titulo = t, .tipoBaixa = "C", .data = data, .valorBruto = "10"});
     },
     {{"BAIXA_CANCELAMENTO", "10"}}, "-10", false},
    {"ReceivableAbatement",
     [](ErpFixture& fx, int empresa, QDate data) {
         const int t = fx.tituloReceber({.empresa = empresa, .origem = "O", .emissao = kAntigo,
                                         .valor = "100", .empenho = 1101});
         // The amount travels as the instruction's complement text. Code 7 on an origin "O" title
         // is an abatement granted; code 12 is none.
         fx.instrucao({.titulo = t, .codigo = 7, .data = data, .complemento = QStringLiteral("10.5")});
     },
     {{"ABATIMENTO_CONCEDIDO", "10.5"}}, "-10.5", true},
    {"TradeAgreementAbatement",
     [](ErpFixture& fx, int empresa, QDate data) {
         const int t = fx.tituloReceber({.empresa = empresa, .origem = "D", .emissao = kAntigo,
                                         .valor = "100", .empenho = 1101});
         // Code 36 on an origin "D" title is an abatement by trade agreement, and like code 7 it
         // counts for any company.
         fx.instrucao({.titulo = t, .codigo = 36, .data = data,
                       .complemento = QStringLiteral("10.5")});
     },
     {{"ABATIMENTO_ACORDO", "10.5"}}, "-10.5", true},
    {"ReceivableSettlement",
     [](ErpFixture& fx, int empresa, QDate data) {
         // A loan granted ('T') counts here and nowhere else.
         const int t = fx.tituloReceber({.empresa = empresa, .origem = "T", .emissao = kAntigo,
                                         .valor = "100", .empenho = 1101});
         // Discounts 3 + 1 = 4 granted and surcharges 5 + 2 = 7 charged, giving -4 + 7 = 3.
         fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx), .data = data,
                               .desconto1 = "3", .desconto2 = "1", .acrescimo1 = "5",
                               .acrescimo2 = "2"});
     },
     {{"DESCONTOS_CONCEDIDOS", "4"}, {"JUROS_COBRADOS", "7"}}, "3", false}, // -4 + 7
    {"OtherRevenue",
     [](ErpFixture& fx, int empresa, QDate data) {
         // A receivable of origin "D" issued in the period counts whole as other revenue; here its
         // issue date is the date under test.
         fx.tituloReceber({.empresa = empresa, .origem = "D", .emissao = data, .valor = "10",
                           .empenho = 1101});
     },
     {{"RECEITAS_DIVERSAS", "10"}}, "10", false},
    {"SupplierSettlement",
     [](ErpFixture& fx, int empresa, QDate data) {
         // Discounts 6 + 4 = 10 obtained and surcharges 2 + 1 = 3 paid; the net 93 is 100 - 10 +
         // 3.
         fx.pagamentoTitulo({.titulo = tituloFornecedor(fx, empresa),
                             .movimento = movimentoOutraEmpresa(fx), .data = data,
                             .valorLiquido = "93", .desconto1 = "6", .desconto2 = "4",
                             .acrescimo1 = "2", .acrescimo2 = "1"});
     },
     {{"DESCONTOS_OBTIDOS", "10"}, {"JUROS_PAGOS", "3"}}, "7", false}, // 10 - 3
    {"SettlementThroughUnidentifiedCredit",
     [](ErpFixture& fx, int empresa, QDate data) {
         const int t = fx.tituloReceber({.empresa = empresa, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // Once linked by creditoIdentificado, the receipt counts only as surcharges net of
         // discounts: (5 + 2) - (1 + 1) = 5.
         const int credito = fx.creditoIndefinido({.movimento = movimentoOutraEmpresa(fx),
                                                   .tipo = "I", .valor = "1"});
         const int r = fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx),
                                             .data = data, .desconto1 = "1", .desconto2 = "1",
                                             .acrescimo1 = "5", .acrescimo2 = "2"});
         fx.creditoIdentificado(credito, r);
     },
     {{"JUROS_COBRADOS", "5"}}, "5", false}, // (5 + 2) - (1 + 1); no discount granted
    {"PayableCancellationWriteOff",
     [](ErpFixture& fx, int empresa, QDate data) {
         // A cancellation write-off of a payable adds to the result, the mirror of the receivable
         // case.
         fx.pagamentoFatura({.titulo = tituloFornecedor(fx, empresa), .tipoBaixa = "C",
                             .data = data, .valorBruto = "10"});
     },
     {{"BAIXA_CANCELAMENTO_PAGAR", "10"}}, "10", false},
    {"SupplierAbatement",
     [](ErpFixture& fx, int empresa, QDate data) {
         // The complement "10" of the payable's occurrence counts as a discount obtained.
         fx.historicoOcorrencia({.titulo = tituloFornecedor(fx, empresa), .data = data,
                                 .complemento = QStringLiteral("10")});
     },
     {{"DESCONTOS_OBTIDOS", "10"}}, "10", false},
    {"UnidentifiedCreditDifference",
     [](ErpFixture& fx, int empresa, QDate data) {
         // The bank account belongs to company 2 here, because this branch tests the account's
         // company. The 100 credit less the 90 taken by an advance ("A") leaves 10.
         const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = empresa}),
                                      .tipo = "C", .data = data, .valor = "100", .empenho = 3999});
         fx.creditoIndefinido({.movimento = mv, .tipo = "A", .valor = "90"});
     },
     {{"AJUSTES_CC", "10"}}, "10", false}, // 100 - 90
};

// Runs the two tests below once per entry of kCasosAjuste.
class GrossProfitAdjustmentTest : public GrossProfitStatementTest,
                   public ::testing::WithParamInterface<CasoAjuste> {};

// Checks three things for each case: the event counts for its company in its month, appears for
// company 3 only when todasEmpresas is set, and is gone in February.
TEST_P(GrossProfitAdjustmentTest, CountsForItsCompanyAndDateWithItsSign)
{
    const CasoAjuste& caso = GetParam();
    // Company 2, January 15; the other dates of the event lie years back.
    caso.setup(*m_fx, 2, jan(15));

    {
        SCOPED_TRACE("the company, in the period");
        // All totals are 0, so any movement of LUCRO_BRUTO_ATUALIZADO comes from the adjustment
        // alone.
        open(2);
        expectAjustes(caso.ajustes);
        EXPECT_EQ(value(m_q, "LUCRO_BRUTO"), QStringLiteral("0"));
        EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QLatin1String(caso.lucroBrutoAtualizado));
    }
    {
        SCOPED_TRACE("another company");
        open(3);
        // Only the abatement cases are expected to show for company 3.
        expectAjustes(caso.todasEmpresas ? caso.ajustes : std::map<QString, QString>{});
        EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"),
                  caso.todasEmpresas ? QLatin1String(caso.lucroBrutoAtualizado)
                                     : QLatin1String("0"));
    }
    {
        SCOPED_TRACE("the next month");
        // A February period has to drop the January event, which shows that the branch filters on
        // that date.
        open(2, QDate(2026, 2, 1), QDate(2026, 2, 28));
        expectAjustes({});
    }
}

// The adjustment's day as the first and the last day of the period counts;
// as the day before or the day after it does not.
TEST_P(GrossProfitAdjustmentTest, CountsOnTheFirstAndLastDayOfThePeriodOnly)
{
    const CasoAjuste& caso = GetParam();
    caso.setup(*m_fx, 2, jan(15));
    // Four periods, each with January 15 on or just past one of its ends, and whether the event
    // must show.
    const struct {
        const char* nome;
        QDate inicio, fim;
        bool conta;
    } periodos[] = {
        {"on the first day", jan(15), jan(31), true},
        {"on the last day", jan(1), jan(15), true},
        {"the day before the period", jan(16), jan(31), false},
        {"the day after the period", jan(1), jan(14), false},
    };
    // Each period reopens the statement for company 2 and expects either the case's amounts or all
    // zeros.
    for (const auto& periodo : periodos) {
        SCOPED_TRACE(periodo.nome);
        open(2, periodo.inicio, periodo.fim);
        expectAjustes(periodo.conta ? caso.ajustes : std::map<QString, QString>{});
    }
}

// Names each instance after the case's nome; gtest accepts only letters, digits and underscores in
// these names, which the CamelCase names meet.
INSTANTIATE_TEST_SUITE_P(Cases, GrossProfitAdjustmentTest, ::testing::ValuesIn(kCasosAjuste),
                         [](const auto& info) { return std::string(info.param.nome); });

// The statement works LUCRO BRUTO ATUALIZADO out in SQL, which cannot read
// the signs the report prints beside the adjustments (StatementBlock.h);
// this holds the two to each other. One document per adjustment line, each
// on a day of its own, so that a period of that one day shows which way the
// line moves the result; the amounts are powers of two, so that no other
// combination of signs gives the month's total.
struct DocumentoDeAjuste {
    // The statement line that this document is meant to fill.
    BlockLine line;
    // A distinct power of two, as decimal text.
    const char* valor;
    // Creates the document on the given day with the given amount.
    std::function<void(ErpFixture&, QDate data, const char* valor)> setup;
};

TEST_F(GrossProfitStatementTest, EachAdjustmentMovesTheUpdatedGrossProfitAsItsPrintedSignSays)
{
    // A loan receivable ("T") of company 2, settled through a company-9 credit. Exactly one of the
    // discount and the surcharge carries the amount, and the other is 0.
    const auto liquidacaoReceber = [](ErpFixture& fx, QDate data, const char* desconto,
                                      const char* acrescimo) {
        const int t = fx.tituloReceber({.empresa = 2, .origem = "T", .emissao = kAntigo,
                                        .valor = "1000", .empenho = 1101});
        fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx), .data = data,
                              .desconto1 = desconto, .desconto2 = "0", .acrescimo1 = acrescimo,
                              .acrescimo2 = "0"});
    };
    // A supplier payment in which either the discount or the surcharge carries the amount.
    const auto liquidacaoPagar = [](ErpFixture& fx, QDate data, const char* desconto,
                                    const char* acrescimo) {
        fx.pagamentoTitulo({.titulo = tituloFornecedor(fx, 2),
                            .movimento = movimentoOutraEmpresa(fx), .data = data,
                            .valorLiquido = "100", .desconto1 = desconto, .desconto2 = "0",
                            .acrescimo1 = acrescimo, .acrescimo2 = "0"});
    };
    // A receivable instruction. The origin and the code pick which abatement line the amount lands
    // on.
    const auto instrucao = [](ErpFixture& fx, QDate data, const char* origem, int codigo,
                              const char* valor) {
        const int t = fx.tituloReceber({.empresa = 2, .origem = origem, .emissao = kAntigo,
                                        .valor = "1000", .empenho = 1101});
        fx.instrucao({.titulo = t, .codigo = codigo, .data = data,
                      .complemento = QLatin1String(valor)});
    };
    // One document per adjustment line, each with its own power of two.
    const DocumentoDeAjuste documentos[] = {
        {BlockLine::DescontosConcedidos, "1",
         [&](ErpFixture& fx, QDate d, const char* v) { liquidacaoReceber(fx, d, v, "0"); }},
        {BlockLine::JurosCobrados, "2",
         [&](ErpFixture& fx, QDate d, const char* v) { liquidacaoReceber(fx, d, "0", v); }},
        {BlockLine::AbatimentoConcedido, "4",
         [&](ErpFixture& fx, QDate d, const char* v) { instrucao(fx, d, "O", 7, v); }},
        {BlockLine::AbatimentoAcordo, "8",
         [&](ErpFixture& fx, QDate d, const char* v) { instrucao(fx, d, "D", 36, v); }},
        {BlockLine::DescontosObtidos, "16",
         [](ErpFixture& fx, QDate d, const char* v) {
             fx.historicoOcorrencia({.titulo = tituloFornecedor(fx, 2), .data = d,
                                     .complemento = QLatin1String(v)});
         }},
        {BlockLine::JurosPagos, "32",
         [&](ErpFixture& fx, QDate d, const char* v) { liquidacaoPagar(fx, d, "0", v); }},
        {BlockLine::BaixaCancelamento, "64",
         [](ErpFixture& fx, QDate d, const char* v) {
             const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "1000",
                                             .empenho = 1101});
             fx.recebimentoFatura({.titulo = t, .tipoBaixa = "C", .data = d, .valorBruto = v});
         }},
        {BlockLine::BaixaCancelamentoPagar, "128",
         [](ErpFixture& fx, QDate d, const char* v) {
             fx.pagamentoFatura({.titulo = tituloFornecedor(fx, 2), .tipoBaixa = "C", .data = d,
                                 .valorBruto = v});
         }},
        {BlockLine::ReceitasDiversas, "256",
         [](ErpFixture& fx, QDate d, const char* v) {
             fx.tituloReceber({.empresa = 2, .origem = "D", .emissao = d, .valor = v,
                               .empenho = 1101});
         }},
        {BlockLine::AjustesCc, "512",
         [](ErpFixture& fx, QDate d, const char*) {
             // A credit of 1512 of which a customer's advance takes up 1000.
             const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}),
                                          .tipo = "C", .data = d, .valor = "1512",
                                          .empenho = 3999});
             // 1512 - 1000 leaves 512, which matches this entry's valor; the amount passed in is
             // not used.
             fx.creditoIndefinido({.movimento = mv, .tipo = "A", .valor = "1000"});
         }},
    };
    // Index 0 falls on January 2 and index 9 on January 11, so each document sits alone on its
    // day.
    const auto dayOf = [](int index) { return jan(2 + index); };
    // All documents are created before the first open, so each one-day period also proves that the
    // other nine stay out.
    for (int i = 0; i < int(std::size(documentos)); ++i)
        documentos[i].setup(*m_fx, dayOf(i), documentos[i].valor);

    // Only lines in the adjustments column whose sign enters the result are checked.
    for (const BlockLineSpec& spec : kStatementBlock) {
        if (spec.column != kAdjustmentsColumn || !spec.sign.entersResult())
            continue;
        SCOPED_TRACE(spec.name);
        const auto documento =
            std::find_if(std::begin(documentos), std::end(documentos),
                         [&](const DocumentoDeAjuste& d) { return d.line == spec.line; });
        // A new adjustment line in kStatementBlock without a matching document here fails at this
        // point.
        ASSERT_NE(documento, std::end(documentos)) << "an adjustment line without its document";
        // The document's day is recovered from its position in the array, by the same rule that
        // created it.
        const QDate day = dayOf(int(documento - std::begin(documentos)));
        open(2, day, day);
        const QString valor = QLatin1String(documento->valor);
        // On its own day, only this line's column may hold an amount.
        expectAjustes({{QLatin1String(spec.field), valor}});
        EXPECT_EQ(value(m_q, "LUCRO_BRUTO"), QStringLiteral("0"));
        // A subtracting line must move the result by minus its amount, and any other line by plus
        // its amount.
        const QString moved =
            spec.sign.effect() == LineSign::Subtracts ? QLatin1Char('-') + valor : valor;
        // Compared as std::string so that a failure prints readable text alongside the printed
        // mark.
        EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO").toStdString(), moved.toStdString())
            << "the report prints " << spec.sign.mark() << " beside the line";
    }

    // The month, by hand: - 1 + 2 - 4 - 8 + 16 - 32 - 64 + 128 + 256 + 512.
    open(2);
    // With powers of two, no other choice of signs adds up to 805.
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO").toStdString(), "805");
}

// Events of company 2 in January that are no adjustment at all.
struct CasoSemAjuste {
    // Names the case in test output.
    const char* nome;
    // Creates events for company 2 dated January 15.
    std::function<void(ErpFixture&)> setup;
};

void PrintTo(const CasoSemAjuste& c, std::ostream* os)
{
    *os << c.nome;
}

// Events close to the adjustment cases, each differing in one field, that must not count.
const CasoSemAjuste kCasosSemAjuste[] = {
    {"InstructionTwelveIsNoAbatement",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // Instruction code 12, unlike codes 7 and 36.
         fx.instrucao({.titulo = t, .codigo = 12, .data = jan(15),
                       .complemento = QStringLiteral("10")});
     }},
    {"InstructionReversingAnAbatement",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // Code 8 of type "S" reverses an abatement and adds nothing.
         fx.instrucao({.titulo = t, .codigo = 8, .tipo = "S", .data = jan(15),
                       .complemento = QStringLiteral("10")});
     }},
    {"ReceivableWriteOffByValue",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // Type "V" in place of "C".
         fx.recebimentoFatura({.titulo = t, .tipoBaixa = "V", .data = jan(15), .valorBruto = "10"});
     }},
    {"WriteOffOfALoanGranted",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .origem = "T", .emissao = kAntigo,
                                         .valor = "100", .empenho = 1101});
         // A loan ("T") counts only through settlement, not through a write-off.
         fx.recebimentoFatura({.titulo = t, .tipoBaixa = "C", .data = jan(15), .valorBruto = "10"});
     }},
    {"WriteOffOfATitleWithACancelledNote",
     [](ErpFixture& fx) {
         const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100",
                                         .empenho = 1101});
         // The title's link to a cancelled outgoing note is enough to keep the write-off out.
         fx.vincular(t, fx.notaSaida({.empresa = 2, .situacao = "C", .emissao = kAntigo,
                                      .valorTotal = "100"}));
         fx.recebimentoFatura({.titulo = t, .tipoBaixa = "C", .data = jan(15), .valorBruto = "10"});
     }},
    {"PayableWriteOffByValue",
     [](ErpFixture& fx) { fx.pagamentoFatura({.titulo = tituloFornecedor(fx, 2), .tipoBaixa = "V",
                                              .data = jan(15), .valorBruto = "10"}); }},
    {"PayableWriteOffSettlingAReturn",
     [](ErpFixture& fx) {
         // A "C" write-off of a supplier title, marked as settling a purchase return.
         fx.abatimentoDevolucao(fx.pagamentoFatura({.titulo = tituloFornecedor(fx, 2),
                                                    .tipoBaixa = "C", .data = jan(15),
                                                    .valorBruto = "10"}));
     }},
    {"WriteOffOfASupplierAdvance",
     [](ErpFixture& fx) {
         // Origin "A", in place of the "D" that tituloFornecedor uses.
         const int t = fx.tituloPagar({.empresa = 2, .origem = "A", .valor = "100",
                                       .emissao = QDate(2020, 6, 1)});
         fx.custoTitulo({.titulo = t, .empenho = 57, .valor = "100"});
         fx.pagamentoFatura({.titulo = t, .tipoBaixa = "C", .data = jan(15), .valorBruto = "10"});
     }},
    {"WriteOffOutsideTheSuppliersAccount",
     [](ErpFixture& fx) {
         const int t = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "100",
                                       .emissao = QDate(2020, 6, 1)});
         // Account 3001 in place of 57.
         fx.custoTitulo({.titulo = t, .empenho = 3001, .valor = "100"});
         fx.pagamentoFatura({.titulo = t, .tipoBaixa = "C", .data = jan(15), .valorBruto = "10"});
     }},
    {"ImproperCredit",
     [](ErpFixture& fx) {
         const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}),
                                      .tipo = "C", .data = jan(15), .valor = "100", .empenho = 3999});
         // Credit type "V" leaves the 10 unidentified difference uncounted.
         fx.creditoIndefinido({.movimento = mv, .tipo = "V", .valor = "90"});
     }},
    {"FullyIdentifiedMovement",
     [](ErpFixture& fx) {
         const int mv = fx.movimento({.contaCorrente = fx.contaCorrente({.empresa = 2}),
                                      .tipo = "C", .data = jan(15), .valor = "100", .empenho = 3999});
         // The whole 100 is identified, so no difference remains.
         fx.creditoIndefinido({.movimento = mv, .tipo = "I", .valor = "100"});
     }},
};

class GrossProfitEventWithoutAdjustmentTest : public GrossProfitStatementTest,
                      public ::testing::WithParamInterface<CasoSemAjuste> {};

// Totals at 0 and no adjustment leave the updated gross profit at 0.
TEST_P(GrossProfitEventWithoutAdjustmentTest, AddsNothing)
{
    GetParam().setup(*m_fx);
    open(2);
    expectAjustes({});
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GrossProfitEventWithoutAdjustmentTest, ::testing::ValuesIn(kCasosSemAjuste),
                         [](const auto& info) { return std::string(info.param.nome); });

// Three receipts of one title: through the bank, with missing parts, and through an unidentified
// credit. Only the first one's discounts count as granted.
TEST_F(GrossProfitStatementTest, ReceiptThroughUnidentifiedCreditCountsOnlyAsNetSurcharge)
{
    ErpFixture& fx = *m_fx;
    // One title of 100 takes all three receipts.
    const int t = fx.tituloReceber({.empresa = 2, .emissao = kAntigo, .valor = "100",
                                    .empenho = 1101});
    // Through the bank: discounts granted 1, surcharges 3.
    fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx), .data = jan(10),
                          .desconto1 = "1", .desconto2 = "0", .acrescimo1 = "3", .acrescimo2 = "0"});
    // A part missing: its discounts add nothing, its surcharges 1 + 1.
    fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx), .data = jan(11),
                          .desconto1 = "10", .acrescimo1 = "1", .acrescimo2 = "1"});
    // Through an unidentified credit: surcharges 5 net of discounts 2, and
    // no discount granted.
    const int credito = fx.creditoIndefinido({.movimento = movimentoOutraEmpresa(fx), .tipo = "I",
                                              .valor = "100"});
    // Linked to the credit below, which turns this receipt into a net surcharge.
    const int r = fx.recebimentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx),
                                        .data = jan(12), .desconto1 = "2", .desconto2 = "0",
                                        .acrescimo1 = "5", .acrescimo2 = "0"});
    fx.creditoIdentificado(credito, r);

    open(2);
    // discounts 1; surcharges 3 + 2 + (5 - 2) = 8; -1 + 8 = 7
    expectAjustes({{"DESCONTOS_CONCEDIDOS", "1"}, {"JUROS_COBRADOS", "8"}});
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QStringLiteral("7"));
}

// Payable amounts are split by the share of each supplier cost line and rounded line by line, so
// the split can add more than the source.
TEST_F(GrossProfitStatementTest, PayablesCountPerSuppliersCostLineRoundedPerLine)
{
    ErpFixture& fx = *m_fx;
    // A title of 100 whose two cost lines of 50 on account 57 each take half of every amount.
    const int t = fx.tituloPagar({.empresa = 2, .origem = "D", .valor = "100",
                                  .emissao = QDate(2020, 6, 1)});
    fx.custoTitulo({.titulo = t, .empenho = 57, .valor = "50"});
    fx.custoTitulo({.titulo = t, .empenho = 57, .valor = "50"});
    fx.pagamentoTitulo({.titulo = t, .movimento = movimentoOutraEmpresa(fx), .data = jan(10),
                        .valorLiquido = "50", .desconto1 = "0.05", .desconto2 = "0",
                        .acrescimo1 = "3", .acrescimo2 = "0"});
    // A cancellation write-off of 0.05, also split into 0.03 per line.
    fx.pagamentoFatura({.titulo = t, .tipoBaixa = "C", .data = jan(11), .valorBruto = "0.05"});
    // An occurrence rebate of 0.05, counted as a discount obtained, 0.03 per line.
    fx.historicoOcorrencia({.titulo = t, .data = jan(12), .complemento = QStringLiteral("0.05")});

    // Totals are 0, so the result is just the three adjustments.
    open(2);
    // Per line 0.05 x 50/100 = 0.025 -> 0.03 (half away from zero), twice:
    // discounts on payment 0.06 + rebate 0.06 = 0.12, write-off 0.06.
    // The surcharge counts whole once per line: 3 x 2 = 6.
    expectAjustes({{"DESCONTOS_OBTIDOS", "0.12"}, {"BAIXA_CANCELAMENTO_PAGAR", "0.06"},
                   {"JUROS_PAGOS", "6"}});
    EXPECT_EQ(value(m_q, "LUCRO_BRUTO_ATUALIZADO"), QStringLiteral("-5.82")); // 0.12 + 0.06 - 6
}

} // namespace
} // namespace zepra::reports::income_statement::test
