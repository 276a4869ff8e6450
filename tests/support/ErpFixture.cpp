/*
 * Builds ERP rows for database tests by writing SQL insert statements through the test database.
 * Each builder turns its arguments or spec into pairs of column name and SQL literal made by the
 * lit overloads, and one of three writers (insert, ensure, upsert) joins those pairs into a single
 * statement and runs it. Before inserting its own row, a builder ensures the parent rows it refers
 * to, such as the company, family and group, bank or kind of movement. Builders that pick a key
 * through keyOf return it, so a test can pass it to the next builder.
 */
#include "ErpFixture.h"

#include "TestDatabase.h"

#include <QStringList>

namespace zepra::test {

namespace {

// SQL literals of fixture values. Quoted text reaches a numeric or date
// column through the column's own type, so amounts stay exact.
QString lit(const QString& text)
{
    // Each single quote is doubled so text containing quotes stays one literal, e.g. D'AGUA
    // becomes 'D''AGUA'.
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Integers go in unquoted.
QString lit(int value)
{
    return QString::number(value);
}

// Booleans are written as 1 or 0.
QString lit(bool value)
{
    return QString::number(value ? 1 : 0);
}

// An Amount is written as its decimal text, quoted, so the server parses the exact digits the test
// gave.
QString lit(const Amount& value)
{
    return lit(value.text);
}

// A valid date is written as a quoted ISO text (yyyy-mm-dd); a default-constructed, invalid QDate
// becomes SQL null, which lets optional dates in specs stay unset.
QString lit(const QDate& date)
{
    return date.isValid() ? lit(date.toString(Qt::ISODate)) : QStringLiteral("null");
}

// An empty optional becomes an unquoted null; a set one is written by the overload for its value
// type, so optional<int> gives a bare number and optional<QString> a quoted text.
template <class T>
QString lit(const std::optional<T>& value)
{
    return value ? lit(*value) : QStringLiteral("null");
}

// Kinds of movement, write-off types, contract types and the collection
// instructions of returns are keyed by the character code of the kind.
int codeOf(const QString& kind)
{
    // An empty kind gives 0; otherwise the code of its first character, e.g. "D" gives 68 and "C"
    // gives 67, so the same kind always maps to the same key.
    return kind.isEmpty() ? 0 : kind.at(0).unicode();
}

// Dates of documents that no statement tests against a period.
const QDate kOutsideAnyPeriod(2020, 6, 1);

// Lists either the names or the values of the pairs in the same order, so the two lists of one
// statement line up; e.g. {{"a", "1"}, {"b", "'x'"}} gives "a, b" with names and "1, 'x'" without.
QString joined(const std::vector<std::pair<const char*, QString>>& columns, bool names)
{
    QStringList parts;
    for (const auto& [name, value] : columns)
        parts << (names ? QString::fromLatin1(name) : value);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The LedgerAccounts mode is kept here and read only by ensureContaContabil.
ErpFixture::ErpFixture(const TestDatabase& db, LedgerAccounts accounts)
    : m_db(db)
    , m_ledgerAccounts(accounts)
{
}

// A plain insert with no on-conflict clause, unlike ensure and upsert; used for the rows a test
// means to add.
void ErpFixture::insert(const char* table, const Columns& columns)
{
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(QLatin1String(table), joined(columns, true), joined(columns, false)));
}

// On any conflict the existing row is kept unchanged, so values given by a later call, such as
// another description, are dropped. Builders use this for parent rows that several calls may
// share.
void ErpFixture::ensure(const char* table, const Columns& columns)
{
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3) on conflict do nothing")
                  .arg(QLatin1String(table), joined(columns, true), joined(columns, false)));
}

// Conflicts are detected on the `key` column only. Every other column is overwritten with the new
// value through `excluded`, e.g. key codigo_empresa with razao_social gives "razao_social =
// excluded.razao_social".
void ErpFixture::upsert(const char* table, const char* key, const Columns& columns)
{
    QStringList updates;
    for (const auto& [name, value] : columns) {
        if (qstrcmp(name, key) != 0)
            updates << QStringLiteral("%1 = excluded.%1").arg(QLatin1String(name));
    }
    m_db.exec(QStringLiteral("insert into %1 (%2) values (%3) on conflict (%4) do update set %5")
                  .arg(QLatin1String(table), joined(columns, true), joined(columns, false),
                       QLatin1String(key), updates.join(QStringLiteral(", "))));
}

// Companies, customers, suppliers, lists ---------------------------------------

void ErpFixture::empresa(int codigo, const QString& razaoSocial)
{
    // Without a name the company is only ensured, so an earlier name given to it survives; with a
    // name the row is upserted and the name replaced. This is why the many builders that call
    // empresa(codigo) never rename a company a test named.
    if (razaoSocial.isEmpty()) {
        ensure("zepra_fis.empresa", {{"codigo_empresa", lit(codigo)},
                                     {"razao_social", lit(QStringLiteral("EMPRESA %1").arg(codigo))}});
    } else {
        upsert("zepra_fis.empresa", "codigo_empresa",
               {{"codigo_empresa", lit(codigo)}, {"razao_social", lit(razaoSocial)}});
    }
}

// Ensured with a generated name, so repeated calls for the same customer add nothing.
void ErpFixture::cliente(int codigo)
{
    ensure("zepra_fin.cliente",
           {{"codigo_cliente", lit(codigo)}, {"razao_social", lit(QStringLiteral("CLIENTE %1").arg(codigo))}});
}

// Ensured the same way; notaSaida relies on it for supplier 1.
void ErpFixture::fornecedor(int codigo)
{
    ensure("zepra_mat.fornecedor",
           {{"codigo_fornecedor", lit(codigo)},
            {"razao_social", lit(QStringLiteral("FORNECEDOR %1").arg(codigo))}});
}

// A plain insert: the same chave and numero pair given twice is passed to the server as two
// inserts.
void ErpFixture::clausulaIn(int chave, int numero)
{
    insert("zepra.clausula_in", {{"chave", lit(chave)}, {"numero", lit(numero)}});
}

// Accounting catalogue ---------------------------------------------------------

void ErpFixture::grupoEmpenho(int codigo, const QString& tipo)
{
    // Ensured, so the first call fixes the group's tipo and a later call with another tipo leaves
    // it as it was.
    ensure("zepra_ger.grupo_empenho", {{"codigo_grupo_empenho", lit(codigo)},
                                       {"descricao", lit(QStringLiteral("GRUPO %1").arg(codigo))},
                                       {"tipo", lit(tipo)}});
}

// Upserted, so calling this after ensureContaContabil created the account replaces its description
// and group. The account number is the code itself, and an empty description is replaced by "CONTA
// <code>".
void ErpFixture::contaContabil(int conta, const QString& descricao, std::optional<int> grupoEmpenho)
{
    upsert("zepra_fis.conta_contabil", "codigo_conta_contabil",
           {{"codigo_conta_contabil", lit(conta)},
            {"conta", lit(conta)},
            {"descricao", lit(descricao.isEmpty() ? QStringLiteral("CONTA %1").arg(conta) : descricao)},
            {"codigo_grupo_empenho", lit(grupoEmpenho)}});
}

// Only the CreatedOnFirstUse mode creates accounts here; in the other mode the test must create
// each account it uses through contaContabil. The account takes the code passed in, which callers
// take from an empenho code.
void ErpFixture::ensureContaContabil(int conta)
{
    if (m_ledgerAccounts != LedgerAccounts::CreatedOnFirstUse)
        return;
    ensure("zepra_fis.conta_contabil", {{"codigo_conta_contabil", lit(conta)},
                                        {"conta", lit(conta)},
                                        {"descricao", lit(QStringLiteral("CONTA %1").arg(conta))}});
}

// A plain insert; the group and ledger account stay null when not given and are not ensured here.
void ErpFixture::empenho(int codigo, std::optional<int> grupoEmpenho, std::optional<int> contaContabil)
{
    insert("zepra_ger.empenho", {{"codigo_empenho", lit(codigo)},
                                 {"descricao", lit(QStringLiteral("EMPENHO %1").arg(codigo))},
                                 {"codigo_grupo_empenho", lit(grupoEmpenho)},
                                 {"codigo_conta_contabil", lit(contaContabil)}});
}

// A plain insert of the cost object's code and description.
void ErpFixture::objetoCusto(int codigo, const QString& descricao)
{
    insert("zepra_ger.objeto_custo", {{"codigo_objeto_custo", lit(codigo)}, {"descricao", lit(descricao)}});
}

// Banks ------------------------------------------------------------------------

int ErpFixture::contaCorrente(const ContaCorrenteSpec& spec)
{
    // The company is ensured first, since the account row names it.
    empresa(spec.empresa);
    // The bank code doubles as the agency's sequential, so each bank gets one agency, numbered
    // "0001".
    ensure("zepra_fin.banco", {{"codigo_banco", lit(spec.banco)}, {"nome", lit(spec.nomeBanco)}});
    ensure("zepra_fin.agencia", {{"sequencial_agencia", lit(spec.banco)},
                                 {"codigo_banco", lit(spec.banco)},
                                 {"numero_agencia", lit(QStringLiteral("0001"))}});
    // The account's key comes from keyOf(spec.chave) and also fills the default account number and
    // name.
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.conta_corrente",
           {{"sequencial_conta_corrente", lit(chave)},
            {"sequencial_agencia", lit(spec.banco)},
            {"codigo_empresa", lit(spec.empresa)},
            {"numero_conta", lit(spec.numero.value_or(QString::number(chave)))},
            {"digito", lit(spec.digito)},
            {"nome", lit(spec.nome.value_or(QStringLiteral("CONTA CORRENTE %1").arg(chave)))},
            {"ativa", lit(spec.ativa)},
            {"incide_fluxo", lit(spec.incideFluxo)}});
    // Returned so movements can be posted to this account.
    return chave;
}

