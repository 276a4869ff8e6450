#pragma once

#include "ComparativeStatement.h"

#include "reports/catalog/ReportResult.h"

namespace zepra::reports::income_statement::comparative {

// The months side by side as their outputs read them.
class ComparativeResult final : public ReportResult {
public:
    ComparativeResult(ComparativeStatement statement, bool analiseVertical);

    QDateTime moment() const override { return m_statement.moment; }
    figures::FigureHeading heading(const OutputContext& context) const override;
    QList<figures::FigureTable> figureTables() override;
    QByteArray json() override;
    void writePdf(QIODevice& pdf, const OutputContext& context) override;

    const ComparativeStatement& statement() const { return m_statement; }

private:
    ComparativeStatement m_statement;
    bool m_analiseVertical;
};

} // namespace zepra::reports::income_statement::comparative
