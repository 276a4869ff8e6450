#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zepra::test {

class TestDatabase;

// An amount or quantity written as decimal text ("12.50"), so that fixture
// values reach numeric columns exactly, never through binary floating point.
struct Amount {
    Amount(const char* text)
        : text(QString::fromLatin1(text))
    {
    }
    Amount(const QString& text)
        : text(text)
    {
    }
    Amount(QLatin1String text)
        : text(text)
    {
    }
    QString text;
};

// Builds the few rows of the stand-in ERP database a test needs, one method
// per table. Every method creates the catalogue rows its foreign keys need
// (company, customer, supplier, bank, kinds...) on first use; the catalogue
// methods themselves name a row whatever was created before, so a test that
// checks a name calls them in any order.
//
// A row's key is the spec's `chave` when given; left at 0, the next key of
// the fixture's counter (from 1001 on, above the small keys tests pick). The
// methods return the key, so a test either picks keys or keeps the ones it
// gets back.
class ErpFixture {
public:
    // Whether the commitments that costs, bank movements and receivable
    // titles book to get a ledger account "CONTA <n>" of the same number on
    // first use. The ERP does not enforce it (a commitment may name no
    // account), so by default only contaContabil() creates accounts.
    enum class LedgerAccounts { AsGiven, CreatedOnFirstUse };

    explicit ErpFixture(const TestDatabase& db, LedgerAccounts accounts = LedgerAccounts::AsGiven);

    // Companies, customers, suppliers, lists ------------------------------------
    void empresa(int codigo, const QString& razaoSocial = {});
    void cliente(int codigo);
    void fornecedor(int codigo);
    void clausulaIn(int chave, int numero);

    // Accounting catalogue -------------------------------------------------------
    void grupoEmpenho(int codigo, const QString& tipo);
    // A ledger account whose key is its number, "CONTA <n>" unless named.
    void contaContabil(int conta, const QString& descricao = {},
                       std::optional<int> grupoEmpenho = std::nullopt);
    void empenho(int codigo, std::optional<int> grupoEmpenho, std::optional<int> contaContabil);
    void objetoCusto(int codigo, const QString& descricao);

    // Banks ----------------------------------------------------------------------
    struct ContaCorrenteSpec {
        int chave = 0;
        int empresa = 1;
        int banco = 1;
        QString nomeBanco = QStringLiteral("BANCO 1");
        std::optional<QString> numero{}; // the key when not given
        std::optional<QString> digito{};
        std::optional<QString> nome{}; // "CONTA CORRENTE <key>" when not given
        QString ativa = QStringLiteral("S");
        int incideFluxo = 1;
    };
    int contaCorrente(const ContaCorrenteSpec& spec);
    void saldoConta(int conta, const QDate& data, const Amount& debito, const Amount& credito);
    // A bank history; kept as it is when it exists.
    void historico(int codigo, std::optional<int> empenho = std::nullopt, int transferencia = 0);
    struct MovimentoSpec {
        int chave = 0;
        int contaCorrente = 0;
        QString tipo = QStringLiteral("D"); // kind of movement: 'C', 'D' or another
        QDate data{};
        Amount valor = "0";
        // An existing or shared history; when not given, a history of the
        // movement's own with `empenhoHistorico` and `transferencia`.
        std::optional<int> historico{};
        std::optional<int> empenho{}; // the movement's own account
        std::optional<int> empenhoHistorico{};
        int transferencia = 0;
        QString origem = QStringLiteral("M");
        std::optional<QString> complemento{};
        std::optional<int> objetoCusto{};
    };
    int movimento(const MovimentoSpec& spec);
    void chequePre(int id, int movimento, const QDate& data, const Amount& valor);

    // Stock ----------------------------------------------------------------------
    void almoxarifado(int codigo, int empresa, const QString& nome = {});
    // The family and group are created when missing, the group named "GRUPO
    // <familia>.<grupo>" unless grupo() named it first.
    void grupo(int familia, int grupo, const QString& nome);
    struct MaterialSpec {
        int chave = 0;
        int familia = 1;
        int grupo = 1;
        QString tipo = QStringLiteral("P");
        std::optional<int> aplicacaoDireta = 0;
        QString unidadeEstoque = QStringLiteral("KG");
        int produtos = 0; // sales products carrying it, keyed <material>*10 + n
    };
    int material(const MaterialSpec& spec);
    void produto(int material);
    void conversao(int material, const QString& unidade, const Amount& fator);
    // An entry into the warehouse's stock of the material on that day.
    void entradaEstoque(int almoxarifado, int material, const QDate& data, const Amount& quantidade,
                        int chave = 0, const QString& origem = QStringLiteral("AJ"));
    void custoMedio(int material, int empresa, const QDate& data, const Amount& custo);
    // Stock of a material in a warehouse: the quantity entered on `entrada`
    // and the average cost, on 1 March 2026, of the warehouse's company
    // (kept when the company has one already).
    void estoque(int almoxarifado, int material, const Amount& quantidade, const Amount& custoMedio,
                 const QDate& entrada = QDate(2026, 3, 1));