// A plain insert of one day's debit and credit for the account.
void ErpFixture::saldoConta(int conta, const QDate& data, const Amount& debito, const Amount& credito)
{
    insert("zepra_fin.saldo_conta", {{"sequencial_conta_corrente", lit(conta)},
                                     {"data", lit(data)},
                                     {"valor_debito", lit(debito)},
                                     {"valor_credito", lit(credito)}});
}

// Ensured, so a history code that already exists keeps its first empenho and transfer flag.
void ErpFixture::historico(int codigo, std::optional<int> empenho, int transferencia)
{
    ensure("zepra_fin.historico_bancario",
           {{"codigo_historico_bancario", lit(codigo)},
            {"descricao", lit(QStringLiteral("HISTORICO %1").arg(codigo))},
            {"codigo_empenho", lit(empenho)},
            {"transferencia", lit(transferencia)}});
}

// The kind of movement is keyed by the character code of spec.tipo, e.g. "D" gives 68, and is
// ensured, so debits and credits share two kind rows.
int ErpFixture::movimento(const MovimentoSpec& spec)
{
    ensure("zepra_fin.especie_movimento", {{"codigo_especie_movimento", lit(codeOf(spec.tipo))},
                                           {"descricao", lit(QStringLiteral("ESPECIE ") + spec.tipo)},
                                           {"tipo", lit(spec.tipo)}});
    // Ledger accounts are ensured for both the movement's empenho and the history's empenho, using
    // the same codes.
    if (spec.empenho)
        ensureContaContabil(*spec.empenho);
    if (spec.empenhoHistorico)
        ensureContaContabil(*spec.empenhoHistorico);
    int historico = 0;
    // A given history code is only ensured with the defaults of historico(), so
    // spec.empenhoHistorico and spec.transferencia are not written for it.
    if (spec.historico) {
        historico = *spec.historico;
        this->historico(historico);
    } else {
        // Without a history code a new history row is inserted, carrying this movement's
        // empenhoHistorico and transferencia.
        historico = keyOf(0);
        insert("zepra_fin.historico_bancario",
               {{"codigo_historico_bancario", lit(historico)},
                {"descricao", lit(QStringLiteral("HISTORICO %1").arg(historico))},
                {"codigo_empenho", lit(spec.empenhoHistorico)},
                {"transferencia", lit(spec.transferencia)}});
    }
    // The movement's key comes from keyOf(spec.chave); the kind code written here matches the kind
    // ensured above.
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.movimento_bancario", {{"sequencial_movimento_bancario", lit(chave)},
                                            {"sequencial_conta_corrente", lit(spec.contaCorrente)},
                                            {"codigo_especie_movimento", lit(codeOf(spec.tipo))},
                                            {"codigo_historico", lit(historico)},
                                            {"codigo_empenho", lit(spec.empenho)},
                                            {"codigo_objeto_custo", lit(spec.objetoCusto)},
                                            {"data", lit(spec.data)},
                                            {"valor", lit(spec.valor)},
                                            {"complemento", lit(spec.complemento)},
                                            {"origem", lit(spec.origem)}});
    // Returned so cheques, settlements and credits can refer to this movement.
    return chave;
}

