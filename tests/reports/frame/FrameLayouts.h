#pragma once

// Two page frames shaped as the library's reports shape theirs, with the
// rounded positions of the page frame's own table: these tests are about
// the frame, not about either report's exact geometry.
#include "reports/frame/PageFrame.h"

namespace zepra::report::test {

inline forms::PageFrameLayout landscapeStatementFrame()
{
    forms::PageFrameLayout layout;
    layout.title = QStringLiteral("Demonstrativo do Resultado do Exercício");
    layout.reportCode = QStringLiteral("CTB003");
    layout.page.paper = QPageSize::Letter;
    layout.page.orientation = QPageLayout::Landscape;
    layout.headerHeightMm = 35.72;
    layout.logoLeftMm = 2.65;
    layout.headerRuleLeftMm = 2.65;
    layout.headerRuleLengthMm = 263.44;
    layout.companyFontPt = 8;
    layout.footerRuleLeftMm = 2.65;
    layout.footerRuleLengthMm = 264.23;
    layout.footer = {169.60, 182.30, 252.68, 262.73};
    layout.optionCaption = QStringLiteral("Quebrar por Objeto de Custo");
    return layout;
}

inline forms::PageFrameLayout portraitBalanceFrame()
{
    forms::PageFrameLayout layout;
    layout.title = QStringLiteral("Balanço Patrimonial");
    layout.reportCode = QStringLiteral("CTB004");
    layout.page.paper = QPageSize::Letter;
    layout.page.orientation = QPageLayout::Portrait;
    layout.headerHeightMm = 31.75;
    layout.logoLeftMm = 1.058;
    layout.companyFontPt = 7;
    layout.footer = {129.05, 141.75, 189.20, 199.25};
    layout.closingRuleTopMm = 31.485;
    return layout;
}

} // namespace zepra::report::test
