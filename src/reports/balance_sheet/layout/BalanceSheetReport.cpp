/*
 * Lays out the printed balance sheet in code, as one report with its page frame, over a pipeline
 * of the statement's rows. The constructor binds the pipeline and fixed Brazilian formats, then
 * adds the bands in order: the grand-group group, the group group, the detail line and the
 * summary. The detail band holds pointers to its subtotal sum and its dotted rule. Before each
 * line prints, DetailBeforePrint shows both only on the line that the statement numbers last in
 * its group. Positions and sizes are in millimetres.
 */
#include "BalanceSheetReport.h"

#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include "platform/report/DisplayFormat.h"
#include "platform/report/LayoutKit.h"
#include "platform/report/Pipeline.h"

#include <optional>

namespace zepra::reports::balance_sheet {

using report::addField;
using report::addFullWidthRule;
using report::addLabel;
using report::addRule;
using report::addSum;
using report::Band;
using report::BandKind;
using report::FontSpec;
using report::HAlign;

namespace {

// Millimetres from the band's top left corner. The detail line is higher
// than one line box of its 7 pt font; the sums' boxes are the design's own.
constexpr double kLineHeight = 3.704;
// Heights of the grand-total and summary sum boxes and of the group subtotal box on the detail
// line.
constexpr double kGrandTotalHeight = 4.498;
constexpr double kSubtotalHeight = 3.440;
// Silver colours the dotted subtotal rule; grey fills the summary's box.
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

std::optional<report::Decimal> numberOf(const report::Pipeline& rows, const QString& field)
{
    // The optional is empty when the field does not convert to a decimal, and DetailBeforePrint
    // then treats the line as not the last one.
    return report::toDecimal(rows.value(field));
}

} // namespace

forms::PageFrameLayout balanceSheetFrame()
{
    forms::PageFrameLayout layout;
    layout.title = QStringLiteral("Balanço Patrimonial");
    layout.reportCode = QStringLiteral("CTB004");
    layout.page.paper = QPageSize::Letter;
    layout.page.orientation = QPageLayout::Portrait;
    // A 6.35 mm margin on each side leaves a printable width of 215.9 − 12.7 = 203.2 mm on letter
    // paper.
    layout.page.margins = report::MarginsMm{6.35, 6.35, 6.35, 6.35};
    layout.headerHeightMm = 31.75;
    layout.logoLeftMm = 1.058;
    layout.companyFontPt = 7;
    layout.footer = {129.047, 141.745, 189.197, 199.25};
    layout.closingRuleTopMm = 31.485;
    return layout;
}

BalanceSheetReport::BalanceSheetReport(report::Pipeline& ppBDEPipeline,
                                       forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReport"))
    , m_frame(m_report, balanceSheetFrame(), std::move(logo))
{
    // Only the pipeline's address is kept, so the pipeline must outlive the report.
    m_report.setPipeline(&ppBDEPipeline);
    // The library prints amounts and dates the Brazilian way whatever the
    // workstation's settings, on screen, on paper and from the command line.
    m_report.setFormatSettings(report::FormatSettings::brazilian());

    report::DeviceSettings& device = m_report.device();
    device.allowPrintToFile = true;
    device.documentName = QStringLiteral("Report");

    // layOutGroup must run before layOutDetail, because the detail's subtotal looks up ppGroup1 by
    // name.
    layOutGrandGroup();
    layOutGroup();
    layOutDetail();
    layOutSummary();
}

void BalanceSheetReport::layOutGrandGroup()
{
    report::Group& group =
        m_report.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("ppGroupHeaderBand2"),
                          QStringLiteral("ppGroupFooterBand2"));
    // A change of grand-group code starts a new grand group, with its own caption and total.
    group.setBreakField(QStringLiteral("CODIGO_GRANDE_GRUPO"));
    group.setKeepTogether(true);

    Band& header = group.header();
    header.setHeight(6.085);
    addField(header, QStringLiteral("ppDBText2"), QStringLiteral("DESCRICAO_GRANDE_GRUPO"),
             {0, 1.323, 70.908}, FontSpec::arial(8, true));

    // The grand group's total adds the amounts as printed, so the
    // liabilities total is positive too.
    Band& footer = group.footer();
    footer.setHeight(5.556);
    addFullWidthRule(footer, QStringLiteral("ppLine1"), 0);
    // Passing &group restarts this sum at each grand group. It adds SALDO as printed, not the
    // signed SALDO_COMPUTADO.
    addSum(footer, QStringLiteral("ppDBCalc2"), QStringLiteral("SALDO"),
           {159.279, 1.058, 42.598, kGrandTotalHeight}, FontSpec::arial(8, true), HAlign::Right,
           kAmountFormat, &group);
}

void BalanceSheetReport::layOutGroup()
{
    report::Group& group =
        m_report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ppGroupHeaderBand1"),
                          QStringLiteral("ppGroupFooterBand1"));
    group.setBreakField(QStringLiteral("CODIGO_GRUPO"));
    group.setKeepTogether(true);
    // A zero-height header: this group exists only to restart the subtotal and to keep its lines
    // together.
    group.header().setHeight(0);
    // Nothing but a gap after each group.
    group.footer().setHeight(1.852);
}