// A plain insert linking the post-dated cheque to its bank movement.
void ErpFixture::chequePre(int id, int movimento, const QDate& data, const Amount& valor)
{
    insert("zepra_fin.movimento_cheque_pre", {{"id_movimento_cheque_pre", lit(id)},
                                              {"sequencial_movimento_bancario", lit(movimento)},
                                              {"data", lit(data)},
                                              {"valor_liquido", lit(valor)}});
}

// Stock ------------------------------------------------------------------------

void ErpFixture::almoxarifado(int codigo, int empresa, const QString& nome)
{
    // The company is ensured before the warehouse row that names it.
    this->empresa(empresa);
    // An empty name becomes "ALMOXARIFADO <code>".
    insert("zepra_mat.almoxarifado",
           {{"codigo_almoxarifado", lit(codigo)},
            {"nome", lit(nome.isEmpty() ? QStringLiteral("ALMOXARIFADO %1").arg(codigo) : nome)},
            {"codigo_empresa", lit(empresa)}});
}

// Ensured with a generated name, so a family is created once however many groups use it.
void ErpFixture::ensureFamilia(int familia)
{
    ensure("zepra_mat.familia",
           {{"codigo_familia", lit(familia)}, {"nome", lit(QStringLiteral("FAMILIA %1").arg(familia))}});
}

// Ensures the family, then the group with the name "GRUPO <family>.<group>"; a group that is
// already there keeps its name.
void ErpFixture::ensureGrupo(int familia, int grupo)
{
    ensureFamilia(familia);
    ensure("zepra_mat.grupo", {{"codigo_familia", lit(familia)},
                               {"codigo_grupo", lit(grupo)},
                               {"nome", lit(QStringLiteral("GRUPO %1.%2").arg(familia).arg(grupo))}});
}

// Inserts the group with the given name. Since material() only ensures its group, a name given
// here sticks only when grupo runs before the first material of that group.
void ErpFixture::grupo(int familia, int grupo, const QString& nome)
{
    ensureFamilia(familia);
    insert("zepra_mat.grupo",
           {{"codigo_familia", lit(familia)}, {"codigo_grupo", lit(grupo)}, {"nome", lit(nome)}});
}

// The family and group are ensured first, since the material row names them.
int ErpFixture::material(const MaterialSpec& spec)
{
    ensureGrupo(spec.familia, spec.grupo);
    // The material's key comes from keyOf(spec.chave) and also fills its description.
    const int chave = keyOf(spec.chave);
    insert("zepra_mat.material", {{"codigo_material", lit(chave)},
                                  {"descricao", lit(QStringLiteral("MATERIAL %1").arg(chave))},
                                  {"codigo_familia", lit(spec.familia)},
                                  {"codigo_grupo", lit(spec.grupo)},
                                  {"tipo_material", lit(spec.tipo)},
                                  {"aplicacao_direta", lit(spec.aplicacaoDireta)},
                                  {"unidade_estoque", lit(spec.unidadeEstoque)}});
    // Each of spec.produtos products gets sequential key*10 + i and code "P" plus that number,
    // e.g. material 7 with two products gives 71 and 72, codes P71 and P72.
    for (int i = 1; i <= spec.produtos; ++i) {
        const int sequencial = chave * 10 + i;
        insert("zepra_ven.produto", {{"sequencial_produto", lit(sequencial)},
                                     {"codigo_produto", lit(QStringLiteral("P%1").arg(sequencial))},
                                     {"codigo_material", lit(chave)},
                                     {"descricao", lit(QStringLiteral("PRODUTO %1").arg(sequencial))}});
    }
    return chave;
}

