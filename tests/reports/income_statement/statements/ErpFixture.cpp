/*
 * Builds ERP test data by writing one SQL insert per row through the test database's `exec`, with
 * small helpers turning ints, amounts, optionals and dates into SQL literals. Methods for
 * higher-level documents first create the rows they reference (company, supplier, account, bank,
 * write-off type), so a test passes only codes and amounts. Rows that many documents share are
 * inserted with "on conflict do nothing", which lets those prerequisite calls repeat freely. Keys
 * of new rows come from `next()`, and methods that create a document return that key so that later
 * calls can link to it.
 */
#include "ErpFixture.h"

#include "TestDatabase.h"

namespace zepra::reports::income_statement::test {

namespace {

// Doubles every single quote and wraps the result in quotes, so D'AVILA becomes 'D''AVILA'.
QString text(const QString& value)
{
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString text(const char* value)
{
    return text(QString::fromUtf8(value));
}

QString number(int value)
{
    return QString::number(value);
}

QString number(const Amount& value)
{
    return value.text;
}

// An empty optional becomes the SQL literal null, which leaves the column unset, for example a
// movement with no cost object.
QString number(const std::optional<Amount>& value)
{
    return value ? value->text : QStringLiteral("null");
}

QString number(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}

// An invalid date, such as a default-constructed QDate, is written as null. A valid date is quoted
// in ISO form, YYYY-MM-DD.
QString date(const QDate& value)
{
    return value.isValid() ? text(value.toString(Qt::ISODate)) : QStringLiteral("null");
}

// Dates of documents that no statement tests against the period.
const QDate kOutsideAnyPeriod(2020, 6, 1);

} // namespace

ErpFixture::ErpFixture(const zepra::test::TestDatabase& db)
    : m_db(db)
{
}

// The values are pasted in as given, so each one must already be an SQL literal from `text`,
// `number` or `date`. With `ignoreExisting`, a row that conflicts is skipped, and the first
// insert's values stay.
void ErpFixture::insert(const char* table, const QStringList& columns, const QStringList& values,
                        bool ignoreExisting)
{
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3)%4")
                  .arg(QLatin1String(table), columns.join(QLatin1String(", ")),
                       values.join(QLatin1String(", ")),
                       ignoreExisting ? QStringLiteral(" on conflict do nothing") : QString()));
}

// Catalogue ------------------------------------------------------------------

void ErpFixture::empresa(int codigo)
{
    // Skips a company that already exists, which lets every document method call `empresa()` for
    // its company.
    insert("zepra_fis.empresa", {"codigo_empresa", "razao_social"},
           {number(codigo), text(QStringLiteral("EMPRESA %1").arg(codigo))}, true);
}

void ErpFixture::conta(int conta)
{
    // The account's code and number are the same value. The description "CONTA n" is what
    // DespesaContabilTest expects in CONTA_CONTABIL.
    insert("zepra_fis.conta_contabil", {"codigo_conta_contabil", "conta", "descricao"},
           {number(conta), number(conta), text(QStringLiteral("CONTA %1").arg(conta))}, true);
}

void ErpFixture::objetoCusto(int codigo, const QString& descricao)
{
    // Unlike the catalogue rows above it, this insert has no conflict clause, so each cost object
    // code should be given only once.
    insert("zepra_ger.objeto_custo", {"codigo_objeto_custo", "descricao"},
           {number(codigo), text(descricao)});
}

void ErpFixture::clausulaIn(int chave, int numero)
{
    // There is no conflict clause here either, so repeating a key and number pair makes a second
    // insert of the same row.
    insert("zepra.clausula_in", {"chave", "numero"}, {number(chave), number(numero)});
}

void ErpFixture::ensureCliente(int codigo)
{
    insert("zepra_fin.cliente", {"codigo_cliente", "razao_social"},
           {number(codigo), text(QStringLiteral("CLIENTE %1").arg(codigo))}, true);
}

void ErpFixture::ensureFornecedor()
{
    insert("zepra_mat.fornecedor", {"codigo_fornecedor", "razao_social"},
           {number(1), text("FORNECEDOR 1")}, true);
}

