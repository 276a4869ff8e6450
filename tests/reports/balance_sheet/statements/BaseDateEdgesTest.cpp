// The base date at both ends, branch by branch: a document dated on the
// base date counts, one dated the day after does not (a write-off on the
// base date closes a title, one the day after leaves it open); for the
// filters on the base date's month, its first day counts and the previous
// month's last day does not. Each case arranges one document and runs the
// statement at the base dates around it.
#include "BalanceSheetTest.h"

namespace zepra::reports::balance_sheet::test {
namespace {

// A base date to run the statement at, under a label for the test trace, and whether the case's
// document must show in its groups' lines at that date.
struct BaseCheck {
    const char* name;
    QDate dataBase;
    bool counts;
};

// One branch's case: the document the lambda inserts, the groups whose lines are compared, and the
// two line lists a check picks between by its flag.
struct BaseDateCase {
    std::string name; // the branch and its date
    // Only these groups' lines are taken from the statement's rows, so other branches' output
    // cannot change the comparison.
    std::initializer_list<int> grupos;
    std::function<void(ErpFixture&)> arrange;
    std::vector<std::string> counted; // the groups' lines when the document counts
    // The lines when the document does not count; empty where the group lists nothing then, and a
    // line at 0.00 or with null amounts where the group keeps its line.
    std::vector<std::string> notCounted;
    std::vector<BaseCheck> checks;
};

// Lets gtest print a parameter by its name instead of by its bytes.
void PrintTo(const BaseDateCase& c, std::ostream* os)
{
    *os << c.name;
}

// The document is dated on the base date: it counts at that base date and
// not at the day before (when the document is the day after the base date).
std::vector<BaseCheck> onTheBaseDate(bool countsOnTheDay = true)
{
    // The second check runs a day earlier, so a document dated kBase then falls the day after that
    // base date; the flag is inverted there. With false, a write-off on kBase closes the title at
    // kBase (not counted) but leaves it open at kBase - 1 (counted).
    return {{"on the base date", kBase, countsOnTheDay}, {"the day after the base date", kBase.addDays(-1), !countsOnTheDay}};
}

// Lines that groups 105 and 202 print with no amounts when nothing falls into a subgroup; a case
// expects them for the subgroup its document does not touch, and for both subgroups when it does
// not count.
const std::string kRegularizarVazio = "105|9998|RECEBIMENTOS A REGULARIZAR|null|null|null";
const std::string kDevolucoesVazio = "105|9999|DEVOLUÇÕES DE COMPRAS|null|null|null";
const std::string kAdiantamentosVazio = "202|1|ADIANTAMENTO CLIENTES|null|null|null";
const std::string kCreditosVazio = "202|2|CREDITOS NÃO IDENTIFICADOS|null|null|null";

// The collection kind and the accounting account 1101 that the receivable cases' titles refer to;
// the statement lists the title under kind 1, "CARTEIRA".
void receivableCatalogue(ErpFixture& erp)
{
    erp.especieCobranca(1, QStringLiteral("CARTEIRA"));
    erp.contaContabil(1101, QStringLiteral("OUTROS CREDITOS"));
}

void payableCatalogue(ErpFixture& erp)
{
    erp.grupoEmpenho(1, QStringLiteral("P"));
    erp.contaContabil(57, QStringLiteral("FORNECEDORES A PAGAR"), 1);
}

// A receipt of company 1's title on `data` whose money reaches the bank
// only in April.
void receiptOnItsWayToTheBank(ErpFixture& erp, const QDate& data)
{
    // The receipt of 40.00 is tied to movement 1, dated 20 April, so at the base dates in March
    // and February its money has not reached the bank and it shows as a receipt to be settled.
    receivableCatalogue(erp);
    erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                       .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
    erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"), .data = day(4, 20),
                   .valor = QStringLiteral("40.00"), .historico = 1});
    erp.tituloReceber({.chave = 1, .emissao = day(1, 5), .valor = QStringLiteral("1000.00"),
                       .empenho = 1101});
    erp.recebimento({.chave = 1, .titulo = 1, .data = data, .valor = QStringLiteral("40.00"),
                     .movimento = 1});
}

