/*
 * Validates an income statement request, then runs the four statements as a chain inside one
 * report transaction, carrying totals from earlier statements into later ones as the decimal text
 * the server wrote. run() checks the request first. It then closes each statement, binds the
 * period and company (the net-profit statement takes only carried values) and reopens it, telling
 * the optional observer each step's name. The movements statement decides the outcome, and with
 * Stop an empty result ends the run before the other three are touched. blockFigure reads a
 * statement-block line from whichever later statement the line's spec names.
 */
#include "IncomeStatementChain.h"

#include "IncomeStatementStatements.h"

#include "platform/db/ReportTransaction.h"

#include <QCoreApplication>

#include <cmath>

namespace zepra::reports::income_statement {

namespace {

// The value one statement hands to the next: the named column of its first
// row as the server wrote it, so that no figure goes through binary floating
// point on the way; a null or an empty result passes 0.
QString firstRowValue(const db::Query& query, const QString& column)
{
    // An empty result and a null field both give "0", so the next statement always has a numeric
    // value bound. The field is read at the query's current position, which this function does not
    // move.
    if (query.eof())
        return QStringLiteral("0");
    const db::Field field = query.field(column);
    return field.isNull() ? QStringLiteral("0") : field.decimalText();
}

QString invalidRequestMessage(InvalidIncomeStatementRequest::Reason reason)
{
    using Reason = InvalidIncomeStatementRequest::Reason;
    // Every Reason has a case. The trailing empty return is reached only for a value outside the
    // enum, which would give an exception with empty text.
    switch (reason) {
    case Reason::NoCompany:
        return QCoreApplication::translate("IncomeStatementChain", "Selecione a empresa.");
    case Reason::InvalidStartDate:
        return QCoreApplication::translate("IncomeStatementChain",
                                           "Informe uma data inicial válida para o período.");
    case Reason::InvalidEndDate:
        return QCoreApplication::translate("IncomeStatementChain",
                                           "Informe uma data final válida para o período.");
    case Reason::EndBeforeStart:
        return QCoreApplication::translate(
            "IncomeStatementChain", "A data final do período é anterior à data inicial.");
    }
    return {};
}

} // namespace

void validateRequest(const IncomeStatementRequest& request)
{
    using Reason = InvalidIncomeStatementRequest::Reason;
    // The company is checked before the dates, so a request lacking both reports NoCompany. An
    // empty optional, NaN and an infinite code are all refused.
    if (!request.codigoEmpresa || !std::isfinite(*request.codigoEmpresa))
        throw InvalidIncomeStatementRequest(Reason::NoCompany);
    validatePeriod(request.dataInicial, request.dataFinal);
}

void validatePeriod(QDate dataInicial, QDate dataFinal)
{
    using Reason = InvalidIncomeStatementRequest::Reason;
    // The start is checked before the end, so when both dates are invalid the start date is
    // reported. Equal dates pass, because only an end strictly before the start throws: 05/03 to
    // 05/03 is a one-day period.
    if (!dataInicial.isValid())
        throw InvalidIncomeStatementRequest(Reason::InvalidStartDate);
    if (!dataFinal.isValid())
        throw InvalidIncomeStatementRequest(Reason::InvalidEndDate);
    // Such a period would print a heading "01/03 a 28/02" over figures that
    // mean nothing: no movement falls in it, yet the stock is still valued.
    if (dataFinal < dataInicial)
        throw InvalidIncomeStatementRequest(Reason::EndBeforeStart);
}

// Delegating keeps what() and message() the same translated text.
InvalidIncomeStatementRequest::InvalidIncomeStatementRequest(Reason reason)
    : InvalidIncomeStatementRequest(reason, invalidRequestMessage(reason))
{
}

InvalidIncomeStatementRequest::InvalidIncomeStatementRequest(Reason reason, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_reason(reason)
    , m_message(message)
{
}

IncomeStatementChain::IncomeStatementChain(const QString& databaseAlias)
    : m_relatorio(databaseAlias)
    , m_despesaContabil(databaseAlias)
    , m_lucroBrutoAtualizado(databaseAlias)
    , m_lucroLiquido(databaseAlias)
{
    // The SQL is set once here. Each run only rebinds parameters and reopens the queries.
    m_relatorio.setSql(statements::relatorio());
    m_despesaContabil.setSql(statements::despesaContabil());
    m_lucroBrutoAtualizado.setSql(statements::lucroBrutoAtualizado());
    m_lucroLiquido.setSql(statements::lucroLiquido());
}

QString IncomeStatementChain::noDataMessage()
{
    return QCoreApplication::translate(
        "IncomeStatementChain",
        "Atenção! Não há dados para a Impressão do Relatório para os parâmetros informados!.");
}

void IncomeStatementChain::setPeriodAndCompany(db::Query& query,
                                               const IncomeStatementRequest& request)
{
    // The optional is dereferenced without a check. This relies on run() having called
    // validateRequest, which refuses an empty company.
    query.setFloat(QStringLiteral("CODIGO_EMPRESA"), *request.codigoEmpresa);
    query.setDate(QStringLiteral("DATA_INICIAL"), request.dataInicial);
    query.setDate(QStringLiteral("DATA_FINAL"), request.dataFinal);
}

QStringList IncomeStatementChain::stepNames()
{
    return {
        QCoreApplication::translate("IncomeStatementChain", "Movimentos por família e grupo"),
        QCoreApplication::translate("IncomeStatementChain", "Despesas por conta contábil"),
        QCoreApplication::translate("IncomeStatementChain", "Lucro bruto e ajustes"),
        QCoreApplication::translate("IncomeStatementChain", "Lucro líquido"),
    };
}

IncomeStatementChain::Outcome IncomeStatementChain::run(const IncomeStatementRequest& request,
                                                        WithoutMovements withoutMovements,
                                                        const db::StepObserver& step)
{
    validateRequest(request);
    const QStringList steps = stepNames();
    // `step` may be empty, in which case nothing is reported. The indexes 0 to 3 follow the order
    // of stepNames().
    const auto entering = [&](int index) {
        if (step)
            step(steps.at(index));
    };

    // One reading of the database for the four statements: the figures one
    // hands to the next are never of two states of it. Under the settings
    // they are tuned for; the session's own settings are back when it ends.
    const db::ReportTransaction transaction(m_relatorio.databaseAlias());
    // The moment is taken before any statement opens, so it names the snapshot all four read.
    m_moment = transaction.moment();

    entering(0);
    // Each query is closed before binding, so the new parameters take effect when it opens.
    m_relatorio.close();
    setPeriodAndCompany(m_relatorio, request);
    m_relatorio.open();
    // Under RunThrough a NoData result does not stop the run. The other three still run, and the
    // same NoData is returned at the end.
    const Outcome outcome = m_relatorio.eof() ? Outcome::NoData : Outcome::Ready;
    if (outcome == Outcome::NoData && withoutMovements == WithoutMovements::Stop)
        return outcome;

    entering(1);
    m_despesaContabil.close();
    setPeriodAndCompany(m_despesaContabil, request);
    // The statement takes 1 to split expenses by cost object and 0 otherwise.
    m_despesaContabil.setInteger(QStringLiteral("listar_objeto_custo"),
                                 request.quebrarObjetoCusto ? 1 : 0);
    m_despesaContabil.open();

    entering(2);
    m_lucroBrutoAtualizado.close();
    setPeriodAndCompany(m_lucroBrutoAtualizado, request);
    // When the movements statement is empty under RunThrough, m_relatorio is at eof, so all four
    // totals pass "0".
    for (const QString& total : {QStringLiteral("RECEITAS_VENDAS"), QStringLiteral("ESTOQUE_INICIAL"),
                                 QStringLiteral("COMPRAS"), QStringLiteral("ESTOQUE_FINAL")})
        m_lucroBrutoAtualizado.setNumeric(total, firstRowValue(m_relatorio, total));
    m_lucroBrutoAtualizado.open();

    entering(3);
    m_lucroLiquido.close();
    // The net-profit statement is bound without the period or company. Its three inputs come from
    // the updated gross profit, the expense statement's VALOR_TOTAL, and again the movements
    // statement's RECEITAS_VENDAS.
    m_lucroLiquido.setNumeric(QStringLiteral("LUCRO_BRUTO"),
                              firstRowValue(m_lucroBrutoAtualizado,
                                            QStringLiteral("LUCRO_BRUTO_ATUALIZADO")));
    m_lucroLiquido.setNumeric(QStringLiteral("TOTAL_DESPESAS"),
                              firstRowValue(m_despesaContabil, QStringLiteral("VALOR_TOTAL")));
    m_lucroLiquido.setNumeric(QStringLiteral("VALOR_VENDA"),
                              firstRowValue(m_relatorio, QStringLiteral("RECEITAS_VENDAS")));
    m_lucroLiquido.open();

    return outcome;
}

QString IncomeStatementChain::blockFigure(BlockLine line)
{
    const BlockLineSpec& spec = blockLine(line);
    // GrossProfit maps to the updated gross-profit query and Expenses to the expense query. Any
    // other source reads the net-profit query.
    db::Query& query = spec.source == FigureSource::GrossProfit ? m_lucroBrutoAtualizado
                       : spec.source == FigureSource::Expenses  ? m_despesaContabil
                                                                : m_lucroLiquido;
    // Moving to the first row makes the figure independent of where a pipeline or earlier reader
    // left the query. It also leaves the query on its first row afterwards.
    query.first();
    if (query.eof())
        return {};
    const db::Field value = query.field(QLatin1String(spec.field));
    // An empty string, rather than firstRowValue's "0", lets the report print a missing figure
    // blank instead of as zero.
    return value.isNull() ? QString() : value.decimalText();
}

} // namespace zepra::reports::income_statement