// Adds one more product to an existing material, keyed by keyOf(0) rather than by the material's
// key.
void ErpFixture::produto(int material)
{
    const int chave = keyOf(0);
    insert("zepra_ven.produto", {{"sequencial_produto", lit(chave)},
                                 {"codigo_produto", lit(QStringLiteral("P%1").arg(chave))},
                                 {"codigo_material", lit(material)},
                                 {"descricao", lit(QStringLiteral("PRODUTO %1").arg(chave))}});
}

// A plain insert of the factor that converts the material's unit `unidade`.
void ErpFixture::conversao(int material, const QString& unidade, const Amount& fator)
{
    insert("zepra_mat.conversao_unidade",
           {{"codigo_material", lit(material)}, {"unidade", lit(unidade)}, {"fator", lit(fator)}});
}

// The stock row for the warehouse and material is ensured first, so repeated entries reuse it;
// each entry then becomes one movement of type "E".
void ErpFixture::entradaEstoque(int almoxarifado, int material, const QDate& data,
                                const Amount& quantidade, int chave, const QString& origem)
{
    ensure("zepra_mat.estoque",
           {{"codigo_almoxarifado", lit(almoxarifado)}, {"codigo_material", lit(material)}});
    insert("zepra_mat.movimento_estoque", {{"id_movimento_estoque", lit(keyOf(chave))},
                                           {"codigo_almoxarifado", lit(almoxarifado)},
                                           {"codigo_material", lit(material)},
                                           {"data", lit(data)},
                                           {"tipo", lit(QStringLiteral("E"))},
                                           {"quantidade", lit(quantidade)},
                                           {"origem", lit(origem)}});
}

// The company is ensured first; the cost row itself is a plain insert for the given date.
void ErpFixture::custoMedio(int material, int empresa, const QDate& data, const Amount& custo)
{
    this->empresa(empresa);
    insert("zepra_mat.custo_medio_material", {{"codigo_material", lit(material)},
                                              {"codigo_empresa", lit(empresa)},
                                              {"data", lit(data)},
                                              {"custo_medio", lit(custo)}});
}

// The entry's key is built from the warehouse and material, e.g. warehouse 4 and material 12 give
// 400012, so the same pair given twice yields the same key, and its origin is "IN".
void ErpFixture::estoque(int almoxarifado, int material, const Amount& quantidade,
                         const Amount& custoMedio, const QDate& entrada)
{
    entradaEstoque(almoxarifado, material, entrada, quantidade, almoxarifado * 100000 + material,
                   QStringLiteral("IN"));
    // The cost is written for the warehouse's own company, found by the select, so the warehouse
    // must already exist or no cost row is added. The quoted amount is cast to numeric, and a cost
    // row already present is kept through on conflict do nothing.
    m_db.exec(QStringLiteral("insert into zepra_mat.custo_medio_material "
                             "(codigo_material, codigo_empresa, data, custo_medio) "
                             "select %1, al.codigo_empresa, %2, %3::numeric from zepra_mat.almoxarifado al "
                             "where al.codigo_almoxarifado = %4 on conflict do nothing")
                  .arg(lit(material), lit(QDate(2026, 3, 1)), lit(custoMedio), lit(almoxarifado)));
}

// Purchases --------------------------------------------------------------------

int ErpFixture::notaEntrada(const NotaEntradaSpec& spec)
{
    // The company, and the supplier and customer when given, are ensured before the note that
    // names them.
    empresa(spec.empresa);
    if (spec.fornecedor)
        fornecedor(*spec.fornecedor);
    if (spec.cliente)
        cliente(*spec.cliente);
    // Every categorised note shares category 1, "COMPRA".
    if (spec.comCategoria) {
        ensure("zepra_mat.categoria_nota_entrada",
               {{"sequencial_categoria_entrada", lit(1)}, {"descricao", lit(QStringLiteral("COMPRA"))}});
    }
    // The key serves as both the sequential and the note number.
    const int chave = keyOf(spec.chave);
    insert("zepra_mat.nota_entrada",
           {{"sequencial_nota_entrada", lit(chave)},
            {"nota_entrada", lit(chave)},
            {"codigo_empresa", lit(spec.empresa)},
            {"codigo_fornecedor", lit(spec.fornecedor)},
            {"codigo_cliente", lit(spec.cliente)},
            {"sequencial_categoria_entrada", spec.comCategoria ? lit(1) : QStringLiteral("null")},
            {"situacao", lit(spec.situacao)},
            {"data_emissao", lit(spec.emissao.value_or(spec.entrada))},
            {"data_entrada", lit(spec.entrada)},
            {"valor_total", lit(spec.valorTotal)}});
    // The emission date defaults to the entry date when spec.emissao is unset.
    return chave;
}

// Each item gets its own key from keyOf(0); the amounts are written as the spec gives them.
void ErpFixture::itemEntrada(int nota, int material, const ItemEntradaSpec& spec)
{
    insert("zepra_mat.item_entrada", {{"sequencial_item_entrada", lit(keyOf(0))},
                                      {"sequencial_nota_entrada", lit(nota)},
                                      {"codigo_material", lit(material)},
                                      {"quantidade", lit(spec.quantidade)},
                                      {"unidade_entrada", lit(spec.unidade)},
                                      {"valor_mercadoria", lit(spec.mercadoria)},
                                      {"valor_ipi", lit(spec.ipi)},
                                      {"valor_icms_st", lit(spec.icmsSt)},
                                      {"valor_frete", lit(spec.frete)},
                                      {"despesas_acessorias", lit(spec.despesas)},
                                      {"desconto_nota", lit(spec.desconto)}});
}

