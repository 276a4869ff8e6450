/*
 * Builds balance-sheet test data by writing rows straight into the ERP's schemas through m_db.
 * Each public method turns its fixture values into column-name and SQL-literal pairs with the lit
 * overloads, then passes them to insert or ensure, which assemble and run one statement. Before
 * writing a row, a method writes the shared rows that row points to, such as a company, bank, kind
 * or history. Those shared rows go through ensure, so any number of callers can name the same one.
 * A caller must create a row before another row names its key, as the credit helpers do by writing
 * the movement before the credit.
 */
#include "ErpFixture.h"

#include "TestDatabase.h"

#include <QStringList>

namespace zepra::reports::balance_sheet::test {

namespace {

// SQL literals of fixture values. Quoted text reaches a numeric or date
// column through the column's own type, so amounts stay exact.
QString lit(const QString& text)
{
    // Doubling each single quote is SQL's escape inside a string literal, so O'NEIL becomes
    // 'O''NEIL'. Numbers and dates are also sent quoted and are left for the database to convert.
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Integers go in unquoted, as plain digits.
QString lit(int value)
{
    return QString::number(value);
}

QString lit(const QDate& date)
{
    // An invalid QDate, such as a default-constructed one, becomes SQL null, so a date field left
    // unset clears its column. A valid date goes in as quoted ISO text of the form 'yyyy-MM-dd'.
    return date.isValid() ? lit(date.toString(Qt::ISODate)) : QStringLiteral("null");
}

// An empty optional becomes null, and a filled one is written by the matching overload above, so
// the same call serves optional ints, texts and dates.
template <class T>
QString lit(const std::optional<T>& value)
{
    return value ? lit(*value) : QStringLiteral("null");
}

// Movement kinds, contract types and collection instructions are keyed by
// the code they stand for.
int codeOf(const QString& kind)
{
    // The key is the Unicode value of the kind's first character, so "D" gives 68 and "A" gives
    // 65, and an empty kind gives 0. Kinds that begin with the same letter share a key, and
    // because their rows are written with ensure, the first description written stays.
    return kind.isEmpty() ? 0 : kind.at(0).unicode();
}

} // namespace

// Names and values are kept in two parallel lists so that the i-th name lines up with the i-th
// value. The values are already SQL literals and are pasted in verbatim. This is a plain insert,
// so a second row with the same key is left for the database to handle.
void ErpFixture::insert(const char* table, const Columns& columns) const
{
    QStringList names;
    QStringList values;
    for (const auto& [name, value] : columns) {
        names << QLatin1String(name);
        values << value;
    }
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(QLatin1String(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

// Same statement as insert, but with on conflict do nothing. A repeated call for the same
// reference row, such as company 1 requested by several methods, does nothing and keeps the values
// of the first row.
void ErpFixture::ensure(const char* table, const Columns& columns) const
{
    QStringList names;
    QStringList values;
    for (const auto& [name, value] : columns) {
        names << QLatin1String(name);
        values << value;
    }
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3) on conflict do nothing")
                  .arg(QLatin1String(table), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

// ---------------------------------------------------------------- companies

void ErpFixture::empresa(int codigo, const QString& razaoSocial) const
{
    // An empty name falls back to "EMPRESA <codigo>", so company 2 gets "EMPRESA 2".
    ensure("zepra_fis.empresa",
           {{"codigo_empresa", lit(codigo)},
            {"razao_social", lit(razaoSocial.isEmpty() ? QStringLiteral("EMPRESA %1").arg(codigo) : razaoSocial)}});
}

void ErpFixture::cliente(int codigo) const
{
    // Written with ensure so that several titles or notes can name the same client.
    ensure("zepra_fin.cliente",
           {{"codigo_cliente", lit(codigo)}, {"razao_social", lit(QStringLiteral("CLIENTE %1").arg(codigo))}});
}

void ErpFixture::fornecedor(int codigo) const
{
    // Same pattern as cliente, for suppliers named by payable titles.
    ensure("zepra_mat.fornecedor",
           {{"codigo_fornecedor", lit(codigo)}, {"razao_social", lit(QStringLiteral("FORNECEDOR %1").arg(codigo))}});
}

void ErpFixture::clausulaIn(int chave, int numero) const
{
    // Plain insert: each call adds one clause row, and its key must be new.
    insert("zepra.clausula_in", {{"chave", lit(chave)}, {"numero", lit(numero)}});
}

// ---------------------------------------------------------------- accounting

void ErpFixture::grupoEmpenho(int codigo, const QString& tipo) const
{
    // Kept with ensure because accounts and commitments may name the same group.
    ensure("zepra_ger.grupo_empenho",
           {{"codigo_grupo_empenho", lit(codigo)},
            {"descricao", lit(QStringLiteral("GRUPO %1").arg(codigo))},
            {"tipo", lit(tipo)}});
}

void ErpFixture::contaContabil(int conta, const QString& descricao, std::optional<int> grupoEmpenho) const
{
    // The same number goes into both the account code and the account column. A missing group is
    // written as null.
    insert("zepra_fis.conta_contabil",
           {{"codigo_conta_contabil", lit(conta)},
            {"conta", lit(conta)},
            {"descricao", lit(descricao)},
            {"codigo_grupo_empenho", lit(grupoEmpenho)}});
}

void ErpFixture::empenho(int codigo, std::optional<int> grupoEmpenho, std::optional<int> contaContabil) const
{
    // Either link may be absent, and an absent link is written as null.
    insert("zepra_ger.empenho",
           {{"codigo_empenho", lit(codigo)},
            {"descricao", lit(QStringLiteral("EMPENHO %1").arg(codigo))},
            {"codigo_grupo_empenho", lit(grupoEmpenho)},
            {"codigo_conta_contabil", lit(contaContabil)}});
}

// ---------------------------------------------------------------- banks

void ErpFixture::conta(const Conta& c) const
{
    // The company, bank and agency come first. The agency takes the bank's number as its own key,
    // so each bank has exactly one agency, numbered "0001", and the account points at it through
    // c.banco.
    empresa(c.empresa);
    ensure("zepra_fin.banco", {{"codigo_banco", lit(c.banco)}, {"nome", lit(c.nomeBanco)}});
    ensure("zepra_fin.agencia",
           {{"sequencial_agencia", lit(c.banco)}, {"codigo_banco", lit(c.banco)}, {"numero_agencia", lit(QStringLiteral("0001"))}});
    insert("zepra_fin.conta_corrente",
           {{"sequencial_conta_corrente", lit(c.chave)},
            {"sequencial_agencia", lit(c.banco)},
            {"codigo_empresa", lit(c.empresa)},
            {"numero_conta", lit(c.numero)},
            {"digito", lit(c.digito)},
            {"nome", lit(c.nome)},
            {"ativa", lit(c.ativa)},
            {"incide_fluxo", lit(c.incideFluxo)}});
}

void ErpFixture::saldoConta(int conta, const QDate& data, const QString& debito, const QString& credito) const
{
    // Debit and credit amounts are passed as text so that they reach the numeric columns without
    // rounding.
    insert("zepra_fin.saldo_conta",
           {{"sequencial_conta_corrente", lit(conta)},
            {"data", lit(data)},
            {"valor_debito", lit(debito)},
            {"valor_credito", lit(credito)}});
}

void ErpFixture::historico(int codigo, std::optional<int> empenho, int transferencia) const
{
    // Keyed by code with ensure, so the first call for a code fixes its commitment and transfer
    // flag.
    ensure("zepra_fin.historico_bancario",
           {{"codigo_historico_bancario", lit(codigo)},
            {"descricao", lit(QStringLiteral("HISTORICO %1").arg(codigo))},
            {"codigo_empenho", lit(empenho)},
            {"transferencia", lit(transferencia)}});
}

void ErpFixture::movimento(const Movimento& m) const
{
    // The movement kind row is keyed by codeOf(m.tipo); a debit "D", for example, becomes kind 68,
    // described as "ESPECIE D".
    ensure("zepra_fin.especie_movimento",
           {{"codigo_especie_movimento", lit(codeOf(m.tipo))},
            {"descricao", lit(QStringLiteral("ESPECIE ") + m.tipo)},
            {"tipo", lit(m.tipo)}});
    // Called with only the code, so if an earlier call already created this history with another
    // commitment, that earlier row is kept.
    historico(m.historico);
    // Plain insert, so each movement key can be written once. Receipts, credits and pre-dated
    // cheques then refer to it by m.chave.
    insert("zepra_fin.movimento_bancario",
           {{"sequencial_movimento_bancario", lit(m.chave)},
            {"sequencial_conta_corrente", lit(m.conta)},
            {"codigo_especie_movimento", lit(codeOf(m.tipo))},
            {"codigo_historico", lit(m.historico)},
            {"codigo_empenho", lit(m.empenho)},
            {"data", lit(m.data)},
            {"valor", lit(m.valor)},
            {"complemento", lit(m.complemento)},
            {"origem", lit(m.origem)}});
}

// ---------------------------------------------------------------- receivables

void ErpFixture::especieCobranca(int id, const QString& descricao) const
{
    // Kept with ensure because several receivable titles can share a collection kind.
    ensure("zepra_fin.especie_cobranca", {{"id_especie_cobranca", lit(id)}, {"descricao", lit(descricao)}});
}

void ErpFixture::notaSaida(int chave, const QString& situacao) const
{
    // Output notes always belong to company 1, are issued on day(3, 1) and total 100.00. The key
    // doubles as the note number.
    empresa(1);
    insert("zepra_mat.nota_saida",
           {{"sequencial_nota_saida", lit(chave)},
            {"nota_saida", lit(chave)},
            {"codigo_empresa", lit(1)},
            {"situacao", lit(situacao)},
            {"data_emissao", lit(day(3, 1))},
            {"valor_total", lit(QStringLiteral("100.00"))}});
}

void ErpFixture::relacionar(int tituloReceber, int notaSaida) const
{
    // Links a receivable title to an output note by their two keys.
    insert("zepra_fin.relacionamento_titulo_receber",
           {{"sequencial_titulo_receber", lit(tituloReceber)}, {"sequencial_nota_saida", lit(notaSaida)}});
}

void ErpFixture::notaDevolucao(int notaSaida) const
{
    // The return's id is the output note's key, so each output note can have only one return.
    insert("zepra_mat.nota_devolucao",
           {{"id_nota_devolucao", lit(notaSaida)}, {"sequencial_nota_saida", lit(notaSaida)}});
}

void ErpFixture::contrato(int id, const QString& tipo) const
{
    // The contract always belongs to company 1 and is dated day(1, 2). Its type row is keyed by
    // codeOf(tipo).
    empresa(1);
    ensure("zepra_fin.tipo_contrato",
           {{"id_tipo_contrato", lit(codeOf(tipo))}, {"descricao", lit(QStringLiteral("TIPO ") + tipo)}, {"tipo", lit(tipo)}});
    insert("zepra_fin.contrato",
           {{"id_contrato", lit(id)},
            {"id_tipo_contrato", lit(codeOf(tipo))},
            {"codigo_empresa", lit(1)},
            {"descricao", lit(QStringLiteral("CONTRATO %1").arg(id))},
            {"data", lit(day(1, 2))}});
}

void ErpFixture::tituloReceber(const TituloReceber& t) const
{
    // Reference rows are created only for the optional fields that are set; the fields left unset
    // are written as null below.
    empresa(t.empresa);
    if (t.cliente)
        cliente(*t.cliente);
    if (t.especieCobranca)
        especieCobranca(*t.especieCobranca, QStringLiteral("ESPECIE %1").arg(*t.especieCobranca));
    if (t.especieTitulo)
        ensure("zepra_fin.especie_titulo",
               {{"sequencial_especie_titulo", lit(*t.especieTitulo)}, {"descricao", lit(QStringLiteral("DUPLICATA"))}});
    if (t.indice)
        ensure("zepra_fin.indice",
               {{"codigo_indice", lit(*t.indice)}, {"sigla", lit(QStringLiteral("I%1").arg(*t.indice))}, {"descricao", lit(QStringLiteral("INDICE"))}});
    // The title number is "TR<chave>" and the due date is 30 days after emission. If the emission
    // date is invalid, addDays returns an invalid date, so the due date is null too.
    insert("zepra_fin.titulo_receber",
           {{"sequencial_titulo_receber", lit(t.chave)},
            {"numero_titulo", lit(QStringLiteral("TR%1").arg(t.chave))},
            {"codigo_empresa", lit(t.empresa)},
            {"codigo_cliente", lit(t.cliente)},
            {"origem", lit(t.origem)},
            {"id_especie_cobranca", lit(t.especieCobranca)},
            {"sequencial_especie_titulo", lit(t.especieTitulo)},
            {"codigo_empenho", lit(t.empenho)},
            {"id_contrato", lit(t.contrato)},
            {"codigo_indice", lit(t.indice)},
            {"valor_fechamento_cambio", lit(t.cambio)},
            {"data_emissao", lit(t.emissao)},
            {"data_vencimento", lit(t.emissao.addDays(30))},
            {"data_baixa", lit(t.baixa)},
            {"valor", lit(t.valor)}});
}

void ErpFixture::recebimento(const Recebimento& r) const
{
    // Every receipt uses write-off kind 1, "LIQUIDACAO", of type "V", created on first use.
    ensure("zepra_fin.tipo_baixa",
           {{"codigo_tipo_baixa", lit(1)}, {"descricao", lit(QStringLiteral("LIQUIDACAO"))}, {"tipo", lit(QStringLiteral("V"))}});
    // The title receipt carries the bank movement and sets net equal to gross.
    insert("zepra_fin.recebimento_titulo",
           {{"id_recebimento_titulo", lit(r.chave)},
            {"sequencial_titulo_receber", lit(r.titulo)},
            {"sequencial_movimento_bancario", lit(r.movimento)},
            {"codigo_tipo_baixa", lit(1)},
            {"data", lit(r.data)},
            {"valor_bruto", lit(r.valor)},
            {"valor_liquido", lit(r.valor)}});
    // A matching invoice receipt, with the same key, title, date and gross value but no movement,
    // is written alongside.
    insert("zepra_fin.recebimento_fatura",
           {{"id_recebimento_fatura", lit(r.chave)},
            {"sequencial_titulo_receber", lit(r.titulo)},
            {"codigo_tipo_baixa", lit(1)},
            {"data", lit(r.data)},
            {"valor_bruto", lit(r.valor)}});
}

// ---------------------------------------------------------------- stock

void ErpFixture::almoxarifado(int codigo, int empresa, const QString& nome) const
{
    // The parameter named empresa hides the method, so the method is reached through this.
    this->empresa(empresa);
    insert("zepra_mat.almoxarifado",
           {{"codigo_almoxarifado", lit(codigo)}, {"nome", lit(nome)}, {"codigo_empresa", lit(empresa)}});
}

void ErpFixture::material(const Material& m) const
{
    // The family and group are ensured; the group is keyed by family and group together.
    ensure("zepra_mat.familia",
           {{"codigo_familia", lit(m.familia)}, {"nome", lit(QStringLiteral("FAMILIA %1").arg(m.familia))}});
    ensure("zepra_mat.grupo",
           {{"codigo_familia", lit(m.familia)},
            {"codigo_grupo", lit(m.grupo)},
            {"nome", lit(QStringLiteral("GRUPO %1.%2").arg(m.familia).arg(m.grupo))}});
    insert("zepra_mat.material",
           {{"codigo_material", lit(m.codigo)},
            {"descricao", lit(QStringLiteral("MATERIAL %1").arg(m.codigo))},
            {"codigo_familia", lit(m.familia)},
            {"codigo_grupo", lit(m.grupo)},
            {"tipo_material", lit(QStringLiteral("P"))},
            {"aplicacao_direta", lit(m.aplicacaoDireta)},
            {"unidade_estoque", lit(QStringLiteral("UN"))}});
    // Product keys are codigo * 10 + i, so material 7 with three products gets products 71, 72 and
    // 73. When produtos is zero or less, no product is written.
    for (int i = 1; i <= m.produtos; ++i) {
        const int sequencial = m.codigo * 10 + i;
        insert("zepra_ven.produto",
               {{"sequencial_produto", lit(sequencial)},
                {"codigo_produto", lit(QStringLiteral("P%1").arg(sequencial))},
                {"codigo_material", lit(m.codigo)},
                {"descricao", lit(QStringLiteral("PRODUTO %1").arg(sequencial))}});
    }
}

void ErpFixture::estoque(int almoxarifado, int material, const QString& quantidade, const QString& custoMedio,
                         const QDate& entrada) const
{
    // The stock movement id is almoxarifado * 100000 + material, so warehouse 2 with material 15
    // gives 200015. This allows one entry movement per warehouse and material pair.
    insert("zepra_mat.estoque", {{"codigo_almoxarifado", lit(almoxarifado)}, {"codigo_material", lit(material)}});
    insert("zepra_mat.movimento_estoque",
           {{"id_movimento_estoque", lit(almoxarifado * 100000 + material)},
            {"codigo_almoxarifado", lit(almoxarifado)},
            {"codigo_material", lit(material)},
            {"data", lit(entrada)},
            {"tipo", lit(QStringLiteral("E"))},
            {"quantidade", lit(quantidade)},
            {"origem", lit(QStringLiteral("IN"))}});
    // The cost belongs to the warehouse's company.
    m_db.exec(QStringLiteral("insert into zepra_mat.custo_medio_material (codigo_material, codigo_empresa, data, custo_medio) "
                             "select %1, al.codigo_empresa, %2, %3::numeric from zepra_mat.almoxarifado al "
                             "where al.codigo_almoxarifado = %4 on conflict do nothing")
                  .arg(lit(material), lit(day(3, 1)), lit(custoMedio), lit(almoxarifado)));
}

// ---------------------------------------------------------------- payables

void ErpFixture::tituloPagar(const TituloPagar& t) const
{
    // Same order as tituloReceber: company, then the optional supplier and index, then the title.
    empresa(t.empresa);
    if (t.fornecedor)
        fornecedor(*t.fornecedor);
    if (t.indice)
        ensure("zepra_fin.indice",
               {{"codigo_indice", lit(*t.indice)}, {"sigla", lit(QStringLiteral("I%1").arg(*t.indice))}, {"descricao", lit(QStringLiteral("INDICE"))}});
    // The number is "TP<chave>" and the due date is emission plus 30 days.
    insert("zepra_fin.titulo_pagar",
           {{"sequencial_titulo_pagar", lit(t.chave)},
            {"numero_titulo", lit(QStringLiteral("TP%1").arg(t.chave))},
            {"codigo_empresa", lit(t.empresa)},
            {"codigo_fornecedor", lit(t.fornecedor)},
            {"origem", lit(t.origem)},
            {"situacao_aprovacao", lit(t.situacaoAprovacao)},
            {"sequencial_nota_entrada", lit(t.notaEntrada)},
            {"id_contrato", lit(t.contrato)},
            {"codigo_indice", lit(t.indice)},
            {"valor_fechamento_cambio", lit(t.cambio)},
            {"data_emissao", lit(t.emissao)},
            {"data_vencimento", lit(t.emissao.addDays(30))},
            {"data_baixa", lit(t.baixa)},
            {"valor", lit(t.valor)}});
}

void ErpFixture::custo(int id, int titulo, int empenho, const QString& valor) const
{
    // Assigns part of a payable title's value to a commitment.
    insert("zepra_fin.custo_titulo_pagar",
           {{"id_custo_titulo_pagar", lit(id)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"codigo_empenho", lit(empenho)},
            {"valor", lit(valor)}});
}

void ErpFixture::pagamentoTitulo(int id, int titulo, const QDate& data, const QString& valor) const
{
    // Uses the same write-off kind 1 as receipts, created here if no receipt has created it yet.
    ensure("zepra_fin.tipo_baixa",
           {{"codigo_tipo_baixa", lit(1)}, {"descricao", lit(QStringLiteral("LIQUIDACAO"))}, {"tipo", lit(QStringLiteral("V"))}});
    // Gross and net are both set to the given amount.
    insert("zepra_fin.pagamento_titulo",
           {{"id_pagamento_titulo", lit(id)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"codigo_tipo_baixa", lit(1)},
            {"data", lit(data)},
            {"valor_bruto", lit(valor)},
            {"valor_liquido", lit(valor)}});
}

void ErpFixture::pagamentoFatura(int id, int titulo, const QDate& data, const QString& valor) const
{
    ensure("zepra_fin.tipo_baixa",
           {{"codigo_tipo_baixa", lit(1)}, {"descricao", lit(QStringLiteral("LIQUIDACAO"))}, {"tipo", lit(QStringLiteral("V"))}});
    // The invoice payment row has no net column and records only the gross amount.
    insert("zepra_fin.pagamento_fatura",
           {{"id_pagamento_fatura", lit(id)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"codigo_tipo_baixa", lit(1)},
            {"data", lit(data)},
            {"valor_bruto", lit(valor)}});
}

void ErpFixture::adiantamentoFornecedor(int id, int titulo, const QString& valor) const
{
    // Marks a payable title as a supplier advance of the given value.
    insert("zepra_fin.adiantamento_fornecedor",
           {{"id_adiantamento_fornecedor", lit(id)}, {"sequencial_titulo_pagar", lit(titulo)}, {"valor_adiantamento", lit(valor)}});
}

void ErpFixture::ressarcimento(int adiantamento, int tituloReceber) const
{
    // Ties a supplier advance to the receivable title that pays it back.
    insert("zepra_fin.adiantamento_resarcimento",
           {{"id_adiantamento_fornecedor", lit(adiantamento)}, {"sequencial_titulo_receber", lit(tituloReceber)}});
}

void ErpFixture::viagem(int adiantamento) const
{
    // The trip advance reuses the supplier advance's id as its own key.
    insert("zepra_ven.adiantamento_viagem",
           {{"id_adiantamento_viagem", lit(adiantamento)}, {"id_adiantamento_fornecedor", lit(adiantamento)}});
}

void ErpFixture::notaEntrada(const NotaEntrada& n) const
{
    // The client is optional. The situation is always "F", and the emission date falls back to the
    // entry date when none is given.
    empresa(n.empresa);
    if (n.cliente)
        cliente(*n.cliente);
    insert("zepra_mat.nota_entrada",
           {{"sequencial_nota_entrada", lit(n.chave)},
            {"nota_entrada", lit(n.chave)},
            {"codigo_empresa", lit(n.empresa)},
            {"codigo_cliente", lit(n.cliente)},
            {"situacao", lit(QStringLiteral("F"))},
            {"data_emissao", lit(n.emissao.value_or(n.entrada))},
            {"data_entrada", lit(n.entrada)},
            {"valor_total", lit(n.valorTotal)}});
}

void ErpFixture::vencimentoNota(int id, int notaEntrada, int titulo, const QString& valorPago) const
{
    // Links an incoming note to the payable title it falls due on, together with the amount paid.
    insert("zepra_mat.vencimentos_nota",
           {{"id_vencimento_nota", lit(id)},
            {"sequencial_nota_entrada", lit(notaEntrada)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"valor_pago", lit(valorPago)}});
}

void ErpFixture::pagamentoComAdiantamento(int id, int adiantamento, int titulo, const QDate& data, const QString& valor) const
{
    // The transaction row holds the date and shares its id with the payment row that points to it.
    insert("zepra_fin.transacao_titulo_pagar", {{"id_transacao_titulo_pagar", lit(id)}, {"data", lit(data)}});
    insert("zepra_fin.pagamento_tit_com_adiantamento",
           {{"id_pagamento_tit_com_adiantamento", lit(id)},
            {"sequencial_titulo_adiantamento", lit(adiantamento)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"id_transacao_titulo_pagar", lit(id)},
            {"valor_pago", lit(valor)}});
}

void ErpFixture::ocorrenciaAdiantamento(int empresa, int ocorrencia) const
{
    // Plain insert into parametros, so this can be called once per company.
    this->empresa(empresa);
    ensure("zepra_fin.ocorrencia_pagar",
           {{"id_ocorrencia_pagar", lit(ocorrencia)}, {"descricao", lit(QStringLiteral("OCORRENCIA %1").arg(ocorrencia))}});
    insert("zepra_fin.parametros", {{"codigo_empresa", lit(empresa)}, {"ocorrencia_adiantamento", lit(ocorrencia)}});
}

void ErpFixture::historicoOcorrencia(int id, int titulo, int ocorrencia, const std::optional<QString>& complemento) const
{
    // The occurrence is always dated day(3, 1). A missing complement is written as null.
    ensure("zepra_fin.ocorrencia_pagar",
           {{"id_ocorrencia_pagar", lit(ocorrencia)}, {"descricao", lit(QStringLiteral("OCORRENCIA %1").arg(ocorrencia))}});
    insert("zepra_fin.historico_ocorrencia",
           {{"id_historico_ocorrencia", lit(id)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"id_ocorrencia_pagar", lit(ocorrencia)},
            {"data", lit(day(3, 1))},
            {"complemento", lit(complemento)}});
}

void ErpFixture::cotacao(int indice, const QDate& data, const QString& valor) const
{
    // The index row is ensured, and then one rate is added for each date.
    ensure("zepra_fin.indice",
           {{"codigo_indice", lit(indice)}, {"sigla", lit(QStringLiteral("I%1").arg(indice))}, {"descricao", lit(QStringLiteral("INDICE"))}});
    insert("zepra_fin.cotacao_indice", {{"codigo_indice", lit(indice)}, {"data", lit(data)}, {"valor", lit(valor)}});
}

// ---------------------------------------------------------------- credits

void ErpFixture::credito(const Credito& c) const
{
    // The bank movement is only named here, not written, so it must already exist, as the test
    // helper credito arranges. Unset identification and return dates are written as null through
    // lit.
    insert("zepra_fin.credito_indefinido",
           {{"id_credito_indefinido", lit(c.chave)},
            {"sequencial_movimento_bancario", lit(c.movimento)},
            {"tipo", lit(c.tipo)},
            {"valor", lit(c.valor)},
            {"data_identificacao", lit(c.identificacao)},
            {"usuario_estorno", lit(c.usuarioEstorno)},
            {"data_devolucao", lit(c.devolucao)}});
}

void ErpFixture::creditoIdentificado(int id, int credito, int recebimento) const
{
    // Records which title receipt identified the undefined credit.
    insert("zepra_fin.credito_identificado",
           {{"id_credito_identificado", lit(id)}, {"id_credito_indefinido", lit(credito)}, {"id_recebimento_titulo", lit(recebimento)}});
}

void ErpFixture::devolucaoCredito(int id, int credito, int movimento) const
{
    // Records the debit movement that gave the credit back.
    insert("zepra_fin.credito_identificado_devolucao",
           {{"id_credito_identificado_devolucao", lit(id)},
            {"id_credito_indefinido", lit(credito)},
            {"sequencial_movimento_bancario", lit(movimento)}});
}

void ErpFixture::chequePre(int id, int movimento, const QDate& data, const QString& valor) const
{
    // A pre-dated cheque has its own date and net value but hangs off an existing bank movement.
    insert("zepra_fin.movimento_cheque_pre",
           {{"id_movimento_cheque_pre", lit(id)},
            {"sequencial_movimento_bancario", lit(movimento)},
            {"data", lit(data)},
            {"valor_liquido", lit(valor)}});
}

// ---------------------------------------------------------------- sales returns

void ErpFixture::boletim(int id, int notaEntrada, int cliente) const
{
    // The client is ensured first. The bulletin always has operation "P" and is dated day(3, 1).
    this->cliente(cliente);
    insert("zepra_ven.boletim_ocorrencia_dev",
           {{"id_boletim_ocorrencia_dev", lit(id)},
            {"sequencial_nota_entrada", lit(notaEntrada)},
            {"codigo_cliente", lit(cliente)},
            {"operacao", lit(QStringLiteral("P"))},
            {"data", lit(day(3, 1))}});
}

void ErpFixture::instrucao(int id, int boletim, const QString& tipoModificacao, const QDate& data,
                           const std::optional<QString>& complemento) const
{
    // The title the instruction is given on; written off long before the
    // base date so that it shows on no receivable line.
    const int titulo = 900000 + id;
    // The title key is 900000 + id, so instruction 4 sits on title 900004.
    tituloReceber({.chave = titulo, .emissao = day(1, 5), .baixa = day(1, 6)});
    // The collection instruction is keyed by codeOf(tipoModificacao), always modifies field "A",
    // and is kept with ensure so that instructions of the same kind share it.
    ensure("zepra_fin.instrucao_cobranca",
           {{"codigo_instrucao_cobranca", lit(codeOf(tipoModificacao))},
            {"descricao", lit(QStringLiteral("ABATIMENTO ") + tipoModificacao)},
            {"campo_modificacao", lit(QStringLiteral("A"))},
            {"tipo_modificacao", lit(tipoModificacao)}});
    insert("zepra_fin.instrucao_titulo",
           {{"id_instrucao_titulo", lit(id)},
            {"sequencial_titulo_receber", lit(titulo)},
            {"codigo_instrucao_cobranca", lit(codeOf(tipoModificacao))},
            {"id_boletim_ocorrencia_dev", lit(boletim)},
            {"data", lit(data)},
            {"complemento", lit(complemento)}});
}

void ErpFixture::compensacao(int id, int notaEntrada, int pagamentoFatura) const
{
    // One id serves as both transaction keys, tying the incoming note on this row to the invoice
    // payment on the next.
    insert("zepra_fin.transacao_receber_pagar",
           {{"id_transacao_receber_pagar", lit(id)}, {"id_transacao_pagamento", lit(id)}, {"sequencial_nota_entrada", lit(notaEntrada)}});
    insert("zepra_fin.transacao_pagar_efetuada",
           {{"id_transacao_pagar_efetuada", lit(id)}, {"id_transacao_pagamento", lit(id)}, {"id_pagamento_fatura", lit(pagamentoFatura)}});
}

} // namespace zepra::reports::balance_sheet::test
