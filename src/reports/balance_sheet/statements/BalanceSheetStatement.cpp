/*
 * Assembles the balance sheet statement from .sql files, validates its company and base date, and
 * runs it while keeping the query open for the layout and the export. The full text is composed
 * once and set on the query in the constructor. open() closes the previous result, checks the
 * inputs, binds them, records a report transaction's moment, and then opens the query. The static
 * helpers expose the columns, branches and per-line document statements that the drill-down and
 * the export build on.
 */
#include "BalanceSheetStatement.h"

#include "platform/db/ReportTransaction.h"
#include "platform/db/UnionStatement.h"

#include <QRegularExpression>

#include <array>

namespace zepra::reports::balance_sheet {

namespace {

// The branches, each a SELECT of its document rows with their lines (see
// balanco_ramo.sql), the summary that turns one branch's rows into its
// lines, the select that numbers and orders the lines, and the select of the
// rows behind one printed line.
constexpr std::array kLineFiles{
    "balance_sheet/bancos_e_resultado.sql",
    "balance_sheet/titulos_a_receber.sql",
    "balance_sheet/estoques.sql",
    "balance_sheet/adiantamento_fornecedores.sql",
    "balance_sheet/titulos_a_pagar.sql",
    "balance_sheet/adiantamentos_e_creditos.sql",
    "balance_sheet/devolucoes_de_vendas.sql",
};
// The branch summary turns one branch's document rows into that branch's lines.
constexpr auto kBranchSummaryFile = "balance_sheet/balanco_ramo.sql";
// This file numbers and orders the union of every branch's lines.
constexpr auto kOrderedRowsFile = "balance_sheet/balanco.sql";
// This file selects the document rows behind one printed line.
constexpr auto kLineDocumentsFile = "balance_sheet/balanco_documentos.sql";

// "with linhas as ((with documentos as (<branch 1>) <summary>) union all ...)
// <ordered rows>".
QString composeStatement()
{
    // Each branch file is wrapped with the branch summary, the results are joined by union all
    // into linhas, and the ordered-rows file reads from them.
    return db::UnionStatement{QStringLiteral("linhas"), BalanceSheetStatement::branches(),
                              QLatin1String(kOrderedRowsFile), QLatin1String(kBranchSummaryFile)}
        .lines()
        .join(QLatin1Char('\n'));
}

// Company codes are numbers; they reach the statement as exact decimals.
bool isDecimalNumber(const QString& text)
{
    // Accepts "1", "-3" and "+0.5"; rejects "", "1.", ".5", "1e3" and "1,5".
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    return decimal.match(text).hasMatch();
}

} // namespace

InvalidStatementInput::InvalidStatementInput(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

BalanceSheetStatement::BalanceSheetStatement(const QString& databaseAlias)
    : m_query(databaseAlias)
{
    // The text is set only once, here; each open() only rebinds the parameters.
    m_query.setSql(statementText());
}

void BalanceSheetStatement::open(const QString& codigoEmpresa, const QDate& dataBase,
                                 const db::StepObserver& step)
{
    // The previous result is closed first, so even input that is refused below leaves the query
    // closed.
    m_query.close();
    // Validation happens before any parameter is bound; the trimmed code is bound as an exact
    // number.
    const QString empresa = checkedCompany(codigoEmpresa, dataBase);
    m_query.setNumeric(QStringLiteral("codigo_empresa"), empresa);
    m_query.setDate(QStringLiteral("data_base"), dataBase);
    if (step)
        step(stepName());
    // The transaction is held while the query opens, and its moment is what moment() later
    // reports.
    const db::ReportTransaction transaction(m_query.databaseAlias());
    m_moment = transaction.moment();
    m_query.open();
}

QString BalanceSheetStatement::checkedCompany(const QString& codigoEmpresa, const QDate& dataBase)
{
    const QString empresa = codigoEmpresa.trimmed();
    // The checks run in order: empty text, then the number's form, then the date, so a missing
    // company is reported first.
    if (empresa.isEmpty())
        throw InvalidStatementInput(tr("Selecione a empresa."));
    if (!isDecimalNumber(empresa))
        throw InvalidStatementInput(tr("Código de empresa inválido: \"%1\".").arg(codigoEmpresa));
    if (!dataBase.isValid())
        throw InvalidStatementInput(tr("Informe uma data base válida (dd/mm/aaaa)."));
    return empresa;
}

void BalanceSheetStatement::open(const QString& codigoEmpresa, const QString& dataBase)
{
    open(codigoEmpresa, parseDataBase(dataBase));
}

void BalanceSheetStatement::close()
{
    m_query.close();
}

QString BalanceSheetStatement::stepName()
{
    return tr("Saldos dos grupos do balanço");
}

const QStringList& BalanceSheetStatement::columnNames()
{
    static const QStringList names{
        QStringLiteral("CODIGO_GRANDE_GRUPO"), QStringLiteral("DESCRICAO_GRANDE_GRUPO"),
        QStringLiteral("CODIGO_GRUPO"),        QStringLiteral("DESCRICAO_GRUPO"),
        QStringLiteral("ORIGEM"),              QStringLiteral("CODIGO_SUBGRUPO"),
        QStringLiteral("DESCRICAO_SUBGRUPO"),  QStringLiteral("DETALHES_1"),
        QStringLiteral("DETALHES_2"),          QStringLiteral("SALDO"),
        QStringLiteral("SALDO_COMPUTADO"),     QStringLiteral("ROWCONTROL_COUNT"),
        QStringLiteral("ROWCONTROL_NUM"),
    };
    return names;
}

const QString& BalanceSheetStatement::statementText()
{
    // Composed on first use and reused by every statement and by every call.
    static const QString text = composeStatement();
    return text;
}

const QStringList& BalanceSheetStatement::lineKeyColumns()
{
    // SALDO is part of the key because two lines can print alike and differ only in amount. The
    // drill-down binds these columns under their lower-case names.
    static const QStringList names{
        QStringLiteral("CODIGO_GRUPO"),       QStringLiteral("DESCRICAO_GRUPO"),
        QStringLiteral("ORIGEM"),             QStringLiteral("CODIGO_SUBGRUPO"),
        QStringLiteral("DESCRICAO_SUBGRUPO"), QStringLiteral("DETALHES_1"),
        QStringLiteral("DETALHES_2"),         QStringLiteral("SALDO"),
    };
    return names;
}

const QStringList& BalanceSheetStatement::branches()
{
    // Built once, in the order of kLineFiles; the statement and the drill-down both iterate this
    // list.
    static const QStringList files = [] {
        QStringList out;
        for (const char* file : kLineFiles)
            out << QLatin1String(file);
        return out;
    }();
    return files;
}

QStringList BalanceSheetStatement::lineDocuments(const QString& branch)
{
    // Pairs the branch's file with the per-line documents file, giving the statement for that
    // branch's rows.
    return db::documentStatement(branch, QLatin1String(kLineDocumentsFile));
}

QDate BalanceSheetStatement::parseDataBase(const QString& text)
{
    // Text that does not match the pattern, or a day that does not exist, gives an invalid date,
    // which checkedCompany then refuses.
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace zepra::reports::balance_sheet
