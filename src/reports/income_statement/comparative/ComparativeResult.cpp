#include "ComparativeResult.h"

#include "ComparativeFigures.h"
#include "ComparativeReport.h"

#include "platform/report/ReportOutput.h"

namespace zepra::reports::income_statement::comparative {

ComparativeResult::ComparativeResult(ComparativeStatement statement, bool analiseVertical)
    : m_statement(std::move(statement))
    , m_analiseVertical(analiseVertical)
{
}

figures::FigureHeading ComparativeResult::heading(const OutputContext& context) const
{
    return {ComparativeReport::title(), ComparativeReport::reportCode(), context.empresa,
            QStringLiteral("Período"), rangeText(m_statement.months),
            context.usuario, context.emissao, m_statement.moment};
}

QList<figures::FigureTable> ComparativeResult::figureTables()
{
    return {comparativeFigures(m_statement, m_analiseVertical)};
}

QByteArray ComparativeResult::json()
{
    return comparativeJson(m_statement, m_analiseVertical) + '\n';
}

void ComparativeResult::writePdf(QIODevice& pdf, const OutputContext& context)
{
    ComparativeReport relatorio(m_statement, m_analiseVertical, context.logo);
    report::Report& ppReport = relatorio.ppReport();
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{context.empresa, rangeText(m_statement.months),
                                                     context.usuario, m_statement.moment});
    });
    report::writePdf(ppReport, pdf, ComparativeReport::title());
}

} // namespace zepra::reports::income_statement::comparative