int ErpFixture::ensureTipoBaixa(const char* tipo)
{
    // One write-off type per kind, keyed by the kind's character code.
    const int codigo = int(static_cast<unsigned char>(tipo[0]));
    insert("zepra_fin.tipo_baixa", {"codigo_tipo_baixa", "descricao", "tipo"},
           {number(codigo), text(QStringLiteral("BAIXA %1").arg(QLatin1String(tipo))), text(tipo)},
           true);
    return codigo;
}

int ErpFixture::ensureEspecieMovimento(const char* tipo)
{
    // Movement kinds use the same character-code keys, so kind "C" is always species 67.
    const int codigo = int(static_cast<unsigned char>(tipo[0]));
    insert("zepra_fin.especie_movimento", {"codigo_especie_movimento", "descricao", "tipo"},
           {number(codigo), text(QStringLiteral("ESPECIE %1").arg(QLatin1String(tipo))),
            text(tipo)},
           true);
    return codigo;
}

// Stock ----------------------------------------------------------------------

void ErpFixture::ensureFamilia(int familia)
{
    insert("zepra_mat.familia", {"codigo_familia", "nome"},
           {number(familia), text(QStringLiteral("FAMILIA %1").arg(familia))}, true);
}

void ErpFixture::ensureGrupo(int familia, int grupo)
{
    // The family is ensured first, because the group row names it.
    ensureFamilia(familia);
    insert("zepra_mat.grupo", {"codigo_familia", "codigo_grupo", "nome"},
           {number(familia), number(grupo), text(QStringLiteral("GRUPO %1.%2").arg(familia).arg(grupo))},
           true);
}

// This sets a chosen name with no conflict clause, so it must run before anything that would
// ensure the same group with its default name.
void ErpFixture::grupo(int familia, int grupo, const QString& nome)
{
    ensureFamilia(familia);
    insert("zepra_mat.grupo", {"codigo_familia", "codigo_grupo", "nome"},
           {number(familia), number(grupo), text(nome)});
}

int ErpFixture::material(const MaterialSpec& spec)
{
    ensureGrupo(spec.familia, spec.grupo);
    // The description is built from the new key, "MATERIAL n".
    const int codigo = next();
    insert("zepra_mat.material",
           {"codigo_material", "descricao", "codigo_familia", "codigo_grupo", "tipo_material",
            "aplicacao_direta", "unidade_estoque"},
           {number(codigo), text(QStringLiteral("MATERIAL %1").arg(codigo)), number(spec.familia),
            number(spec.grupo), text(spec.tipo), number(spec.aplicacaoDireta),
            text(spec.unidadeEstoque)});
    return codigo;
}

void ErpFixture::produto(int material)
{
    // Both the product's key and its text code come from one `next()` value, such as "P12".
    const int codigo = next();
    insert("zepra_ven.produto",
           {"sequencial_produto", "codigo_produto", "codigo_material", "descricao"},
           {number(codigo), text(QStringLiteral("P%1").arg(codigo)), number(material),
            text(QStringLiteral("PRODUTO %1").arg(codigo))});
}

void ErpFixture::conversao(int material, const char* unidade, Amount fator)
{
    insert("zepra_mat.conversao_unidade", {"codigo_material", "unidade", "fator"},
           {number(material), text(unidade), number(fator)});
}

void ErpFixture::almoxarifado(int codigo, int empresa)
{
    this->empresa(empresa);
    insert("zepra_mat.almoxarifado", {"codigo_almoxarifado", "nome", "codigo_empresa"},
           {number(codigo), text(QStringLiteral("ALMOXARIFADO %1").arg(codigo)), number(empresa)});
}

void ErpFixture::entradaEstoque(int almoxarifado, int material, QDate data, Amount quantidade)
{
    // The stock row is ensured once per store and material. Each call then adds its own entry
    // movement, of type E with origin AJ.
    insert("zepra_mat.estoque", {"codigo_almoxarifado", "codigo_material"},
           {number(almoxarifado), number(material)}, true);
    insert("zepra_mat.movimento_estoque",
           {"id_movimento_estoque", "codigo_almoxarifado", "codigo_material", "data", "tipo",
            "quantidade", "origem"},
           {number(next()), number(almoxarifado), number(material), date(data), text("E"),
            number(quantidade), text("AJ")});
}

void ErpFixture::custoMedio(int material, int empresa, QDate data, Amount custo)
{
    this->empresa(empresa);
    insert("zepra_mat.custo_medio_material",
           {"codigo_material", "codigo_empresa", "data", "custo_medio"},
           {number(material), number(empresa), date(data), number(custo)});
}