// A customer's return of 1000.00 entered long before the base date, with a
// counterpart on the base date that takes from what is owed.
const std::string kReturnOwed = "203|1|DEVOLUCOES DE VENDAS|null|1000.00|-1000.00";
void returnOfCustomerOne(ErpFixture& erp)
{
    // Customer 1's return of 1000.00, entered on 10 February, so it is owed at every base date
    // these cases use and each refund, abatement or offset on kBase is what the checks separate.
    erp.clausulaIn(1, 1);
    erp.notaEntrada({.chave = 1, .cliente = 1, .entrada = day(2, 10),
                     .valorTotal = QStringLiteral("1000.00")});
    erp.boletimDevolucao(1, 1, 1);
}

// The expected lines read group|code|caption|details|amount|effect; on the liability side (201,
// 202, 203, 900) the effect is the amount negated.
const BaseDateCase kCases[] = {
    {"bancos_e_resultado_bank_balance_of_the_day", {101},
     [](ErpFixture& erp) {
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         // Nothing taken out and 10.00 put in on kBase gives a balance of 10.00; a day earlier the
         // account has no balance at or before the base date, so group 101 lists nothing.
         erp.saldoConta(10, kBase, QStringLiteral("0"), QStringLiteral("10.00"));
     },
     {"101|1|CONTA|1000|10.00|10.00"}, {}, onTheBaseDate()},
    {"bancos_e_resultado_result_movement", {900},
     [](ErpFixture& erp) {
         erp.contaCorrente({.chave = 76, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("76"), .nome = QStringLiteral("CONTA")});
         // A credit of 5.00 on account 76 is a result line on the liability side: amount 5.00,
         // effect -5.00.
         erp.movimento({.chave = 1, .contaCorrente = 76, .tipo = QStringLiteral("C"), .data = kBase,
                        .valor = QStringLiteral("5.00"), .historico = 1,
                        .complemento = QStringLiteral("RECEITA")});
     },
     {"900|null|RECEITA|null|5.00|-5.00"}, {}, onTheBaseDate()},
    {"titulos_a_receber_issued", {102},
     [](ErpFixture& erp) {
         receivableCatalogue(erp);
         erp.tituloReceber({.chave = 1, .emissao = kBase, .valor = QStringLiteral("100.00")});
     },
     {"102|1|CARTEIRA|null|100.00|100.00"}, {}, onTheBaseDate()},
    {"titulos_a_receber_written_off", {102},
     [](ErpFixture& erp) {
         receivableCatalogue(erp);
         // No issue date and a write-off on kBase: open at kBase - 1 with its full 100.00, gone at
         // kBase.
         erp.tituloReceber({.chave = 1, .baixa = kBase, .valor = QStringLiteral("100.00")});
     },
     {"102|1|CARTEIRA|null|100.00|100.00"}, {}, onTheBaseDate(false)},
    {"titulos_a_receber_write_off_reduces_the_open_amount", {102},
     [](ErpFixture& erp) {
         receivableCatalogue(erp);
         erp.tituloReceber({.chave = 1, .emissao = day(1, 5), .valor = QStringLiteral("100.00")});
         // The receipt of 30.00 on kBase takes the open amount from 100.00 to 70.00; a day earlier
         // the full 100.00 is open.
         erp.recebimentoFatura({.chave = 1, .titulo = 1, .data = kBase, .valorBruto = "30.00"});
     },
     {"102|1|CARTEIRA|null|70.00|70.00"}, {"102|1|CARTEIRA|null|100.00|100.00"}, onTheBaseDate()},
    {"titulos_a_receber_receipt_on_the_first_day_of_the_month", {105},
     [](ErpFixture& erp) { receiptOnItsWayToTheBank(erp, day(3, 1)); },
     {"105|9998|RECEBIMENTOS A REGULARIZAR|null|40.00|40.00", kDevolucoesVazio},
     {kRegularizarVazio, kDevolucoesVazio},
     {{"the month's first day", kBase, true}, {"the month's first day as the base date", day(3, 1), true},
      {"the day after the base date", day(2, 28), false}}},
    {"titulos_a_receber_receipt_on_the_previous_months_last_day", {105},
     [](ErpFixture& erp) { receiptOnItsWayToTheBank(erp, day(2, 28)); },
     {"105|9998|RECEBIMENTOS A REGULARIZAR|null|40.00|40.00", kDevolucoesVazio},
     {kRegularizarVazio, kDevolucoesVazio},
     {{"the previous month's last day", kBase, false}, {"the previous month's last day", day(3, 1), false},
      {"on the base date", day(2, 28), true}}},
    {"titulos_a_pagar_issued", {201},
     [](ErpFixture& erp) {
         payableCatalogue(erp);
         erp.tituloPagar({.chave = 1, .origem = QStringLiteral("M"),
                          .valor = QStringLiteral("100.00"), .emissao = kBase});
         // The cost entry puts the title's 100.00 on account 57, and the line's effect is -100.00
         // as a liability.
         erp.custoTitulo({.chave = 1, .titulo = 1, .empenho = 57, .valor = QStringLiteral("100.00")});
     },
     {"201|57|FORNECEDORES A PAGAR|null|100.00|-100.00"}, {}, onTheBaseDate()},
    {"titulos_a_pagar_written_off", {201},
     [](ErpFixture& erp) {
         payableCatalogue(erp);
         erp.tituloPagar({.chave = 1, .origem = QStringLiteral("M"),
                          .valor = QStringLiteral("100.00"), .baixa = kBase});
         erp.custoTitulo({.chave = 1, .titulo = 1, .empenho = 57, .valor = QStringLiteral("100.00")});
     },
     {"201|57|FORNECEDORES A PAGAR|null|100.00|-100.00"}, {}, onTheBaseDate(false)},
    {"titulos_a_pagar_payment_reduces_the_open_amount", {201},
     [](ErpFixture& erp) {
         payableCatalogue(erp);
         erp.tituloPagar({.chave = 1, .origem = QStringLiteral("M"),
                          .valor = QStringLiteral("100.00"), .emissao = day(1, 5)});
         erp.custoTitulo({.chave = 1, .titulo = 1, .empenho = 57, .valor = QStringLiteral("100.00")});
         erp.pagamentoFatura({.chave = 1, .titulo = 1, .data = kBase, .valorBruto = "30.00"});
     },
     {"201|57|FORNECEDORES A PAGAR|null|70.00|-70.00"}, {"201|57|FORNECEDORES A PAGAR|null|100.00|-100.00"},
     onTheBaseDate()},
    {"adiantamentos_e_creditos_received", {202},
     [](ErpFixture& erp) {
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"), .data = kBase,
                        .valor = QStringLiteral("100.00"), .historico = 1});
         // A credit of kind A is a customer advance: 100.00 from the day its bank movement is
         // dated, so nothing a day before.
         erp.creditoIndefinido({.chave = 1, .movimento = 1, .tipo = QStringLiteral("A"),
                                .valor = QStringLiteral("100.00")});
     },
     {"202|1|ADIANTAMENTO CLIENTES|null|100.00|-100.00", kCreditosVazio}, {kAdiantamentosVazio, kCreditosVazio},
     onTheBaseDate()},
    {"adiantamentos_e_creditos_identified", {202},
     [](ErpFixture& erp) {
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"),
                        .data = day(3, 10), .valor = QStringLiteral("100.00"), .historico = 1});
         // Received on 10 March and identified on kBase: it counts until the day before its
         // identification and not on that day.
         erp.creditoIndefinido({.chave = 1, .movimento = 1, .tipo = QStringLiteral("A"),
                                .valor = QStringLiteral("100.00"), .identificacao = kBase});
     },
     {"202|1|ADIANTAMENTO CLIENTES|null|100.00|-100.00", kCreditosVazio}, {kAdiantamentosVazio, kCreditosVazio},
     onTheBaseDate(false)},
    {"adiantamentos_e_creditos_cheque_identifies_a_credit", {202},
     [](ErpFixture& erp) {
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"),
                        .data = day(3, 10), .valor = QStringLiteral("100.00"), .historico = 1});
         erp.creditoIndefinido({.chave = 1, .movimento = 1, .tipo = QStringLiteral("I"),
                                .valor = QStringLiteral("100.00")});
         // A cheque of 40.00 on kBase identifies part of the unidentified credit of kind I: 100.00
         // - 40.00 = 60.00 at kBase, the full 100.00 the day before.
         erp.chequePre(1, 1, kBase, "40.00");
     },
     {kAdiantamentosVazio, "202|2|CREDITOS NÃO IDENTIFICADOS|null|60.00|-60.00"},
     {kAdiantamentosVazio, "202|2|CREDITOS NÃO IDENTIFICADOS|null|100.00|-100.00"}, onTheBaseDate()},
    {"adiantamentos_e_creditos_improper_credit_returned", {202},
     [](ErpFixture& erp) {
         // An improper credit counts until the day before its return.
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"),
                        .data = day(3, 10), .valor = QStringLiteral("70.00"), .historico = 1});
         // A credit of kind V returned on kBase counts at kBase - 1 and is gone at kBase.
         erp.creditoIndefinido({.chave = 1, .movimento = 1, .tipo = QStringLiteral("V"),
                                .valor = QStringLiteral("70.00"), .devolucao = kBase});
     },
     {kAdiantamentosVazio, "202|2|CREDITOS NÃO IDENTIFICADOS|null|70.00|-70.00"}, {kAdiantamentosVazio, kCreditosVazio},
     onTheBaseDate(false)},
    {"devolucoes_de_vendas_return_entered", {203},
     [](ErpFixture& erp) {
         erp.clausulaIn(1, 1);
         erp.notaEntrada({.chave = 1, .cliente = 1, .entrada = kBase,
                          .valorTotal = QStringLiteral("1000.00")});
         // Entered on kBase: 1000.00 owed at kBase, while at kBase - 1 the customer's line stays,
         // at 0.00.
         erp.boletimDevolucao(1, 1, 1);
     },
     {kReturnOwed}, {"203|1|DEVOLUCOES DE VENDAS|null|0.00|0.00"}, onTheBaseDate()},
    {"devolucoes_de_vendas_abatement", {203},
     [](ErpFixture& erp) {
         returnOfCustomerOne(erp);
         // An abatement of 100.50 on kBase: 1000.00 - 100.50 = 899.50.
         returnAbatement(erp, 1, 1, QStringLiteral("A"), kBase, QStringLiteral("100.50"));
     },
     {"203|1|DEVOLUCOES DE VENDAS|null|899.50|-899.50"}, {kReturnOwed}, onTheBaseDate()},
    {"devolucoes_de_vendas_offset_against_payables", {203},
     [](ErpFixture& erp) {
         returnOfCustomerOne(erp);
         erp.tituloPagar({.chave = 80, .origem = QStringLiteral("M"),
                          .valor = QStringLiteral("500.00")});
         erp.pagamentoFatura({.chave = 1, .titulo = 80, .data = kBase,
                              .valorBruto = QStringLiteral("200.00")});
         // Offsetting the return against payable 80 takes that title's 200.00 payment on kBase
         // from what is owed: 1000.00 - 200.00 = 800.00.
         erp.compensacao(1, 1, 1);
     },
     {"203|1|DEVOLUCOES DE VENDAS|null|800.00|-800.00"}, {kReturnOwed}, onTheBaseDate()},
    {"devolucoes_de_vendas_refund_through_a_payable", {203},
     [](ErpFixture& erp) {
         returnOfCustomerOne(erp);
         erp.tituloPagar({.chave = 81, .origem = QStringLiteral("D"),
                          .valor = QStringLiteral("160.00")});
         erp.vencimentoNota(1, 81, QStringLiteral("160.00"), 1);
         // The return's refund is payable 81 through the note's due date; the net 150.00 paid on
         // kBase counts, not the title's 160.00: 1000.00 - 150.00 = 850.00.
         erp.pagamentoTitulo({.chave = 1, .titulo = 81, .data = kBase,
                              .valorLiquido = QStringLiteral("150.00")});
     },
     {"203|1|DEVOLUCOES DE VENDAS|null|850.00|-850.00"}, {kReturnOwed}, onTheBaseDate()},
    {"devolucoes_de_vendas_refund_through_the_bank", {203},
     [](ErpFixture& erp) {
         returnOfCustomerOne(erp);
         erp.contaContabil(2301, QStringLiteral("DEVOLUCOES A PAGAR"));
         erp.historico(453);
         erp.contaCorrente({.chave = 10, .nomeBanco = QStringLiteral("BANCO"),
                            .numero = QStringLiteral("1000"), .nome = QStringLiteral("CONTA")});
         // A bank credit of 80.00 on kBase with entry type 453 on account 2301 is read as a
         // refund: 1000.00 - 80.00 = 920.00.
         erp.movimento({.chave = 1, .contaCorrente = 10, .tipo = QStringLiteral("C"), .data = kBase,
                        .valor = QStringLiteral("80.00"), .historico = 453, .empenho = 2301});
     },
     {"203|1|DEVOLUCOES DE VENDAS|null|920.00|-920.00"}, {kReturnOwed}, onTheBaseDate()},
    {"adiantamento_fornecedores_paid_out", {104},
     [](ErpFixture& erp) {
         erp.tituloPagar({.chave = 1, .origem = QStringLiteral("A"),
                          .valor = QStringLiteral("1000.00"), .baixa = kBase});
         erp.adiantamentoFornecedor(1, QStringLiteral("1000.00"), 1);
     },
     {"104|1|ANDIANTAMENTO FORNECEDORES|null|1000.00|1000.00"}, {"104|1|ANDIANTAMENTO FORNECEDORES|null|null|null"},
     onTheBaseDate()},
    {"adiantamento_fornecedores_invoice_offset", {104},
     [](ErpFixture& erp) {
         erp.tituloPagar({.chave = 1, .origem = QStringLiteral("A"),
                          .valor = QStringLiteral("1000.00"), .baixa = day(3, 2)});
         erp.adiantamentoFornecedor(1, QStringLiteral("1000.00"), 1);
         erp.notaEntrada({.chave = 1, .entrada = kBase, .valorTotal = QStringLiteral("300.00")});
         // Paid out on 2 March, the advance is reduced by the invoice entered on kBase and tied to
         // it: 1000.00 - 300.00 = 700.00.
         erp.vencimentoNota(1, 1, QStringLiteral("300.00"), 1);
     },
     {"104|1|ANDIANTAMENTO FORNECEDORES|null|700.00|700.00"}, {"104|1|ANDIANTAMENTO FORNECEDORES|null|1000.00|1000.00"},
     onTheBaseDate()},
    {"estoques_entry", {103},
     [](ErpFixture& erp) {
         erp.almoxarifado(4, 1, QStringLiteral("DEPOSITO"));
         erp.material({.chave = 100, .produtos = 1});
         // Ten units at 2.50 entered on kBase value the warehouse at 25.00.
         erp.estoque(4, 100, QStringLiteral("10"), QStringLiteral("2.50"), kBase);
     },
     // The warehouse keeps its line, at nothing, before the entry.
     {"103|4|DEPOSITO|null|25.00|25.00"}, {"103|4|DEPOSITO|null|0.00|0.00"}, onTheBaseDate()},
};

// Each instance gets the database of its own from BalanceSheetTest's SetUp.
class BaseDateEdges : public BalanceSheetTest, public ::testing::WithParamInterface<BaseDateCase> {};

TEST_P(BaseDateEdges, CountOnTheBaseDateAndNotTheDayAfter)
{
    const BaseDateCase& c = GetParam();
    // The document is inserted once and each check then runs the statement at its own base date on
    // the same rows, so the checks of a case must not depend on one another's order.
    c.arrange(erp());
    for (const BaseCheck& check : c.checks) {
        SCOPED_TRACE(std::string(check.name) + ", base date " + check.dataBase.toString(Qt::ISODate).toStdString());
        // The flag chooses which of the case's two line lists the groups must match at that date.
        EXPECT_EQ(lines(run(QStringLiteral("1"), check.dataBase), c.grupos), check.counts ? c.counted : c.notCounted);
    }
}

// gtest builds test names from these, so each case name must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, BaseDateEdges, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zepra::reports::balance_sheet::test
