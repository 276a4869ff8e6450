#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace zepra::test {
class TestDatabase;
}

namespace zepra::reports::balance_sheet::test {

// The base date of every fixture, and days around it.
inline const QDate kBase(2026, 3, 31);
inline QDate day(int month, int d)
{
    return QDate(2026, month, d);
}

// Builds the few ERP rows a balance sheet test needs in a test database.
// Amounts are decimal text ("100.00") so that they reach the database
// exactly. Every helper creates the catalogue rows its foreign keys need
// (company, bank, species, ...) when they are not there yet; call the
// catalogue helpers first to give them names that a test checks.
class ErpFixture {
public:
    explicit ErpFixture(const zepra::test::TestDatabase& db)
        : m_db(db)
    {
    }

    // --- companies, customers, suppliers, lists
    void empresa(int codigo, const QString& razaoSocial = {}) const;
    void cliente(int codigo) const;
    void fornecedor(int codigo) const;
    void clausulaIn(int chave, int numero) const;

    // --- accounting catalogue
    void grupoEmpenho(int codigo, const QString& tipo) const;
    // An accounting account whose key is its number.
    void contaContabil(int conta, const QString& descricao, std::optional<int> grupoEmpenho = {}) const;
    void empenho(int codigo, std::optional<int> grupoEmpenho, std::optional<int> contaContabil) const;

    // --- banks
    struct Conta {
        int chave;
        int empresa = 1;
        int banco = 1;
        QString nomeBanco = QStringLiteral("BANCO");
        QString numero = QStringLiteral("1000");
        std::optional<QString> digito = std::nullopt;
        QString nome = QStringLiteral("CONTA");
        QString ativa = QStringLiteral("S");
        int incideFluxo = 1;
    };
    void conta(const Conta& c) const;
    void saldoConta(int conta, const QDate& data, const QString& debito, const QString& credito) const;
    void historico(int codigo, std::optional<int> empenho = {}, int transferencia = 0) const;
    struct Movimento {
        int chave;
        int conta;
        QDate data;
        QString valor;
        QString tipo = QStringLiteral("C"); // kind of the movement: 'C', 'D' or another
        int historico = 1;
        QString origem = QStringLiteral("M");
        std::optional<QString> complemento = std::nullopt;
        std::optional<int> empenho = std::nullopt;
    };
    void movimento(const Movimento& m) const;

    // --- receivables
    void especieCobranca(int id, const QString& descricao) const;
    void notaSaida(int chave, const QString& situacao = QStringLiteral("I")) const;
    void relacionar(int tituloReceber, int notaSaida) const;
    // An outgoing note that returns a purchase.
    void notaDevolucao(int notaSaida) const;
    // A contract whose type is `tipo` ('CL', 'FO').
    void contrato(int id, const QString& tipo) const;
    struct TituloReceber {
        int chave;
        QString origem = QStringLiteral("F");
        QString valor = QStringLiteral("100.00");
        int empresa = 1;
        QDate emissao = day(3, 1);
        std::optional<QDate> baixa = std::nullopt;
        std::optional<int> especieCobranca = 1;
        std::optional<int> especieTitulo = 1;
        std::optional<int> empenho = std::nullopt;
        std::optional<int> contrato = std::nullopt;
        std::optional<int> cliente = 1;
        std::optional<int> indice = 1; // the national currency
        std::optional<QString> cambio = std::nullopt;
    };
    void tituloReceber(const TituloReceber& t) const;
    // A receipt through the bank and the write-off it makes on the title
    // (both keyed `chave`): the title's open amount falls by `valor` from
    // `data` on.
    struct Recebimento {
        int chave;
        int titulo;
        QDate data;
        QString valor; // both net and settled amount
        std::optional<int> movimento = std::nullopt;
    };
    void recebimento(const Recebimento& r) const;

