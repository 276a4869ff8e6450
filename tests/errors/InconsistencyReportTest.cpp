// The page frame of the printed inconsistency list: paper, title, footer.
#include "errors/InconsistencyReportLayout.h"

#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/Units.h"

#include <gtest/gtest.h>

using namespace zepra;

namespace {

TEST(InconsistencyReportLayout, A4PageWithTitleIssueDateAndPageNumberAboveTheBottomMargin)
{
    report::MemoryPipeline rows(QStringLiteral("Q_Relatorio"),
                                {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"),
                                 QStringLiteral("CHAVE"), QStringLiteral("ESPECIE"),
                                 QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO_ERRO")});
    report::Report relatorio(QStringLiteral("Relatorio"));
    errors::layOutInconsistencyReport(relatorio);
    relatorio.setPipeline(&rows);
    const QDateTime printed(QDate(2025, 3, 14), QTime(9, 30));
    const report::PageModel model = report::ReportGenerator([&] { return printed; }).generate(relatorio);

    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages.front();
    EXPECT_NEAR(page.sizeMm.width(), 210.0, 0.1);
    EXPECT_NEAR(page.sizeMm.height(), 297.0, 0.1);
    const report::DrawItem* title = page.find(QStringLiteral("ppTitulo"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Relação Inconsistências Contabilização"));
    // Right-aligned in its box, which ends 196.85 mm from the left margin.
    EXPECT_NEAR(title->asText()->rect.right(), 6.35 + 99.748 + 97.102, 1e-6);
    EXPECT_EQ(title->asText()->alignment, report::HAlign::Right);
    EXPECT_EQ(page.find(QStringLiteral("ppEmissao"))->text(), QStringLiteral("14/03/2025"));
    EXPECT_EQ(page.find(QStringLiteral("ppPagina"))->text(), QStringLiteral("1"));
    // The footer band ends on the bottom margin of 19.05 mm; its rule is drawn
    // along the band's top, half the pen's weight inside it.
    const auto& footerRule = std::get<report::LineItem>(page.find(QStringLiteral("ppLinhaRodape"))->shape);
    EXPECT_NEAR(footerRule.line.y1(), 297.0 - 19.05 - 5.027 + report::mmFromPoints(0.75) / 2, 1e-6);
}

} // namespace
