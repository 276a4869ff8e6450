/*
 * Finds the document rows behind a figure of the printed income statement. A static
 * FigureCatalogue maps each figure that can open, table by table, to signed Terms, which are
 * columns of the statements' document branches. tableOf picks the table from the key's line
 * fields, and termsOf checks the request and fetches the terms. readDocuments then queries each
 * branch whose statement and name match a term, binding the request's company, period and line
 * filters. readBranch sums each row's terms by sign and keeps only rows with a nonzero term; the
 * list overload reads every request in one report transaction.
 */
#include "IncomeStatementDocuments.h"

#include "forms/drill/DocumentRows.h"

#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"
#include "platform/report/DrillKey.h"
#include "reports/income_statement/layout/IncomeStatementLayout.h"
#include "reports/income_statement/statements/IncomeStatementStatements.h"

#include <QCoreApplication>
#include <QHash>

#include <optional>
#include <stdexcept>

namespace zepra::reports::income_statement {

namespace {

using statements::Statement;

// One column of the document rows that enters a figure, with its sign: of
// one branch, or of every branch of its statement (the columns the other
// branches leave null).
struct Term {
    Statement statement;
    const char* branch; // its name (see forms::branchName); none: every branch of the statement
    QString column;
    // Either +1 or -1; readBranch adds the column's value or its negation.
    int sign;
};

using Terms = QList<Term>;

// A figure's terms as they enter another figure that subtracts it.
Terms operator-(Terms terms)
{
    // Flips each term's sign, so negating twice gives back the original terms.
    for (Term& t : terms)
        t.sign = -t.sign;
    return terms;
}

// QList's + joins the terms of two figures; - joins them, the second negated.
Terms operator-(const Terms& a, const Terms& b)
{
    // Example: a = {x,+1} and b = {y,+1},{z,-1} give {x,+1},{y,-1},{z,+1}.
    return a + -b;
}

// The column of the gross profit's document rows that feeds a line of the
// statement block: the line's field in lower case.
Terms grossProfitColumn(BlockLine line)
{
    // The term names no branch, so every branch of the gross-profit statement is read. For
    // example, a field AB_CD reads column ab_cd.
    const QString column = QString::fromLatin1(blockLine(line).field).toLower();
    return {{Statement::LucroBruto, nullptr, column, +1}};
}

// Where each figure comes from, as the statements compute it: the four
// totals of the movements reach the gross profit as parameters, so their
// documents are the movement branches'.
struct FigureCatalogue {
    QHash<QString, Terms> statementBlock; // by field of the statement block
    QHash<QString, Terms> familyTable;    // by field of the family table
    QHash<QString, Terms> expenseLine;    // by field of the expense table

