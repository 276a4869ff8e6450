#pragma once

#include "ComparativeStatement.h"

#include "reports/catalog/ReportResult.h"

namespace zepra::reports::income_statement::comparative {

// The months or the companies side by side as their outputs read them. The
// companies view names its companies where the months view names the
// session's company.
class ComparativeResult final : public ReportResult {
public:
    ComparativeResult(ComparativeStatement statement, Analyses analyses);

    QDateTime moment() const override { return m_statement.moment; }
    figures::FigureHeading heading(const OutputContext& context) const override;
    QList<figures::FigureTable> figureTables() override;
    QByteArray json() override;
    void writePdf(QIODevice& pdf, const OutputContext& context) override;

    const ComparativeStatement& statement() const { return m_statement; }

private:
    QString companyText(const OutputContext& context) const;

    ComparativeStatement m_statement;
    Analyses m_analyses;
};

} // namespace zepra::reports::income_statement::comparative