    // Purchases ------------------------------------------------------------------
    struct NotaEntradaSpec {
        int chave = 0;
        int empresa = 1;
        std::optional<int> fornecedor = 1;
        std::optional<int> cliente{};
        QString situacao = QStringLiteral("F");
        std::optional<QDate> emissao{}; // the entry date when not given
        QDate entrada{};
        Amount valorTotal = "0";
        bool comCategoria = true;
    };
    int notaEntrada(const NotaEntradaSpec& spec);
    struct ItemEntradaSpec {
        Amount quantidade = "1";
        QString unidade = QStringLiteral("KG");
        std::optional<Amount> mercadoria{}, ipi{}, icmsSt{}, frete{}, despesas{}, desconto{};
    };
    void itemEntrada(int nota, int material, const ItemEntradaSpec& spec);

    // Payables and advances ------------------------------------------------------
    struct TituloPagarSpec {
        int chave = 0;
        int empresa = 1;
        std::optional<int> fornecedor = 1;
        QString origem = QStringLiteral("M");
        Amount valor = "100.00";
        QDate emissao = QDate(2026, 3, 1);
        std::optional<QDate> vencimento{}; // 30 days after the issue when not given
        std::optional<QDate> baixa{};
        std::optional<QString> situacaoAprovacao = QStringLiteral("A");
        std::optional<int> notaEntrada{};
        std::optional<int> contrato{};
        std::optional<int> indice = 1; // the national currency
        std::optional<Amount> cambio{};
    };
    int tituloPagar(const TituloPagarSpec& spec);
    struct CustoTituloSpec {
        int chave = 0;
        int titulo = 0;
        int empenho = 0;
        std::optional<int> objetoCusto{};
        Amount valor = "0";
    };
    int custoTitulo(const CustoTituloSpec& spec);
    // The settlement of a title through the bank: a payment of a payable
    // title (its detail only: the open amount follows the write-offs of
    // pagamentoFatura) or a receipt of a receivable one.
    struct LiquidacaoSpec {
        int chave = 0;
        int titulo = 0;
        std::optional<int> movimento{};
        QString tipoBaixa = QStringLiteral("V");
        QDate data{};
        Amount valorLiquido = "0"; // the gross amount too
        std::optional<Amount> desconto1{}, desconto2{}, acrescimo1{}, acrescimo2{};
    };
    int pagamentoTitulo(const LiquidacaoSpec& spec);
    // A write-off of a payable title by a write-off type of kind `tipoBaixa`
    // ('V' or another): its open amount falls by `valorBruto`.
    struct FaturaSpec {
        int chave = 0;
        int titulo = 0;
        QString tipoBaixa = QStringLiteral("V");
        QDate data{};
        Amount valorBruto = "0";
    };
    int pagamentoFatura(const FaturaSpec& spec);
    // Marks the write-off as the settlement of a purchase return.
    void abatimentoDevolucao(int pagamentoFatura);
    int adiantamentoFornecedor(int titulo, const Amount& valor = "0", int chave = 0);
    void ressarcimento(int adiantamento, int tituloReceber);
    void viagem(int adiantamento);
    int vencimentoNota(int notaEntrada, int titulo, const Amount& valorPago, int chave = 0);
    // Payable title `titulo` paid with advance `adiantamento` in a
    // transaction of its own dated `data`.
    void pagamentoComAdiantamento(int id, int adiantamento, int titulo, const QDate& data,
                                  const Amount& valor);
    // The occurrence that records advance offsets in company `empresa`.
    void ocorrenciaAdiantamento(int empresa, int ocorrencia);
    // An occurrence on a payable title; the occurrence itself is created on
    // first use with the flags given here.
    struct HistoricoOcorrenciaSpec {
        int chave = 0;
        int titulo = 0;
        int ocorrencia = 5;
        std::optional<int> atualizaTitulo = 1;
        std::optional<QString> campo = QStringLiteral("A");
        std::optional<QString> tipo = QStringLiteral("S");
        QDate data{};
        std::optional<QString> complemento{};
    };
    int historicoOcorrencia(const HistoricoOcorrenciaSpec& spec);
    void cotacao(int indice, const QDate& data, const Amount& valor);