    // --- stock
    void almoxarifado(int codigo, int empresa, const QString& nome) const;
    // A material of family `familia`, group `grupo`, carried by `produtos`
    // sales products.
    struct Material {
        int codigo;
        std::optional<int> aplicacaoDireta = 0;
        int familia = 1;
        int grupo = 1;
        int produtos = 1;
    };
    void material(const Material& m) const;
    // Stock of a material in a warehouse: the quantity entered on `entrada`
    // (before the base date unless told) and the average cost of the
    // warehouse's company.
    void estoque(int almoxarifado, int material, const QString& quantidade, const QString& custoMedio,
                 const QDate& entrada = day(3, 1)) const;

    // --- payables and advances
    struct TituloPagar {
        int chave;
        QString origem = QStringLiteral("M");
        QString valor = QStringLiteral("100.00");
        int empresa = 1;
        QDate emissao = day(3, 1);
        std::optional<QDate> baixa = std::nullopt;
        QString situacaoAprovacao = QStringLiteral("A");
        std::optional<int> fornecedor = 1;
        std::optional<int> notaEntrada = std::nullopt;
        std::optional<int> contrato = std::nullopt;
        std::optional<int> indice = 1; // the national currency
        std::optional<QString> cambio = std::nullopt;
    };
    void tituloPagar(const TituloPagar& t) const;
    void custo(int id, int titulo, int empenho, const QString& valor) const;
    // A payment of a payable title through the bank (its detail only: the
    // open amount follows the write-offs of pagamentoFatura).
    void pagamentoTitulo(int id, int titulo, const QDate& data, const QString& valor) const;
    // A write-off of a payable title: its open amount falls by `valor`.
    void pagamentoFatura(int id, int titulo, const QDate& data, const QString& valor) const;
    void adiantamentoFornecedor(int id, int titulo, const QString& valor) const;
    void ressarcimento(int adiantamento, int tituloReceber) const;
    void viagem(int adiantamento) const;
    struct NotaEntrada {
        int chave;
        QDate entrada;
        QString valorTotal;
        int empresa = 1;
        std::optional<int> cliente = std::nullopt;
        std::optional<QDate> emissao = std::nullopt; // the entry date when not given
    };
    void notaEntrada(const NotaEntrada& n) const;
    void vencimentoNota(int id, int notaEntrada, int titulo, const QString& valorPago) const;
    // Payable title `titulo` paid with advance `adiantamento` in a
    // transaction of its own dated `data`.
    void pagamentoComAdiantamento(int id, int adiantamento, int titulo, const QDate& data, const QString& valor) const;
    // The occurrence that records advance offsets in company `empresa`.
    void ocorrenciaAdiantamento(int empresa, int ocorrencia) const;
    void historicoOcorrencia(int id, int titulo, int ocorrencia, const std::optional<QString>& complemento) const;
    void cotacao(int indice, const QDate& data, const QString& valor) const;

    // --- undefined credits
    struct Credito {
        int chave;
        QString tipo;
        QString valor;
        int movimento = 0;
        std::optional<QDate> identificacao = std::nullopt;
        std::optional<QString> usuarioEstorno = std::nullopt;
        std::optional<QDate> devolucao = std::nullopt;
    };
    void credito(const Credito& c) const;
    void creditoIdentificado(int id, int credito, int recebimento) const;
    void devolucaoCredito(int id, int credito, int movimento) const;
    void chequePre(int id, int movimento, const QDate& data, const QString& valor) const;

    // --- sales returns
    void boletim(int id, int notaEntrada, int cliente) const;
    // An instruction on a title of bulletin `boletim` that grants ('A') or
    // reverses ('S') an abatement of `complemento`.
    void instrucao(int id, int boletim, const QString& tipoModificacao, const QDate& data,
                   const std::optional<QString>& complemento) const;
    // Invoice write-off `pagamentoFatura` offsets return note `notaEntrada`.
    void compensacao(int id, int notaEntrada, int pagamentoFatura) const;

private:
    using Columns = std::vector<std::pair<const char*, QString>>;
    void insert(const char* table, const Columns& columns) const;
    void ensure(const char* table, const Columns& columns) const; // skipped when the key exists

    const zepra::test::TestDatabase& m_db;
};

} // namespace zepra::reports::balance_sheet::test