    FigureCatalogue()
    {
        // Movement terms name a branch, so only that branch of the Relatorio statement is read.
        // Expense terms name none, so every DespesaContabil branch is read.
        const auto movement = [](const char* branch, const char* column) {
            return Terms{{Statement::Relatorio, branch, QLatin1String(column), +1}};
        };
        const auto expenses = [](const char* column) {
            return Terms{{Statement::DespesaContabil, nullptr, QLatin1String(column), +1}};
        };
        // Family-table keys are the column names in upper case: quantidade_estoque_inicial is
        // keyed QUANTIDADE_ESTOQUE_INICIAL.
        for (const char* c : {"quantidade_estoque_inicial", "peso_estoque_inicial",
                              "valor_estoque_inicial", "quantidade_estoque_final",
                              "peso_estoque_final", "valor_estoque_final"})
            familyTable.insert(QString::fromLatin1(c).toUpper(), movement("relatorio_estoques", c));
        for (const char* c : {"compra_quantidade", "compra_peso", "compra_valor"})
            familyTable.insert(QString::fromLatin1(c).toUpper(), movement("relatorio_compras", c));
        for (const char* c : {"venda_quantidade", "venda_peso", "venda_valor"})
            familyTable.insert(QString::fromLatin1(c).toUpper(), movement("relatorio_vendas", c));

        // The statement block's lines of their own documents first, then its
        // results from them, combined as the lines' signs say.
        for (const auto& [line, tableField] :
             {std::pair{"RECEITAS_VENDAS", "VENDA_VALOR"},
              std::pair{"ESTOQUE_INICIAL", "VALOR_ESTOQUE_INICIAL"},
              std::pair{"COMPRAS", "COMPRA_VALOR"},
              std::pair{"ESTOQUE_FINAL", "VALOR_ESTOQUE_FINAL"}})
            statementBlock.insert(QLatin1String(line), familyTable.value(QLatin1String(tableField)));
        // These two returns come from the gross-profit statement's own columns, not from a
        // movement branch.
        for (const BlockLine line : {BlockLine::DevolucaoVendas, BlockLine::DevolucaoCompras})
            statementBlock.insert(QLatin1String(blockLine(line).field), grossProfitColumn(line));
        // Only adjustment-column lines that enter the result get terms. Other lines of that column
        // stay out of statementBlock, so tableOf refuses to open them.
        for (const BlockLineSpec& spec : kStatementBlock) {
            if (spec.column == kAdjustmentsColumn && spec.sign.entersResult())
                statementBlock.insert(QLatin1String(spec.field), grossProfitColumn(spec.line));
        }

        // This must run after every line of its column is in statementBlock, because QHash::value
        // gives an empty list for a field not yet inserted, and that line would add no terms.
        const auto signedLines = [this](int column) {
            return columnResult<Terms>(column, [this](const BlockLineSpec& spec) {
                return statementBlock.value(QLatin1String(spec.field));
            });
        };
        const Terms receitaLiquida = signedLines(kRevenueColumn);
        const Terms cmv = signedLines(kCostOfGoodsSoldColumn);
        // No values are computed here. QList concatenation builds each result's column list, and
        // the signs carry through, so gross profit holds revenue's terms followed by the cost's
        // terms negated.
        const Terms lucroBruto = receitaLiquida - cmv;
        const Terms lucroBrutoAtualizado = lucroBruto + signedLines(kAdjustmentsColumn);
        // Credits enter at +1 and debits at -1, both over every DespesaContabil branch.
        const Terms totalDespesas = expenses("valor_credito") - expenses("valor_debito");

        statementBlock.insert(QStringLiteral("RECEITA_LIQUIDA"), receitaLiquida);
        statementBlock.insert(QStringLiteral("CMV"), cmv);
        statementBlock.insert(QStringLiteral("LUCRO_BRUTO"), lucroBruto);
        statementBlock.insert(QStringLiteral("LUCRO_BRUTO_ATUALIZADO"), lucroBrutoAtualizado);
        statementBlock.insert(QStringLiteral("VALOR_TOTAL"), totalDespesas);
        // Net profit concatenates the updated gross profit's terms with the expense terms. Opening
        // it reads Relatorio, LucroBruto and DespesaContabil branches alike.
        statementBlock.insert(QStringLiteral("LUCRO_LIQUIDO"), lucroBrutoAtualizado + totalDespesas);

        expenseLine.insert(QStringLiteral("CREDITO"), expenses("valor_credito"));
        expenseLine.insert(QStringLiteral("DEBITO"), expenses("valor_debito"));
        // SALDO shares the expense total's terms, so it opens into the same rows as VALOR_TOTAL.
        expenseLine.insert(QStringLiteral("SALDO"), totalDespesas);
    }
};

const FigureCatalogue& catalogue()
{
    // Built once on first call; C++ initialises a function-local static only once, even under
    // concurrent first calls.
    static const FigureCatalogue figures;
    return figures;
}

enum class Table { StatementBlock, FamilyTable, ExpenseLine };

// The table a key belongs to: its line fields tell the tables apart.
std::optional<Table> tableOf(const report::DrillKey& key)
{
    // A key with no line data can only be a statement-block amount. Family-table keys carry
    // CODIGO_GRUPO and expense keys carry CODIGO_EMPENHO, and the figure must also be listed in
    // that table. A figure found in none gives nullopt, which termsOf turns into invalid_argument.
    const FigureCatalogue& c = catalogue();
    if (key.line.isEmpty() && c.statementBlock.contains(key.figure))
        return Table::StatementBlock;
    if (key.line.contains(QStringLiteral("CODIGO_GRUPO")) && c.familyTable.contains(key.figure))
        return Table::FamilyTable;
    if (key.line.contains(QStringLiteral("CODIGO_EMPENHO")) && c.expenseLine.contains(key.figure))
        return Table::ExpenseLine;
    return std::nullopt;
}

QString captionOf(Table table, const report::DrillKey& key)
{
    const QVariantMap& line = key.line;
    switch (table) {
    case Table::StatementBlock:
        return statementLineCaption(key.figure);
    case Table::FamilyTable: {
        // With a group code present, the caption spells out family, group and name; without one it
        // shows only the group name.
        const QString group = line.value(QStringLiteral("CODIGO_GRUPO")).isValid()
            ? QCoreApplication::translate(
                "zepra::reports::income_statement::IncomeStatementDocuments",
                "Família %1, grupo %2 %3")
                  .arg(forms::lineText(line.value(QStringLiteral("CODIGO_FAMILIA"))),
                      forms::lineText(line.value(QStringLiteral("CODIGO_GRUPO"))),
                      line.value(QStringLiteral("NOME_GRUPO")).toString())
            : line.value(QStringLiteral("NOME_GRUPO")).toString();
        return QCoreApplication::translate(
            "zepra::reports::income_statement::IncomeStatementDocuments", "%1 - %2")
            .arg(tableFigureCaption(key.figure), group);
    }
    case Table::ExpenseLine:
        return QCoreApplication::translate(
            "zepra::reports::income_statement::IncomeStatementDocuments", "%1 - conta %2 %3")
            .arg(tableFigureCaption(key.figure), forms::lineText(line.value(QStringLiteral("CODIGO_EMPENHO"))),
                line.value(QStringLiteral("CONTA_CONTABIL")).toString());
    }
    // Reached only if table holds a value outside the enumerators handled above.
    return {};
}

// What every branch statement of one figure is run with.
struct BranchParameters {
    // Holds references, so a BranchParameters must not outlive the request and period it points
    // into.
    const forms::DocumentRequest& request;
    const forms::DocumentRequest::Period& period;
    bool quebrarObjetoCusto;
    Table table;
};

// Every statement gets company and period. Relatorio and DespesaContabil also take an all-rows
// switch plus line values. These narrow the query to the one table row that was opened, or they
// are null with the switch set to all when the figure comes from another table.
void bindParameters(db::Query& query, Statement statement, const BranchParameters& p)
{
    const report::DrillKey& key = p.request.key;
    forms::bindCompany(query, QStringLiteral("CODIGO_EMPRESA"), *p.request.codigoEmpresa);
    query.setDate(QStringLiteral("DATA_INICIAL"), p.period.first);
    query.setDate(QStringLiteral("DATA_FINAL"), p.period.last);
    switch (statement) {
    case Statement::Relatorio: {
        const bool oneGroup = p.table == Table::FamilyTable;
        query.setInteger(QStringLiteral("TODOS_OS_GRUPOS"), oneGroup ? 0 : 1);
        for (const QString& field : {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"),
                                    QStringLiteral("NOME_GRUPO")})
            forms::bindLineValue(query, field, oneGroup ? key.line.value(field) : QVariant());
        break;
    }
    case Statement::DespesaContabil: {
        const bool oneLine = p.table == Table::ExpenseLine;
        // The breakdown flag is bound whatever the table, taken from the caller rather than from
        // the key.
        query.setInteger(QStringLiteral("LISTAR_OBJETO_CUSTO"), p.quebrarObjetoCusto ? 1 : 0);
        query.setInteger(QStringLiteral("TODAS_AS_LINHAS"), oneLine ? 0 : 1);
        for (const QString& field :
             {QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
              QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CONTA_CONTABIL")})
            forms::bindLineValue(query, field, oneLine ? key.line.value(field) : QVariant());
        break;
    }
    // The gross-profit statement takes nothing beyond company and period.
    case Statement::LucroBruto:
        break;
    }
}

// The rows of one branch that feed the figure: a row whose every term is
// null or zero does not.
void readBranch(db::Query& query, const QString& branch, const Terms& terms,
                QList<forms::DocumentLine>& out)
{
    // Example: terms valor_credito +1 and valor_debito -1 on a row holding 100 and 30 give amount
    // 70. A row holding 0 and null has feeds false and is dropped.
    for (query.first(); !query.eof(); query.next()) {
        report::Decimal amount;
        bool feeds = false;
        for (const Term& term : terms) {
            const QString& column = term.column;
            // A null column is skipped rather than read as zero, so it neither adds to the amount
            // nor counts toward feeds.
            if (query.field(column).isNull())
                continue;
            const report::Decimal value = forms::decimalField(query, column, branch);
            // feeds records any nonzero term, so a row whose terms cancel (credit 50, debit 50) is
            // still listed, with amount 0.
            feeds = feeds || !value.isZero();
            amount += term.sign > 0 ? value : -value;
        }
        if (feeds)
            out.append(forms::documentLine(query, branch, amount));
    }
}

} // namespace

bool opensIntoDocuments(const report::DrillKey& key)
{
    return tableOf(key).has_value();
}

forms::DocumentRequest documentRequest(const IncomeStatementRequest& ran, const report::DrillKey& key)
{
    // A run with no company yields a request with none, which termsOf later refuses with
    // NoCompany.
    return forms::DocumentRequest::ofPeriod(
        ran.codigoEmpresa ? report::Decimal::fromDouble(*ran.codigoEmpresa) : std::nullopt,
        ran.dataInicial, ran.dataFinal, key);
}

namespace {

// The terms of the figure a request's key names, after the request's checks.
// Throws as incomeStatementDocuments does.
std::pair<Table, Terms> termsOf(const forms::DocumentRequest& request)
{
    // The checks run in order: dates must be a period, then the company, then validatePeriod, then
    // the key's table. The first failure throws.
    const auto* period = std::get_if<forms::DocumentRequest::Period>(&request.dates);
    if (!period)
        throw std::invalid_argument("the income statement's figures are of a period, not of a base date");
    if (!request.codigoEmpresa)
        throw InvalidIncomeStatementRequest(InvalidIncomeStatementRequest::Reason::NoCompany);
    validatePeriod(period->first, period->last);
    const report::DrillKey& key = request.key;
    const std::optional<Table> table = tableOf(key);
    if (!table)
        throw std::invalid_argument("no figure of the income statement opens as "
                                    + key.figure.toStdString());
    const FigureCatalogue& c = catalogue();
    // tableOf has already confirmed that the key is in the chosen hash, so value() never falls
    // back to an empty list here.
    return {*table, *table == Table::StatementBlock ? c.statementBlock.value(key.figure)
                    : *table == Table::FamilyTable  ? c.familyTable.value(key.figure)
                                                    : c.expenseLine.value(key.figure)};
}

// Branch by branch in the statements' order, each read once with all the
// terms it takes part in, in the caller's transaction.
void readDocuments(const forms::DocumentRequest& request, Table table, const Terms& terms,
                   bool quebrarObjetoCusto, const QString& databaseAlias, QList<forms::DocumentLine>& lines)
{
    // std::get would throw bad_variant_access for a base-date request; termsOf refuses those
    // before this runs.
    const auto& period = std::get<forms::DocumentRequest::Period>(request.dates);
    const BranchParameters parameters{request, period, quebrarObjetoCusto, table};
    // This fixed statement order, with branches in statements::branches order, sets the order of
    // the lines in the list.
    for (const Statement statement :
         {Statement::Relatorio, Statement::LucroBruto, Statement::DespesaContabil}) {
        for (const QString& branch : statements::branches(statement)) {
            Terms branchTerms;
            for (const Term& t : terms) {
                // A term with no branch matches every branch of its statement. A named term
                // matches only the branch whose forms::branchName equals its name.
                if (t.statement == statement
                    && (!t.branch || forms::branchName(branch) == QLatin1String(t.branch)))
                    branchTerms.append(t);
            }
            // Branches that no term reaches are never queried.
            if (branchTerms.isEmpty())
                continue;
            db::Query query(databaseAlias);
            query.setSql(statements::documentos(statement, branch));
            bindParameters(query, statement, parameters);
            query.open();
            readBranch(query, branch, branchTerms, lines);
        }
    }
}

} // namespace

forms::DocumentList incomeStatementDocuments(const forms::DocumentRequest& request,
                                             bool quebrarObjetoCusto, const QString& databaseAlias)
{
    return incomeStatementDocuments(QList<forms::DocumentRequest>{request}, quebrarObjetoCusto, databaseAlias);
}

forms::DocumentList incomeStatementDocuments(const QList<forms::DocumentRequest>& requests,
                                             bool quebrarObjetoCusto, const QString& databaseAlias)
{
    // Every request is checked and resolved before the transaction opens, so a bad request throws
    // without any database work.
    if (requests.isEmpty())
        throw std::invalid_argument("no figure to open");
    QList<std::pair<Table, Terms>> figures;
    for (const forms::DocumentRequest& request : requests)
        figures.append(termsOf(request));
    const report::DrillKey& key = requests.first().key;
    // Caption and printed figure come from the first request only, and its table decides the
    // caption's form.
    forms::DocumentList list{captionOf(figures.first().first, key), {}, forms::printedFigure(key)};
    const db::ReportTransaction transaction(databaseAlias);
    // One moment covers the whole list, since every request's branches are read inside this single
    // transaction.
    list.moment = transaction.moment();
    for (qsizetype r = 0; r < requests.size(); ++r)
        readDocuments(requests[r], figures[r].first, figures[r].second, quebrarObjetoCusto, databaseAlias,
                      list.lines);
    return list;
}

} // namespace zepra::reports::income_statement
