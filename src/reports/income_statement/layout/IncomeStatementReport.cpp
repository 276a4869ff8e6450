#include "IncomeStatementReport.h"

#include "platform/report/QueryPipeline.h"
#include "platform/report/Units.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

namespace zepra::reports::income_statement {

namespace {

using report::Band;
using report::Component;
using report::DBCalc;
using report::DBText;
using report::Label;
using report::Line;


// Where the account columns of the expense table start, in the inches the
// report has always been moved in: after the cost-object columns, or at the
// left margin.
constexpr double kAccountCodeWithCostObjectIn = 3.5158;
constexpr double kAccountNameWithCostObjectIn = 3.9446;
constexpr double kAccountCodeAloneIn = 0.0937;
constexpr double kAccountNameAloneIn = 0.5226;

} // namespace

// The frame of a landscape letter page: wider rules than the portrait
// reports', the period on the date line, and the cost-object option on a
// third line.
forms::PageFrameLayout incomeStatementFrame()
{
    forms::PageFrameLayout layout;
    layout.title = QStringLiteral("Demonstrativo do Resultado do Exercício");
    layout.reportCode = QStringLiteral("CTB003");
    layout.page.paper = QPageSize::Letter;
    layout.page.orientation = QPageLayout::Landscape;
    layout.page.margins = report::MarginsMm{6.35, 6.35, 6.35, 6.35};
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

struct IncomeStatementReport::ChainPipelines {
    explicit ChainPipelines(IncomeStatementChain& chain)
        : relatorio(QStringLiteral("BDEPipeline"), chain.Qr_Relatorio())
        , despesaContabil(QStringLiteral("BDEPipeline_DespesaContabil"), chain.Qr_DespesaContabil())
        , lucroBrutoAtualizado(QStringLiteral("BDEPipeline_LucroBrutoAtualizado"),
                               chain.Qr_LucroBrutoAtualizado())
        , lucroLiquido(QStringLiteral("BDEPipeline_LucroLiquido"), chain.Qr_LucroLiquido())
    {
    }

    IncomeStatementPipelines pipelines()
    {
        return {relatorio, despesaContabil, lucroBrutoAtualizado, lucroLiquido};
    }

    report::QueryPipeline relatorio;
    report::QueryPipeline despesaContabil;
    report::QueryPipeline lucroBrutoAtualizado;
    report::QueryPipeline lucroLiquido;
};

IncomeStatementReport::IncomeStatementReport(IncomeStatementChain& chain,
                                             forms::PageFrame::LogoProvider logo)
    : IncomeStatementReport(std::make_unique<ChainPipelines>(chain), std::move(logo))
{
}

IncomeStatementReport::IncomeStatementReport(std::unique_ptr<ChainPipelines> chainPipelines,
                                             forms::PageFrame::LogoProvider logo)
    : IncomeStatementReport(chainPipelines->pipelines(), std::move(logo))
{
    // The pipelines live on the heap, so the references the layout took
    // stay valid after the move.
    m_chainPipelines = std::move(chainPipelines);
}

IncomeStatementReport::IncomeStatementReport(const IncomeStatementPipelines& pipelines,
                                             forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReport"))
    , m_frame(m_report, incomeStatementFrame(), std::move(logo))
{
    // Amounts and dates the Brazilian way whatever the workstation's
    // settings, on screen, on paper and from the command line.
    m_report.setFormatSettings(report::FormatSettings::brazilian());
    layOutIncomeStatement(m_report, pipelines);

    for (const char* name : {"pplblCodigoObjetoCusto", "pplblDescricaoObjetoCusto",
                             "ppDBTextCodigoObjetoCusto", "ppDBTextDescricaoObjetoCusto"})
        m_costObjectColumns.push_back(&m_report.component<Component>(QLatin1String(name)));
    m_costObjectSubtotals = &m_report.bandNamed(QStringLiteral("ppGroupFooterBand3"));
    m_accountCodeHeading = &m_report.component<Label>(QStringLiteral("ppLblCodigoConta"));
    m_accountNameHeading = &m_report.component<Label>(QStringLiteral("ppLblDescricaoConta"));
    m_accountCode = &m_report.component<DBText>(QStringLiteral("ppDBTextCodigoConta"));
    m_accountName = &m_report.component<DBText>(QStringLiteral("ppDBTextDescricaoConta"));
    m_outerGroupRule = &m_report.bandNamed(QStringLiteral("ppGroupHeaderBand2"));

    for (const char* name : {"ppDBCalcValorObjetoCusto", "ppDBCalcPercentualObjetoCusto",
                             "ppDBCalcCreditoObjetoCusto", "ppDBCalcDebitoObjetoCusto",
                             "ppLineValor", "ppLinePercentual", "ppLineCredito", "ppLineDebito"})
        m_subtotalLine.push_back(&m_report.component<Component>(QLatin1String(name)));

    m_report.bandNamed(QStringLiteral("ppGroupHeaderBand3")).setBeforePrint([this](Band&) {
        ppGroupHeaderBand3BeforePrint();
    });
    m_report.bandNamed(QStringLiteral("ppDetailBand2")).setBeforePrint([this](Band&) {
        ppDetailBand2BeforePrint();
    });
    m_costObjectSubtotals->setBeforePrint([this](Band&) { ppGroupFooterBand3BeforePrint(); });
    m_report.bandNamed(QStringLiteral("ppGroupFooterBand1")).setBeforePrint([this](Band& band) {
        ppGroupFooterBand1BeforePrint(band);
    });
}

IncomeStatementReport::~IncomeStatementReport() = default;

void IncomeStatementReport::applyOptions(bool quebrarObjetoCusto)
{
    for (Component* column : m_costObjectColumns)
        column->setVisible(quebrarObjetoCusto);
    m_costObjectSubtotals->setVisible(quebrarObjetoCusto);

    m_accountCodeHeading->setLeft(report::mmFromInches(
        quebrarObjetoCusto ? kAccountCodeWithCostObjectIn : kAccountCodeAloneIn));
    m_accountNameHeading->setLeft(report::mmFromInches(
        quebrarObjetoCusto ? kAccountNameWithCostObjectIn : kAccountNameAloneIn));
    m_accountName->setLeft(m_accountNameHeading->left());
    m_accountCode->setLeft(m_accountCodeHeading->left());

    m_frame.optionCheckBox()->setChecked(quebrarObjetoCusto);
    m_outerGroupRule->setVisible(true);
}

void IncomeStatementReport::ppGroupHeaderBand3BeforePrint()
{
    m_costObjectLines = 0;
}

void IncomeStatementReport::ppDetailBand2BeforePrint()
{
    ++m_costObjectLines;
}

void IncomeStatementReport::ppGroupFooterBand3BeforePrint()
{
    // Decided for this cost object as its subtotal prints: a single line
    // needs no subtotal under it.
    const bool several = m_costObjectLines > 1;
    for (Component* component : m_subtotalLine)
        component->setVisible(several);
}

void IncomeStatementReport::ppGroupFooterBand1BeforePrint(Band& ppGroupFooterBand1)
{
    // The lines are numbered within their cost object in no defined order,
    // so the last cost object's size is counted rather than read from the
    // number of its last line.
    ppGroupFooterBand1.setHeight(m_costObjectLines == 1 ? kGapAfterOneLine : kGapAfterSeveralLines);
}

QString periodText(const QString& dataInicial, const QString& dataFinal)
{
    return dataInicial + QStringLiteral(" a ") + dataFinal;
}

} // namespace zepra::reports::income_statement
