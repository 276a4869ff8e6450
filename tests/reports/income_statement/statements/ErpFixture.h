#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zepra::test {
class TestDatabase;
}

namespace zepra::reports::income_statement::test {

// An amount or quantity written as decimal text ("12.50"), so fixtures never
// go through binary floating point.
struct Amount {
    Amount(const char* text)
        : text(QString::fromLatin1(text))
    {
    }
    QString text;
};

// Builds the few ERP rows a test needs, with the catalogue rows they refer to
// (companies, customers, kinds, accounts...) created on first use, so that
// every row satisfies the stand-in's foreign keys. Keys of new rows come from
// one counter and are returned.
class ErpFixture {
public:
    explicit ErpFixture(const zepra::test::TestDatabase& db);

    // Catalogue -------------------------------------------------------------
    void empresa(int codigo);
    void conta(int conta); // ledger account "CONTA <n>"
    void objetoCusto(int codigo, const QString& descricao);
    void clausulaIn(int chave, int numero);

    // Stock -----------------------------------------------------------------
    struct MaterialSpec {
        int familia = 1;
        int grupo = 1;
        const char* tipo = "P";
        std::optional<int> aplicacaoDireta = 0;
        const char* unidadeEstoque = "KG";
    };
    // The family and group are created when missing, the group named "GRUPO
    // <familia>.<grupo>" unless grupo() named it first.
    int material(const MaterialSpec& spec);
    void grupo(int familia, int grupo, const QString& nome);
    void produto(int material);
    void conversao(int material, const char* unidade, Amount fator);
    void almoxarifado(int codigo, int empresa);
    // An entry into the warehouse's stock of the material on that day.
    void entradaEstoque(int almoxarifado, int material, QDate data, Amount quantidade);
    void custoMedio(int material, int empresa, QDate data, Amount custo);

    // Purchases ---------------------------------------------------------------
    struct NotaEntradaSpec {
        int empresa = 1;
        const char* situacao = "F";
        QDate entrada{};
        Amount valorTotal = "0";
        bool comCategoria = true;
    };
    int notaEntrada(const NotaEntradaSpec& spec);
    struct ItemEntradaSpec {
        Amount quantidade = "1";
        const char* unidade = "KG";
        std::optional<Amount> mercadoria{}, ipi{}, icmsSt{}, frete{}, despesas{}, desconto{};
    };
    void itemEntrada(int nota, int material, const ItemEntradaSpec& spec);

    // Payables ----------------------------------------------------------------
    struct TituloPagarSpec {
        int empresa = 1;
        const char* origem = "D";
        Amount valor = "0";
        std::optional<int> notaEntrada{};
    };
    int tituloPagar(const TituloPagarSpec& spec);
    void custoTitulo(int titulo, int empenho, Amount valor,
                     std::optional<int> objetoCusto = std::nullopt);
    struct PagamentoSpec {
        std::optional<int> movimento{};
        QDate data{};
        Amount valorLiquido = "0";
        std::optional<Amount> desconto1{}, desconto2{}, acrescimo1{}, acrescimo2{};
    };
    void pagamentoTitulo(int titulo, const PagamentoSpec& spec);
    // A write-off of the payable title by a type of that kind ('V' or other).
    int pagamentoFatura(int titulo, const char* tipoBaixa, QDate data, Amount valorBruto);
    // Marks the write-off as the settlement of a purchase return.
    void abatimentoDevolucao(int pagamentoFatura);
    void adiantamento(int titulo);
    void vencimentoNota(int notaEntrada, int titulo, Amount valorPago);
    struct OcorrenciaSpec {
        int ocorrencia = 5;
        int atualizaTitulo = 1;
        const char* campo = "A";
        const char* tipo = "S";
    };
    void historicoOcorrencia(int titulo, QDate data, const QString& complemento,
                             const OcorrenciaSpec& spec);

    // Receivables and sales ---------------------------------------------------
    struct TituloReceberSpec {
        int empresa = 1;
        const char* origem = "F";
        QDate emissao{};
        Amount valor = "0";
        int cliente = 1;
    };
    int tituloReceber(const TituloReceberSpec& spec);
    struct NotaSaidaSpec {
        int empresa = 1;
        const char* situacao = "I";
        QDate emissao{};
        Amount valorTotal = "0";
        bool comNotaFiscal = true;
    };
    int notaSaida(const NotaSaidaSpec& spec);
    // An item of the electronic invoice of the outgoing note.
    void itemNota(int notaSaida, int material, Amount quantidade, Amount volumes, Amount total);
    void vincular(int tituloReceber, int notaSaida);
    void notaDevolucao(int notaSaida);
    void boletimDevolucao(int notaEntrada, int cliente);
    void recebimentoFatura(int titulo, const char* tipoBaixa, QDate data, Amount valorBruto);
    struct InstrucaoSpec {
        int codigo = 7;
        const char* campo = "A";
        const char* tipo = "A";
    };
    void instrucao(int titulo, QDate data, const QString& complemento, const InstrucaoSpec& spec);
    struct RecebimentoSpec {
        std::optional<int> movimento{};
        QDate data{};
        std::optional<Amount> desconto1{}, desconto2{}, acrescimo1{}, acrescimo2{};
    };
    int recebimentoTitulo(int titulo, const RecebimentoSpec& spec);
    int creditoIndefinido(int movimento, const char* tipo, Amount valor);
    void creditoIdentificado(int credito, int recebimento);

    // Banks -------------------------------------------------------------------
    // A current account of the company; `sequencial` picks its key.
    int contaCorrente(int empresa, std::optional<int> sequencial = std::nullopt);
    struct MovimentoSpec {
        int contaCorrente = 0;
        const char* tipo = "D"; // kind of movement: 'C', 'D' or another
        QDate data{};
        Amount valor = "0";
        std::optional<int> empenho{};          // the movement's own account
        std::optional<int> empenhoHistorico{}; // its bank history's account
        int transferencia = 0;
        const char* origem = "M";
        std::optional<int> objetoCusto{};
    };
    int movimento(const MovimentoSpec& spec);

private:
    int next() { return ++m_lastKey; }
    void insert(const char* table, const QStringList& columns, const QStringList& values,
                bool ignoreExisting = false);
    void ensureCliente(int codigo);
    void ensureFornecedor();
    int ensureTipoBaixa(const char* tipo);
    int ensureEspecieMovimento(const char* tipo);
    void ensureFamilia(int familia);
    void ensureGrupo(int familia, int grupo);

    const zepra::test::TestDatabase& m_db;
    int m_lastKey = 1000;
};

} // namespace zepra::reports::income_statement::test
