#pragma once

#include "StatementBlock.h"

#include "platform/db/Query.h"
#include "platform/db/StatementWait.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <stdexcept>

namespace zepra::reports::income_statement {

// What the user asked for: one company, a period with both ends included, and
// whether the expenses are broken down by cost object.
struct IncomeStatementRequest {
    std::optional<double> codigoEmpresa{}; // empty: no company chosen
    QDate dataInicial{};                   // invalid: the box is empty or unreadable
    QDate dataFinal{};
    bool quebrarObjetoCusto = false;
};

// A request that cannot run: no statement has been sent. message() is the
// text to show the user.
class InvalidIncomeStatementRequest : public std::runtime_error {
public:
    enum class Reason { NoCompany, InvalidStartDate, InvalidEndDate, EndBeforeStart };

    explicit InvalidIncomeStatementRequest(Reason reason);

    Reason reason() const { return m_reason; }
    const QString& message() const { return m_message; }

private:
    InvalidIncomeStatementRequest(Reason reason, const QString& message);

    Reason m_reason;
    QString m_message;
};

// Throws InvalidIncomeStatementRequest when the request lacks a company or a
// valid date, or when its period ends before it starts. The window and the
// command line refuse with it before they send anything; run() calls it too.
void validateRequest(const IncomeStatementRequest& request);

// The period's part of validateRequest: throws InvalidIncomeStatementRequest
// for an invalid date or a period that ends before it starts.
void validatePeriod(QDate dataInicial, QDate dataFinal);

// The four statements of the income statement, run as a chain on one database
// alias: the movements by family and group, the expenses by ledger account,
// the gross profit (which takes four totals of the movements) and the net
// profit (which takes the updated gross profit, the expense total and the
// gross sales). Values pass from one statement to the next as the server
// wrote them in the first row; a null or a missing row passes 0.
//
// The queries belong to the chain and stay open after a run, so the report's
// pipelines can read their rows; the next run closes and reopens them. When a
// statement fails, the ones before it stay open with the new parameters, the
// failing one stays closed and the ones after it keep their previous rows.
class IncomeStatementChain {
public:
    enum class Outcome {
        Ready,  // all four statements are open
        NoData, // the movement statement found no row; the others were not touched
    };

    // What a run does when the movement statement finds no row: stop there
    // (the window's report has nothing to print), or run the other three
    // with zero movements, as a month inside a longer comparison needs so
    // that its expenses and adjustments still count.
    enum class WithoutMovements { Stop, RunThrough };

    explicit IncomeStatementChain(const QString& databaseAlias = QStringLiteral("Data_Base"));

    IncomeStatementChain(const IncomeStatementChain&) = delete;
    IncomeStatementChain& operator=(const IncomeStatementChain&) = delete;

    // Runs the chain. Throws InvalidIncomeStatementRequest before sending
    // anything when validateRequest refuses the request, and DbError
    // when a statement fails.
    // With RunThrough an empty movement statement still gives NoData, after
    // all four statements have run. `step`, when given, hears each
    // statement's name before it is sent (see stepNames()).
    [[nodiscard]] Outcome run(const IncomeStatementRequest& request,
                              WithoutMovements withoutMovements = WithoutMovements::Stop,
                              const db::StepObserver& step = {});

    // The names of the four statements in the order they run, for the user.
    static QStringList stepNames();

    // The server's time of the snapshot the last run read (see
    // db::ReportTransaction::moment()); invalid before a run.
    const QDateTime& moment() const { return m_moment; }

    // The message for Outcome::NoData.
    static QString noDataMessage();

    // Movements by family and group: one row per group, the four totals on
    // every row.
    db::Query& Qr_Relatorio() { return m_relatorio; }
    // Expenses by ledger account (and cost object), with the signed total.
    db::Query& Qr_DespesaContabil() { return m_despesaContabil; }
    // One row: revenue, cost of goods sold, gross profit, adjustments and the
    // updated gross profit.
    db::Query& Qr_LucroBrutoAtualizado() { return m_lucroBrutoAtualizado; }
    // One row: net profit and its share of gross sales.
    db::Query& Qr_LucroLiquido() { return m_lucroLiquido; }

    // A statement-block figure as the server wrote it; empty for a null or
    // a missing row, which the report prints blank. The one way a line's
    // figure is taken out of the chain's rows: the report's workbook and
    // each month of the comparison read it here.
    QString blockFigure(BlockLine line);

    const db::Query& Qr_Relatorio() const { return m_relatorio; }
    const db::Query& Qr_DespesaContabil() const { return m_despesaContabil; }
    const db::Query& Qr_LucroBrutoAtualizado() const { return m_lucroBrutoAtualizado; }
    const db::Query& Qr_LucroLiquido() const { return m_lucroLiquido; }

    // The four statements in the order they run.
    QList<const db::Query*> statements() const
    {
        return {&m_relatorio, &m_despesaContabil, &m_lucroBrutoAtualizado, &m_lucroLiquido};
    }
    // Puts every statement back on its first row: the statement block
    // prints the expense total from the expense statement's current row,
    // so whatever read the statements before printing must not leave them
    // elsewhere.
    void rewind()
    {
        for (db::Query* statement : {&m_relatorio, &m_despesaContabil, &m_lucroBrutoAtualizado, &m_lucroLiquido})
            statement->first();
    }

private:
    void setPeriodAndCompany(db::Query& query, const IncomeStatementRequest& request);

    db::Query m_relatorio;
    db::Query m_despesaContabil;
    db::Query m_lucroBrutoAtualizado;
    db::Query m_lucroLiquido;
    QDateTime m_moment;
};

} // namespace zepra::reports::income_statement