// Purchases ------------------------------------------------------------------

int ErpFixture::notaEntrada(const NotaEntradaSpec& spec)
{
    empresa(spec.empresa);
    ensureFornecedor();
    // Every entry note shares category 1, unless `comCategoria` is false, in which case the note's
    // category is null.
    insert("zepra_mat.categoria_nota_entrada", {"sequencial_categoria_entrada", "descricao"},
           {number(1), text("COMPRA")}, true);
    const int codigo = next();
    // The note number equals its key, and its emission and entry dates are both the spec's entry
    // date.
    insert("zepra_mat.nota_entrada",
           {"sequencial_nota_entrada", "nota_entrada", "codigo_empresa", "codigo_fornecedor",
            "sequencial_categoria_entrada", "situacao", "data_emissao", "data_entrada",
            "valor_total"},
           {number(codigo), number(codigo), number(spec.empresa), number(1),
            spec.comCategoria ? number(1) : QStringLiteral("null"), text(spec.situacao),
            date(spec.entrada), date(spec.entrada), number(spec.valorTotal)});
    return codigo;
}

void ErpFixture::itemEntrada(int nota, int material, const ItemEntradaSpec& spec)
{
    // Each item gets a fresh key and refers to the note only by the key `notaEntrada()` returned.
    insert("zepra_mat.item_entrada",
           {"sequencial_item_entrada", "sequencial_nota_entrada", "codigo_material", "quantidade",
            "unidade_entrada", "valor_mercadoria", "valor_ipi", "valor_icms_st", "valor_frete",
            "despesas_acessorias", "desconto_nota"},
           {number(next()), number(nota), number(material), number(spec.quantidade),
            text(spec.unidade), number(spec.mercadoria), number(spec.ipi), number(spec.icmsSt),
            number(spec.frete), number(spec.despesas), number(spec.desconto)});
}

// Payables -------------------------------------------------------------------

int ErpFixture::tituloPagar(const TituloPagarSpec& spec)
{
    empresa(spec.empresa);
    ensureFornecedor();
    const int codigo = next();
    // Emission and due dates are fixed at `kOutsideAnyPeriod`, so a title is picked up only
    // through its payments, offsets or notes. An unset `notaEntrada` is written as null.
    insert("zepra_fin.titulo_pagar",
           {"sequencial_titulo_pagar", "numero_titulo", "codigo_empresa", "codigo_fornecedor",
            "origem", "sequencial_nota_entrada", "data_emissao", "data_vencimento", "valor"},
           {number(codigo), text(QStringLiteral("TP%1").arg(codigo)), number(spec.empresa),
            number(1), text(spec.origem), number(spec.notaEntrada), date(kOutsideAnyPeriod),
            date(kOutsideAnyPeriod), number(spec.valor)});
    return codigo;
}

void ErpFixture::custoTitulo(int titulo, int empenho, Amount valor, std::optional<int> objetoCusto)
{
    // The account row is ensured first, so the statement can report the cost line's account and
    // its "CONTA n" description.
    conta(empenho);
    insert("zepra_fin.custo_titulo_pagar",
           {"id_custo_titulo_pagar", "sequencial_titulo_pagar", "codigo_empenho",
            "codigo_objeto_custo", "valor"},
           {number(next()), number(titulo), number(empenho), number(objetoCusto), number(valor)});
}

void ErpFixture::pagamentoTitulo(int titulo, const PagamentoSpec& spec)
{
    // Every payment is written with write-off kind "V".
    const int tipo = ensureTipoBaixa("V");
    insert("zepra_fin.pagamento_titulo",
           {"id_pagamento_titulo", "sequencial_titulo_pagar", "sequencial_movimento_bancario",
            "codigo_tipo_baixa", "data", "valor_bruto", "valor_liquido", "desconto1", "desconto2",
            "acrescimo1", "acrescimo2"},
           {number(next()), number(titulo), number(spec.movimento), number(tipo), date(spec.data),
            number(spec.valorLiquido), number(spec.valorLiquido), number(spec.desconto1),
            number(spec.desconto2), number(spec.acrescimo1), number(spec.acrescimo2)});
}