void BalanceSheetReport::layOutDetail()
{
    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), kLineHeight);
    detail.setGrowsWithContent(true);
    const FontSpec font = FontSpec::arial(7);

    // With repeated values suppressed, the group's caption prints only on the first line of each
    // group.
    addField(detail, QStringLiteral("ppDBText1"), QStringLiteral("DESCRICAO_GRUPO"),
             {2.646, 0, 30.692, kLineHeight}, FontSpec::arial(7, true))
        .setSuppressRepeatedValues(true);
    addField(detail, QStringLiteral("ppDBText20"), QStringLiteral("CODIGO_SUBGRUPO"),
             {35.190, 0, 9.260, kLineHeight}, font, HAlign::Right);
    addField(detail, QStringLiteral("ppDBText21"), QStringLiteral("DESCRICAO_SUBGRUPO"),
             {46.302, 0, 65.881, kLineHeight}, font);
    addField(detail, QStringLiteral("ppDBText3"), QStringLiteral("DETALHES_1"),
             {113.242, 0, 23.813, kLineHeight}, font);
    // A line's amount opens into the documents behind it. Its printed
    // columns pick the line; the amount itself tells apart lines that print
    // alike.
    addField(detail, QStringLiteral("ppDBText22"), QStringLiteral("SALDO"),
             {138.642, 0, 29.369, kLineHeight}, font, HAlign::Right, kAmountFormat)
        .setDrillTarget({QStringLiteral("SALDO"), BalanceSheetStatement::lineKeyColumns()});

    // This running sum restarts at each ppGroup1. It prints on every line but is visible only on
    // the last line, so there it shows the group's subtotal.
    m_subtotal =
        &addSum(detail, QStringLiteral("ppDBCalc1"), QStringLiteral("SALDO"),
                {171.186, 0, 30.692, kSubtotalHeight}, FontSpec::arial(7, true), HAlign::Right,
                kAmountFormat, m_report.findGroup(QStringLiteral("ppGroup1")));
    // Along the foot of the line, under the amount and the subtotal.
    m_subtotalRule = &addRule(detail, QStringLiteral("ppLine2"), 135.202, 3.175, 67.998);
    m_subtotalRule->setStyle(report::LineStyle::Dotted);
    m_subtotalRule->setColour(kSilver);

    // The handler reads the pipeline's current row, so it must run before each detail line prints.
    detail.setBeforePrint([this](Band& band) { DetailBeforePrint(band); });
}

void BalanceSheetReport::layOutSummary()
{
    Band& summary = m_report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 7.144);
    // The box spans the whole printable width, and the white label and sum are drawn over it.
    report::addBox(summary, QStringLiteral("ppShape2"), kGrey, QColor(Qt::black),
                   {0, 0.794, m_report.printableWidthMm(), 6.085});
    addLabel(summary, QStringLiteral("ppLabel1"), QStringLiteral("RESULTADO DO BALANÇO"),
             {1.058, 2.381, 36.513}, FontSpec::arial(8, true))
        .setTextColour(Qt::white);

    // Assets less liabilities: the amounts with the balance's sign.
    addSum(summary, QStringLiteral("ppDBCalc3"), QStringLiteral("SALDO_COMPUTADO"),
           {150.548, 2.381, 51.329, kGrandTotalHeight}, FontSpec::arial(8, true), HAlign::Right,
           kAmountFormat, nullptr)
        .setTextColour(Qt::white);
}

void BalanceSheetReport::DetailBeforePrint(Band&)
{
    const report::Pipeline& rows = *m_report.pipeline();
    const auto number = numberOf(rows, QStringLiteral("ROWCONTROL_NUM"));
    // A line counts as last only when ROWCONTROL_NUM is a number equal to ROWCONTROL_COUNT; when
    // either field is missing, the subtotal and rule stay hidden.
    const bool lastOfGroup = number && number == numberOf(rows, QStringLiteral("ROWCONTROL_COUNT"));
    m_subtotal->setVisible(lastOfGroup);
    m_subtotalRule->setVisible(lastOfGroup);
}

} // namespace zepra::reports::balance_sheet