// Payables and advances --------------------------------------------------------

void ErpFixture::ensureIndice(int indice)
{
    // Ensured with sigla "I<code>", so payables, receivables and quotes may name the same index.
    ensure("zepra_fin.indice", {{"codigo_indice", lit(indice)},
                                {"sigla", lit(QStringLiteral("I%1").arg(indice))},
                                {"descricao", lit(QStringLiteral("INDICE"))}});
}

// The write-off type is keyed by the character code of `tipo`, and the code is returned for the
// settlement rows.
int ErpFixture::ensureTipoBaixa(const QString& tipo)
{
    const int codigo = codeOf(tipo);
    ensure("zepra_fin.tipo_baixa", {{"codigo_tipo_baixa", lit(codigo)},
                                    {"descricao", lit(QStringLiteral("BAIXA ") + tipo)},
                                    {"tipo", lit(tipo)}});
    return codigo;
}

// The company, the supplier and the index are ensured before the title row.
int ErpFixture::tituloPagar(const TituloPagarSpec& spec)
{
    empresa(spec.empresa);
    if (spec.fornecedor)
        fornecedor(*spec.fornecedor);
    if (spec.indice)
        ensureIndice(*spec.indice);
    // The key also forms the title number, "TP<key>".
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.titulo_pagar",
           {{"sequencial_titulo_pagar", lit(chave)},
            {"numero_titulo", lit(QStringLiteral("TP%1").arg(chave))},
            {"codigo_empresa", lit(spec.empresa)},
            {"codigo_fornecedor", lit(spec.fornecedor)},
            {"origem", lit(spec.origem)},
            {"situacao_aprovacao", lit(spec.situacaoAprovacao)},
            {"sequencial_nota_entrada", lit(spec.notaEntrada)},
            {"id_contrato", lit(spec.contrato)},
            {"codigo_indice", lit(spec.indice)},
            {"valor_fechamento_cambio", lit(spec.cambio)},
            {"data_emissao", lit(spec.emissao)},
            {"data_vencimento", lit(spec.vencimento.value_or(spec.emissao.addDays(30)))},
            {"data_baixa", lit(spec.baixa)},
            {"valor", lit(spec.valor)}});
    // The due date defaults to thirty days after emission when spec.vencimento is unset.
    return chave;
}

// Under CreatedOnFirstUse, the ledger account with the empenho's code is ensured before the cost
// line.
int ErpFixture::custoTitulo(const CustoTituloSpec& spec)
{
    ensureContaContabil(spec.empenho);
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.custo_titulo_pagar", {{"id_custo_titulo_pagar", lit(chave)},
                                            {"sequencial_titulo_pagar", lit(spec.titulo)},
                                            {"codigo_empenho", lit(spec.empenho)},
                                            {"codigo_objeto_custo", lit(spec.objetoCusto)},
                                            {"valor", lit(spec.valor)}});
    // Returned so tests can refer to the cost line.
    return chave;
}

// Shared by payments and receipts of titles: `table`, `key` and `titulo` name the table, its key
// column and the column of the title it settles. The write-off type is ensured first, from
// spec.tipoBaixa.
int ErpFixture::liquidacao(const char* table, const char* key, const char* titulo,
                           const LiquidacaoSpec& spec)
{
    const int tipo = ensureTipoBaixa(spec.tipoBaixa);
    const int chave = keyOf(spec.chave);
    // Both valor_bruto and valor_liquido take spec.valorLiquido; discounts and additions are
    // written as given.
    insert(table, {{key, lit(chave)},
                   {titulo, lit(spec.titulo)},
                   {"sequencial_movimento_bancario", lit(spec.movimento)},
                   {"codigo_tipo_baixa", lit(tipo)},
                   {"data", lit(spec.data)},
                   {"valor_bruto", lit(spec.valorLiquido)},
                   {"valor_liquido", lit(spec.valorLiquido)},
                   {"desconto1", lit(spec.desconto1)},
                   {"desconto2", lit(spec.desconto2)},
                   {"acrescimo1", lit(spec.acrescimo1)},
                   {"acrescimo2", lit(spec.acrescimo2)}});
    return chave;
}

// Shared by invoice payments and receipts in the same way as liquidacao; only the gross amount is
// written.
int ErpFixture::fatura(const char* table, const char* key, const char* titulo, const FaturaSpec& spec)
{
    const int tipo = ensureTipoBaixa(spec.tipoBaixa);
    const int chave = keyOf(spec.chave);
    insert(table, {{key, lit(chave)},
                   {titulo, lit(spec.titulo)},
                   {"codigo_tipo_baixa", lit(tipo)},
                   {"data", lit(spec.data)},
                   {"valor_bruto", lit(spec.valorBruto)}});
    return chave;
}

// Settles a payable title through liquidacao.
int ErpFixture::pagamentoTitulo(const LiquidacaoSpec& spec)
{
    return liquidacao("zepra_fin.pagamento_titulo", "id_pagamento_titulo", "sequencial_titulo_pagar", spec);
}

// Records an invoice payment of a payable title through fatura.
int ErpFixture::pagamentoFatura(const FaturaSpec& spec)
{
    return fatura("zepra_fin.pagamento_fatura", "id_pagamento_fatura", "sequencial_titulo_pagar", spec);
}