int ErpFixture::pagamentoFatura(int titulo, const char* tipoBaixa, QDate data, Amount valorBruto)
{
    const int tipo = ensureTipoBaixa(tipoBaixa);
    // The returned key is what `abatimentoDevolucao()` links a return to.
    const int codigo = next();
    insert("zepra_fin.pagamento_fatura",
           {"id_pagamento_fatura", "sequencial_titulo_pagar", "codigo_tipo_baixa", "data",
            "valor_bruto"},
           {number(codigo), number(titulo), number(tipo), date(data), number(valorBruto)});
    return codigo;
}

void ErpFixture::abatimentoDevolucao(int pagamentoFatura)
{
    // The return's own outgoing note is cancelled and old, so that it adds no
    // purchase return of its own.
    const int nota = notaSaida({.situacao = "C", .emissao = kOutsideAnyPeriod, .valorTotal = "1",
                                .comNotaFiscal = false});
    // The return record and its link to the invoice payment each take their own new key.
    const int devolucao = next();
    insert("zepra_mat.nota_devolucao", {"id_nota_devolucao", "sequencial_nota_saida"},
           {number(devolucao), number(nota)});
    insert("zepra_mat.nota_devolucao_abatimento",
           {"id_nota_devolucao_abatimento", "id_nota_devolucao", "id_pagamento_fatura"},
           {number(next()), number(devolucao), number(pagamentoFatura)});
}

void ErpFixture::adiantamento(int titulo)
{
    // The advance amount is written as 0. The amount tests work with is the title's value and its
    // cost lines.
    insert("zepra_fin.adiantamento_fornecedor",
           {"id_adiantamento_fornecedor", "sequencial_titulo_pagar", "valor_adiantamento"},
           {number(next()), number(titulo), number(0)});
}

void ErpFixture::vencimentoNota(int notaEntrada, int titulo, Amount valorPago)
{
    // Records how much of an advance or title a given entry note settles. Tests use it to offset
    // advances, such as the 80 of 200 in DespesaContabilTest.
    insert("zepra_mat.vencimentos_nota",
           {"id_vencimento_nota", "sequencial_nota_entrada", "sequencial_titulo_pagar",
            "valor_pago"},
           {number(next()), number(notaEntrada), number(titulo), number(valorPago)});
}

void ErpFixture::historicoOcorrencia(int titulo, QDate data, const QString& complemento,
                                     const OcorrenciaSpec& spec)
{
    // The occurrence type is keyed by `spec.ocorrencia`, and the conflict clause keeps the first
    // call's fields for that code. Later calls with the same code only add history rows.
    insert("zepra_fin.ocorrencia_pagar",
           {"id_ocorrencia_pagar", "descricao", "atualiza_titulo", "campo_modificacao",
            "tipo_modificacao"},
           {number(spec.ocorrencia), text(QStringLiteral("OCORRENCIA %1").arg(spec.ocorrencia)),
            number(spec.atualizaTitulo), text(spec.campo), text(spec.tipo)},
           true);
    insert("zepra_fin.historico_ocorrencia",
           {"id_historico_ocorrencia", "sequencial_titulo_pagar", "id_ocorrencia_pagar", "data",
            "complemento"},
           {number(next()), number(titulo), number(spec.ocorrencia), date(data), text(complemento)});
}

// Receivables and sales ------------------------------------------------------

int ErpFixture::tituloReceber(const TituloReceberSpec& spec)
{
    empresa(spec.empresa);
    ensureCliente(spec.cliente);
    // One collection species and one title species, both with key 1, are shared by every
    // receivable.
    insert("zepra_fin.especie_cobranca", {"id_especie_cobranca", "descricao"},
           {number(1), text("CARTEIRA")}, true);
    insert("zepra_fin.especie_titulo", {"sequencial_especie_titulo", "descricao"},
           {number(1), text("DUPLICATA")}, true);
    const int empenho = 1101; // customers
    // Every receivable is booked to account 1101, and its due date equals its emission date.
    conta(empenho);
    const int codigo = next();
    insert("zepra_fin.titulo_receber",
           {"sequencial_titulo_receber", "numero_titulo", "codigo_empresa", "codigo_cliente",
            "origem", "id_especie_cobranca", "sequencial_especie_titulo", "codigo_empenho",
            "data_emissao", "data_vencimento", "valor"},
           {number(codigo), text(QStringLiteral("TR%1").arg(codigo)), number(spec.empresa),
            number(spec.cliente), text(spec.origem), number(1), number(1), number(empenho),
            date(spec.emissao), date(spec.emissao), number(spec.valor)});
    return codigo;
}