    // Receivables and sales ------------------------------------------------------
    void especieCobranca(int id, const QString& descricao);
    // A contract whose type is `tipo` ('CL', 'FO').
    void contrato(int id, const QString& tipo);
    struct TituloReceberSpec {
        int chave = 0;
        int empresa = 1;
        std::optional<int> cliente = 1;
        QString origem = QStringLiteral("F");
        QDate emissao = QDate(2026, 3, 1);
        std::optional<QDate> vencimento{}; // 30 days after the issue when not given
        std::optional<QDate> baixa{};
        Amount valor = "100.00";
        std::optional<int> especieCobranca = 1;
        std::optional<int> especieTitulo = 1;
        std::optional<int> empenho{};
        std::optional<int> contrato{};
        std::optional<int> indice = 1; // the national currency
        std::optional<Amount> cambio{};
    };
    int tituloReceber(const TituloReceberSpec& spec);
    struct NotaSaidaSpec {
        int chave = 0;
        int empresa = 1;
        QString situacao = QStringLiteral("I");
        QDate emissao{};
        Amount valorTotal = "0";
        bool comNotaFiscal = true; // an electronic invoice keyed like the note
    };
    int notaSaida(const NotaSaidaSpec& spec);
    // An item of the electronic invoice of the outgoing note.
    void itemNota(int notaSaida, int material, const Amount& quantidade, const Amount& volumes,
                  const Amount& total);
    void vincular(int tituloReceber, int notaSaida);
    // An outgoing note that returns a purchase.
    int notaDevolucao(int notaSaida, int chave = 0);
    // A write-off of a receivable title, like pagamentoFatura.
    int recebimentoFatura(const FaturaSpec& spec);
    int recebimentoTitulo(const LiquidacaoSpec& spec);
    // A receipt through the bank and the write-off it makes on the title
    // (both keyed `chave`): the title's open amount falls by `valor` from
    // `data` on.
    struct RecebimentoSpec {
        int chave = 0;
        int titulo = 0;
        QDate data{};
        Amount valor = "0";
        std::optional<int> movimento{};
    };
    int recebimento(const RecebimentoSpec& spec);
    // An instruction on a receivable title; the collection instruction
    // `codigo` is created on first use with the fields given here.
    struct InstrucaoSpec {
        int chave = 0;
        int titulo = 0;
        int codigo = 7;
        QString campo = QStringLiteral("A");
        QString tipo = QStringLiteral("A");
        std::optional<int> boletim{};
        QDate data{};
        std::optional<QString> complemento{};
    };
    int instrucao(const InstrucaoSpec& spec);

    // Undefined credits ----------------------------------------------------------
    struct CreditoIndefinidoSpec {
        int chave = 0;
        int movimento = 0;
        QString tipo{};
        Amount valor = "0";
        std::optional<QDate> identificacao{};
        std::optional<QString> usuarioEstorno{};
        std::optional<QDate> devolucao{};
    };
    int creditoIndefinido(const CreditoIndefinidoSpec& spec);
    int creditoIdentificado(int credito, int recebimento, int chave = 0);
    void devolucaoCredito(int id, int credito, int movimento);

    // Sales returns --------------------------------------------------------------
    int boletimDevolucao(int notaEntrada, int cliente, int chave = 0,
                         const QDate& data = QDate(2026, 3, 1));
    // Invoice write-off `pagamentoFatura` offsets return note `notaEntrada`.
    void compensacao(int id, int notaEntrada, int pagamentoFatura);

private:
    using Columns = std::vector<std::pair<const char*, QString>>;
    int keyOf(int chave) { return chave != 0 ? chave : ++m_lastKey; }
    void insert(const char* table, const Columns& columns);
    // Skipped when the key exists.
    void ensure(const char* table, const Columns& columns);
    // Replaces the named columns when the key exists.
    void upsert(const char* table, const char* key, const Columns& columns);
    // Creates the account under LedgerAccounts::CreatedOnFirstUse.
    void ensureContaContabil(int conta);
    void ensureFamilia(int familia);
    void ensureGrupo(int familia, int grupo);
    void ensureIndice(int indice);
    int ensureTipoBaixa(const QString& tipo);
    // pagamento_titulo and recebimento_titulo, pagamento_fatura and
    // recebimento_fatura have the same columns but for their keys.
    int liquidacao(const char* table, const char* key, const char* titulo, const LiquidacaoSpec& spec);
    int fatura(const char* table, const char* key, const char* titulo, const FaturaSpec& spec);

    const TestDatabase& m_db;
    const LedgerAccounts m_ledgerAccounts;
    int m_lastKey = 1000;
};

} // namespace zepra::test