// Builds the chain of rows a return deduction needs: an outgoing note without an invoice, a return
// of that note, then the link to the invoice payment.
void ErpFixture::abatimentoDevolucao(int pagamentoFatura)
{
    // The return's own outgoing note is cancelled and old, so that it adds no
    // purchase return of its own.
    const int nota = notaSaida({.situacao = QStringLiteral("C"), .emissao = kOutsideAnyPeriod,
                                .valorTotal = "1", .comNotaFiscal = false});
    // The return's key comes from notaDevolucao and is linked below.
    const int devolucao = notaDevolucao(nota);
    // The deduction row gets a key from keyOf(0) and points at both the return and the given
    // invoice payment.
    insert("zepra_mat.nota_devolucao_abatimento",
           {{"id_nota_devolucao_abatimento", lit(keyOf(0))},
            {"id_nota_devolucao", lit(devolucao)},
            {"id_pagamento_fatura", lit(pagamentoFatura)}});
}

// The key comes from keyOf(chave) and is returned so refunds, travel and payments can name the
// advance.
int ErpFixture::adiantamentoFornecedor(int titulo, const Amount& valor, int chave)
{
    const int key = keyOf(chave);
    insert("zepra_fin.adiantamento_fornecedor", {{"id_adiantamento_fornecedor", lit(key)},
                                                 {"sequencial_titulo_pagar", lit(titulo)},
                                                 {"valor_adiantamento", lit(valor)}});
    return key;
}

// A plain insert linking the advance to the receivable title that refunds it.
void ErpFixture::ressarcimento(int adiantamento, int tituloReceber)
{
    insert("zepra_fin.adiantamento_resarcimento", {{"id_adiantamento_fornecedor", lit(adiantamento)},
                                                   {"sequencial_titulo_receber", lit(tituloReceber)}});
}

// The travel row reuses the advance's id as its own key.
void ErpFixture::viagem(int adiantamento)
{
    insert("zepra_ven.adiantamento_viagem",
           {{"id_adiantamento_viagem", lit(adiantamento)}, {"id_adiantamento_fornecedor", lit(adiantamento)}});
}

// The key comes from keyOf(chave) and is returned for the note's instalment.
int ErpFixture::vencimentoNota(int notaEntrada, int titulo, const Amount& valorPago, int chave)
{
    const int key = keyOf(chave);
    insert("zepra_mat.vencimentos_nota", {{"id_vencimento_nota", lit(key)},
                                          {"sequencial_nota_entrada", lit(notaEntrada)},
                                          {"sequencial_titulo_pagar", lit(titulo)},
                                          {"valor_pago", lit(valorPago)}});
    return key;
}

// One id keys both rows; the transaction row is written first so the payment's
// id_transacao_titulo_pagar names a transaction already present.
void ErpFixture::pagamentoComAdiantamento(int id, int adiantamento, int titulo, const QDate& data,
                                          const Amount& valor)
{
    insert("zepra_fin.transacao_titulo_pagar", {{"id_transacao_titulo_pagar", lit(id)}, {"data", lit(data)}});
    insert("zepra_fin.pagamento_tit_com_adiantamento",
           {{"id_pagamento_tit_com_adiantamento", lit(id)},
            {"sequencial_titulo_adiantamento", lit(adiantamento)},
            {"sequencial_titulo_pagar", lit(titulo)},
            {"id_transacao_titulo_pagar", lit(id)},
            {"valor_pago", lit(valor)}});
}

// The company and the occurrence are ensured before the company's parameter row, which is a plain
// insert.
void ErpFixture::ocorrenciaAdiantamento(int empresa, int ocorrencia)
{
    this->empresa(empresa);
    ensure("zepra_fin.ocorrencia_pagar",
           {{"id_ocorrencia_pagar", lit(ocorrencia)},
            {"descricao", lit(QStringLiteral("OCORRENCIA %1").arg(ocorrencia))}});
    insert("zepra_fin.parametros",
           {{"codigo_empresa", lit(empresa)}, {"ocorrencia_adiantamento", lit(ocorrencia)}});
}

// The occurrence is ensured with its flags, so the first call for an occurrence fixes
// atualiza_titulo, campo and tipo, and later calls with other flags leave them unchanged.
int ErpFixture::historicoOcorrencia(const HistoricoOcorrenciaSpec& spec)
{
    ensure("zepra_fin.ocorrencia_pagar",
           {{"id_ocorrencia_pagar", lit(spec.ocorrencia)},
            {"descricao", lit(QStringLiteral("OCORRENCIA %1").arg(spec.ocorrencia))},
            {"atualiza_titulo", lit(spec.atualizaTitulo)},
            {"campo_modificacao", lit(spec.campo)},
            {"tipo_modificacao", lit(spec.tipo)}});
    // The history row's key comes from keyOf(spec.chave) and is returned.
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.historico_ocorrencia", {{"id_historico_ocorrencia", lit(chave)},
                                              {"sequencial_titulo_pagar", lit(spec.titulo)},
                                              {"id_ocorrencia_pagar", lit(spec.ocorrencia)},
                                              {"data", lit(spec.data)},
                                              {"complemento", lit(spec.complemento)}});
    return chave;
}

// The index is ensured before its quote for the date.
void ErpFixture::cotacao(int indice, const QDate& data, const Amount& valor)
{
    ensureIndice(indice);
    insert("zepra_fin.cotacao_indice",
           {{"codigo_indice", lit(indice)}, {"data", lit(data)}, {"valor", lit(valor)}});
}

// Receivables and sales --------------------------------------------------------