int ErpFixture::notaSaida(const NotaSaidaSpec& spec)
{
    empresa(spec.empresa);
    const int codigo = next();
    // The invoice reuses the note's key. Its 44-character access key is that key zero-padded, so
    // key 42 gives 42 zeros followed by "42".
    if (spec.comNotaFiscal) {
        insert("zepra_nfe.nota_fiscal",
               {"id_nota_fiscal", "chave_acesso", "codigo_empresa", "data_emissao"},
               {number(codigo), text(QStringLiteral("%1").arg(codigo, 44, 10, QLatin1Char('0'))),
                number(spec.empresa), date(spec.emissao)});
    }
    ensureFornecedor();
    // Without `comNotaFiscal` the note's invoice column is null. The supplier column is always 1.
    insert("zepra_mat.nota_saida",
           {"sequencial_nota_saida", "nota_saida", "codigo_empresa", "codigo_fornecedor",
            "id_nota_fiscal", "situacao", "data_emissao", "valor_total"},
           {number(codigo), number(codigo), number(spec.empresa), number(1),
            spec.comNotaFiscal ? number(codigo) : QStringLiteral("null"), text(spec.situacao),
            date(spec.emissao), number(spec.valorTotal)});
    return codigo;
}

// The item's invoice key is the note's key, so an item on a note made without `comNotaFiscal`
// points at no invoice row.
void ErpFixture::itemNota(int notaSaida, int material, Amount quantidade, Amount volumes,
                          Amount total)
{
    // notaSaida() gives the note's invoice the note's own key.
    insert("zepra_nfe.item_nota",
           {"id_item_nota", "id_nota_fiscal", "codigo_material", "quantidade",
            "quantidade_volumes", "total_item"},
           {number(next()), number(notaSaida), number(material), number(quantidade),
            number(volumes), number(total)});
}

void ErpFixture::vincular(int tituloReceber, int notaSaida)
{
    // Links a receivable to an outgoing note. It has no conflict clause, so the same pair given
    // twice makes two inserts.
    insert("zepra_fin.relacionamento_titulo_receber",
           {"sequencial_titulo_receber", "sequencial_nota_saida"},
           {number(tituloReceber), number(notaSaida)});
}

void ErpFixture::notaDevolucao(int notaSaida)
{
    insert("zepra_mat.nota_devolucao", {"id_nota_devolucao", "sequencial_nota_saida"},
           {number(next()), number(notaSaida)});
}

void ErpFixture::boletimDevolucao(int notaEntrada, int cliente)
{
    ensureCliente(cliente);
    // The bulletin's date is `kOutsideAnyPeriod`, and it always records operation "P".
    insert("zepra_ven.boletim_ocorrencia_dev",
           {"id_boletim_ocorrencia_dev", "sequencial_nota_entrada", "codigo_cliente", "operacao",
            "data"},
           {number(next()), number(notaEntrada), number(cliente), text("P"),
            date(kOutsideAnyPeriod)});
}

void ErpFixture::recebimentoFatura(int titulo, const char* tipoBaixa, QDate data, Amount valorBruto)
{
    const int tipo = ensureTipoBaixa(tipoBaixa);
    insert("zepra_fin.recebimento_fatura",
           {"id_recebimento_fatura", "sequencial_titulo_receber", "codigo_tipo_baixa", "data",
            "valor_bruto"},
           {number(next()), number(titulo), number(tipo), date(data), number(valorBruto)});
}

void ErpFixture::instrucao(int titulo, QDate data, const QString& complemento,
                           const InstrucaoSpec& spec)
{
    // As in `historicoOcorrencia()`, the first call for a code fixes that instruction's
    // description, field and type.
    insert("zepra_fin.instrucao_cobranca",
           {"codigo_instrucao_cobranca", "descricao", "campo_modificacao", "tipo_modificacao"},
           {number(spec.codigo), text(QStringLiteral("INSTRUCAO %1").arg(spec.codigo)),
            text(spec.campo), text(spec.tipo)},
           true);
    insert("zepra_fin.instrucao_titulo",
           {"id_instrucao_titulo", "sequencial_titulo_receber", "codigo_instrucao_cobranca",
            "data", "complemento"},
           {number(next()), number(titulo), number(spec.codigo), date(data), text(complemento)});
}

