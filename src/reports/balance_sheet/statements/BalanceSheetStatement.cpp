#include "BalanceSheetStatement.h"

#include "platform/db/ReportTransaction.h"
#include "platform/db/UnionStatement.h"

#include <QRegularExpression>

#include <array>

namespace zepra::reports::balance_sheet {

namespace {

// The files that deliver the lines, each a complete SELECT of the eleven
// line columns, and the select that numbers and orders them.
constexpr std::array kLineFiles{
    "balance_sheet/bancos_e_resultado.sql",
    "balance_sheet/titulos_a_receber.sql",
    "balance_sheet/estoques.sql",
    "balance_sheet/adiantamento_fornecedores.sql",
    "balance_sheet/titulos_a_pagar.sql",
    "balance_sheet/adiantamentos_e_creditos.sql",
    "balance_sheet/devolucoes_de_vendas.sql",
};
constexpr auto kOrderedRowsFile = "balance_sheet/balanco.sql";

// "with linhas as ((lines 1) union all (lines 2) ...) <ordered rows>".
QString composeStatement()
{
    QStringList branches;
    for (const char* file : kLineFiles)
        branches << QLatin1String(file);
    return db::UnionStatement{QStringLiteral("linhas"), branches, QLatin1String(kOrderedRowsFile)}
        .lines()
        .join(QLatin1Char('\n'));
}

// Company codes are numbers; they reach the statement as exact decimals.
bool isDecimalNumber(const QString& text)
{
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
    m_query.setSql(statementText());
}

void BalanceSheetStatement::open(const QString& codigoEmpresa, const QDate& dataBase)
{
    m_query.close();

    const QString empresa = codigoEmpresa.trimmed();
    if (empresa.isEmpty())
        throw InvalidStatementInput(tr("Selecione a empresa."));
    if (!isDecimalNumber(empresa))
        throw InvalidStatementInput(tr("Código de empresa inválido: \"%1\".").arg(codigoEmpresa));
    if (!dataBase.isValid())
        throw InvalidStatementInput(tr("Informe uma data base válida (dd/mm/aaaa)."));

    m_query.setNumeric(QStringLiteral("codigo_empresa"), empresa);
    m_query.setDate(QStringLiteral("data_base"), dataBase);
    const db::ReportTransaction transaction(m_query.databaseAlias());
    m_query.open();
}

void BalanceSheetStatement::open(const QString& codigoEmpresa, const QString& dataBase)
{
    open(codigoEmpresa, parseDataBase(dataBase));
}

void BalanceSheetStatement::close()
{
    m_query.close();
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
    static const QString text = composeStatement();
    return text;
}

QDate BalanceSheetStatement::parseDataBase(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

} // namespace zepra::reports::balance_sheet