void ErpFixture::especieCobranca(int id, const QString& descricao)
{
    // Upserted, so the given description replaces the generated "ESPECIE <id>" that tituloReceber
    // may have ensured, and a later tituloReceber keeps it; either order ends with this
    // description.
    upsert("zepra_fin.especie_cobranca", "id_especie_cobranca",
           {{"id_especie_cobranca", lit(id)}, {"descricao", lit(descricao)}});
}

// Contracts always belong to company 1 and get a fixed date; the contract type is keyed by the
// character code of `tipo`.
void ErpFixture::contrato(int id, const QString& tipo)
{
    empresa(1);
    ensure("zepra_fin.tipo_contrato", {{"id_tipo_contrato", lit(codeOf(tipo))},
                                       {"descricao", lit(QStringLiteral("TIPO ") + tipo)},
                                       {"tipo", lit(tipo)}});
    insert("zepra_fin.contrato", {{"id_contrato", lit(id)},
                                  {"id_tipo_contrato", lit(codeOf(tipo))},
                                  {"codigo_empresa", lit(1)},
                                  {"descricao", lit(QStringLiteral("CONTRATO %1").arg(id))},
                                  {"data", lit(QDate(2026, 1, 2))}});
}

// The company, customer, collection kind, title kind, ledger account and index are each ensured,
// when given, before the title row.
int ErpFixture::tituloReceber(const TituloReceberSpec& spec)
{
    empresa(spec.empresa);
    if (spec.cliente)
        cliente(*spec.cliente);
    if (spec.especieCobranca) {
        ensure("zepra_fin.especie_cobranca",
               {{"id_especie_cobranca", lit(*spec.especieCobranca)},
                {"descricao", lit(QStringLiteral("ESPECIE %1").arg(*spec.especieCobranca))}});
    }
    if (spec.especieTitulo) {
        ensure("zepra_fin.especie_titulo", {{"sequencial_especie_titulo", lit(*spec.especieTitulo)},
                                            {"descricao", lit(QStringLiteral("DUPLICATA"))}});
    }
    if (spec.empenho)
        ensureContaContabil(*spec.empenho);
    if (spec.indice)
        ensureIndice(*spec.indice);
    // The key also forms the title number, "TR<key>".
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.titulo_receber",
           {{"sequencial_titulo_receber", lit(chave)},
            {"numero_titulo", lit(QStringLiteral("TR%1").arg(chave))},
            {"codigo_empresa", lit(spec.empresa)},
            {"codigo_cliente", lit(spec.cliente)},
            {"origem", lit(spec.origem)},
            {"id_especie_cobranca", lit(spec.especieCobranca)},
            {"sequencial_especie_titulo", lit(spec.especieTitulo)},
            {"codigo_empenho", lit(spec.empenho)},
            {"id_contrato", lit(spec.contrato)},
            {"codigo_indice", lit(spec.indice)},
            {"valor_fechamento_cambio", lit(spec.cambio)},
            {"data_emissao", lit(spec.emissao)},
            {"data_vencimento", lit(spec.vencimento.value_or(spec.emissao.addDays(30)))},
            {"data_baixa", lit(spec.baixa)},
            {"valor", lit(spec.valor)}});
    // The due date defaults to thirty days after emission when spec.vencimento is unset.
    return chave;
}

// The company is ensured first and one key serves the note and, when comNotaFiscal is set, its
// invoice.
int ErpFixture::notaSaida(const NotaSaidaSpec& spec)
{
    empresa(spec.empresa);
    const int chave = keyOf(spec.chave);
    // The access key is the note key left-padded with zeros to 44 digits, e.g. key 5 gives 43
    // zeros followed by 5.
    if (spec.comNotaFiscal) {
        insert("zepra_nfe.nota_fiscal",
               {{"id_nota_fiscal", lit(chave)},
                {"chave_acesso", lit(QStringLiteral("%1").arg(chave, 44, 10, QLatin1Char('0')))},
                {"codigo_empresa", lit(spec.empresa)},
                {"data_emissao", lit(spec.emissao)}});
    }
    // Every outgoing note names supplier 1, which is ensured here.
    fornecedor(1);
    insert("zepra_mat.nota_saida",
           {{"sequencial_nota_saida", lit(chave)},
            {"nota_saida", lit(chave)},
            {"codigo_empresa", lit(spec.empresa)},
            {"codigo_fornecedor", lit(1)},
            {"id_nota_fiscal", spec.comNotaFiscal ? lit(chave) : QStringLiteral("null")},
            {"situacao", lit(spec.situacao)},
            {"data_emissao", lit(spec.emissao)},
            {"valor_total", lit(spec.valorTotal)}});
    // Without an invoice, id_nota_fiscal is null and itemNota cannot be used for the note.
    return chave;
}

// Only a note built with comNotaFiscal has the invoice this item names.
void ErpFixture::itemNota(int notaSaida, int material, const Amount& quantidade, const Amount& volumes,
                          const Amount& total)
{
    // notaSaida() gives the note's invoice the note's own key.
    insert("zepra_nfe.item_nota", {{"id_item_nota", lit(keyOf(0))},
                                   {"id_nota_fiscal", lit(notaSaida)},
                                   {"codigo_material", lit(material)},
                                   {"quantidade", lit(quantidade)},
                                   {"quantidade_volumes", lit(volumes)},
                                   {"total_item", lit(total)}});
}

// A plain insert linking the receivable title to the outgoing note.
void ErpFixture::vincular(int tituloReceber, int notaSaida)
{
    insert("zepra_fin.relacionamento_titulo_receber",
           {{"sequencial_titulo_receber", lit(tituloReceber)}, {"sequencial_nota_saida", lit(notaSaida)}});
}