int ErpFixture::recebimentoTitulo(int titulo, const RecebimentoSpec& spec)
{
    const int tipo = ensureTipoBaixa("V");
    const int codigo = next();
    // Gross and net are written as 0, so only the discounts and additions carry amounts. The
    // returned key is what `creditoIdentificado()` links to.
    insert("zepra_fin.recebimento_titulo",
           {"id_recebimento_titulo", "sequencial_titulo_receber", "sequencial_movimento_bancario",
            "codigo_tipo_baixa", "data", "valor_bruto", "valor_liquido", "desconto1", "desconto2",
            "acrescimo1", "acrescimo2"},
           {number(codigo), number(titulo), number(spec.movimento), number(tipo), date(spec.data),
            number(0), number(0), number(spec.desconto1), number(spec.desconto2),
            number(spec.acrescimo1), number(spec.acrescimo2)});
    return codigo;
}

int ErpFixture::creditoIndefinido(int movimento, const char* tipo, Amount valor)
{
    const int codigo = next();
    // The returned key lets `creditoIdentificado()` tie this bank credit to a receipt.
    insert("zepra_fin.credito_indefinido",
           {"id_credito_indefinido", "sequencial_movimento_bancario", "tipo", "valor"},
           {number(codigo), number(movimento), text(tipo), number(valor)});
    return codigo;
}

void ErpFixture::creditoIdentificado(int credito, int recebimento)
{
    insert("zepra_fin.credito_identificado",
           {"id_credito_identificado", "id_credito_indefinido", "id_recebimento_titulo"},
           {number(next()), number(credito), number(recebimento)});
}

// Banks ----------------------------------------------------------------------

int ErpFixture::contaCorrente(int empresa, std::optional<int> sequencial)
{
    this->empresa(empresa);
    // Every bank account sits in the shared bank 1 and agency 1, which are created on first use.
    insert("zepra_fin.banco", {"codigo_banco", "nome"}, {number(1), text("BANCO 1")}, true);
    insert("zepra_fin.agencia", {"sequencial_agencia", "codigo_banco", "numero_agencia"},
           {number(1), number(1), text("0001")}, true);
    // `value_or` always evaluates its argument, so `next()` runs even when a key is given. Passing
    // a key such as 66 lets a test choose the account's key directly.
    const int codigo = sequencial.value_or(next());
    insert("zepra_fin.conta_corrente",
           {"sequencial_conta_corrente", "sequencial_agencia", "codigo_empresa", "numero_conta",
            "nome", "ativa", "incide_fluxo"},
           {number(codigo), number(1), number(empresa), text(QString::number(codigo)),
            text(QStringLiteral("CONTA CORRENTE %1").arg(codigo)), text("S"), number(1)});
    return codigo;
}

int ErpFixture::movimento(const MovimentoSpec& spec)
{
    // The kind is written as its species code, so movements with the same kind share one species
    // row.
    const int especie = ensureEspecieMovimento(spec.tipo);
    // Both accounts are registered first, so the statement can name whichever one it reports.
    if (spec.empenho)
        conta(*spec.empenho);
    if (spec.empenhoHistorico)
        conta(*spec.empenhoHistorico);
    // Each movement gets its own history, which carries the history account and the transfer flag.
    const int historico = next();
    insert("zepra_fin.historico_bancario",
           {"codigo_historico_bancario", "descricao", "codigo_empenho", "transferencia"},
           {number(historico), text(QStringLiteral("HISTORICO %1").arg(historico)),
            number(spec.empenhoHistorico), number(spec.transferencia)});
    const int codigo = next();
    // The movement's own account, cost object and origin may each be null or empty. The key is
    // returned so that payments can refer to it.
    insert("zepra_fin.movimento_bancario",
           {"sequencial_movimento_bancario", "sequencial_conta_corrente",
            "codigo_especie_movimento", "codigo_historico", "codigo_empenho",
            "codigo_objeto_custo", "data", "valor", "origem"},
           {number(codigo), number(spec.contaCorrente), number(especie), number(historico),
            number(spec.empenho), number(spec.objetoCusto), date(spec.data), number(spec.valor),
            text(spec.origem)});
    return codigo;
}

} // namespace zepra::reports::income_statement::test
