#pragma once

#include "reports/catalog/ReportResult.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <memory>

namespace zepra::reports::income_statement {

// The income statement of one period as its outputs read it: the chain's
// four statements, the request they ran for.
class IncomeStatementResult final : public ReportResult {
public:
    // Over a chain that has just run `request` and outlives the result: the
    // window's.
    IncomeStatementResult(IncomeStatementChain& chain, IncomeStatementRequest request);
    // Keeps the chain.
    IncomeStatementResult(std::unique_ptr<IncomeStatementChain> chain, IncomeStatementRequest request);

    QDateTime moment() const override;
    figures::FigureHeading heading(const OutputContext& context) const override;
    QList<figures::FigureTable> figureTables() override;
    QByteArray json() override;
    void writePdf(QIODevice& pdf, const OutputContext& context) override;
    QList<const db::Query*> statements() const override;

    // The period as the page frame prints it.
    QString periodo() const;

private:
    std::unique_ptr<IncomeStatementChain> m_owned;
    IncomeStatementChain& m_chain;
    IncomeStatementRequest m_request;
};

} // namespace zepra::reports::income_statement