// The key comes from keyOf(chave) and is returned for deductions.
int ErpFixture::notaDevolucao(int notaSaida, int chave)
{
    const int key = keyOf(chave);
    insert("zepra_mat.nota_devolucao",
           {{"id_nota_devolucao", lit(key)}, {"sequencial_nota_saida", lit(notaSaida)}});
    return key;
}

// Records an invoice receipt of a receivable title through fatura.
int ErpFixture::recebimentoFatura(const FaturaSpec& spec)
{
    return fatura("zepra_fin.recebimento_fatura", "id_recebimento_fatura", "sequencial_titulo_receber",
                  spec);
}

// Settles a receivable title through liquidacao.
int ErpFixture::recebimentoTitulo(const LiquidacaoSpec& spec)
{
    return liquidacao("zepra_fin.recebimento_titulo", "id_recebimento_titulo", "sequencial_titulo_receber",
                      spec);
}

// Writes a title receipt and an invoice receipt for the same title, date and amount; the invoice
// receipt reuses the title receipt's key.
int ErpFixture::recebimento(const RecebimentoSpec& spec)
{
    const int chave = recebimentoTitulo({.chave = spec.chave, .titulo = spec.titulo,
                                         .movimento = spec.movimento, .data = spec.data,
                                         .valorLiquido = spec.valor});
    recebimentoFatura({.chave = chave, .titulo = spec.titulo, .data = spec.data,
                       .valorBruto = spec.valor});
    return chave;
}

// The collection instruction is ensured with its campo and tipo, so the first call for a code
// fixes them.
int ErpFixture::instrucao(const InstrucaoSpec& spec)
{
    ensure("zepra_fin.instrucao_cobranca",
           {{"codigo_instrucao_cobranca", lit(spec.codigo)},
            {"descricao", lit(QStringLiteral("INSTRUCAO %1").arg(spec.codigo))},
            {"campo_modificacao", lit(spec.campo)},
            {"tipo_modificacao", lit(spec.tipo)}});
    // The key comes from keyOf(spec.chave) and is returned.
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.instrucao_titulo", {{"id_instrucao_titulo", lit(chave)},
                                          {"sequencial_titulo_receber", lit(spec.titulo)},
                                          {"codigo_instrucao_cobranca", lit(spec.codigo)},
                                          {"id_boletim_ocorrencia_dev", lit(spec.boletim)},
                                          {"data", lit(spec.data)},
                                          {"complemento", lit(spec.complemento)}});
    return chave;
}

// Undefined credits ------------------------------------------------------------

int ErpFixture::creditoIndefinido(const CreditoIndefinidoSpec& spec)
{
    // The key comes from keyOf(spec.chave); identification, reversal and return fields stay null
    // when unset.
    const int chave = keyOf(spec.chave);
    insert("zepra_fin.credito_indefinido", {{"id_credito_indefinido", lit(chave)},
                                            {"sequencial_movimento_bancario", lit(spec.movimento)},
                                            {"tipo", lit(spec.tipo)},
                                            {"valor", lit(spec.valor)},
                                            {"data_identificacao", lit(spec.identificacao)},
                                            {"usuario_estorno", lit(spec.usuarioEstorno)},
                                            {"data_devolucao", lit(spec.devolucao)}});
    return chave;
}

// Links an undefined credit to the title receipt that identified it; the key is returned.
int ErpFixture::creditoIdentificado(int credito, int recebimento, int chave)
{
    const int key = keyOf(chave);
    insert("zepra_fin.credito_identificado", {{"id_credito_identificado", lit(key)},
                                              {"id_credito_indefinido", lit(credito)},
                                              {"id_recebimento_titulo", lit(recebimento)}});
    return key;
}

// A plain insert under the given id, tying the credit to the bank movement that returned it.
void ErpFixture::devolucaoCredito(int id, int credito, int movimento)
{
    insert("zepra_fin.credito_identificado_devolucao",
           {{"id_credito_identificado_devolucao", lit(id)},
            {"id_credito_indefinido", lit(credito)},
            {"sequencial_movimento_bancario", lit(movimento)}});
}

// Sales returns ----------------------------------------------------------------

int ErpFixture::boletimDevolucao(int notaEntrada, int cliente, int chave, const QDate& data)
{
    // The customer is ensured before the report row; every report is written with operacao "P".
    this->cliente(cliente);
    const int key = keyOf(chave);
    insert("zepra_ven.boletim_ocorrencia_dev", {{"id_boletim_ocorrencia_dev", lit(key)},
                                                {"sequencial_nota_entrada", lit(notaEntrada)},
                                                {"codigo_cliente", lit(cliente)},
                                                {"operacao", lit(QStringLiteral("P"))},
                                                {"data", lit(data)}});
    // Returned so instructions can refer to the report.
    return key;
}

// One id keys both transaction rows and fills their id_transacao_pagamento, which ties the note's
// offset to the invoice payment.
void ErpFixture::compensacao(int id, int notaEntrada, int pagamentoFatura)
{
    insert("zepra_fin.transacao_receber_pagar", {{"id_transacao_receber_pagar", lit(id)},
                                                 {"id_transacao_pagamento", lit(id)},
                                                 {"sequencial_nota_entrada", lit(notaEntrada)}});
    insert("zepra_fin.transacao_pagar_efetuada", {{"id_transacao_pagar_efetuada", lit(id)},
                                                  {"id_transacao_pagamento", lit(id)},
                                                  {"id_pagamento_fatura", lit(pagamentoFatura)}});
}

} // namespace zepra::test
