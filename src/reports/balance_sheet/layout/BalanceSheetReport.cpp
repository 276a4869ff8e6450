#include "BalanceSheetReport.h"

#include "platform/report/DisplayFormat.h"
#include "platform/report/Pipeline.h"

#include <optional>

namespace zepra::reports::balance_sheet {

using report::Band;
using report::BandKind;
using report::FontSpec;
using report::HAlign;

namespace {

// Millimetres from the band's top left corner.
constexpr double kLineHeight = 3.704;
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

report::DBText& addText(Band& band, const QString& name, const QString& field, double left, double top,
                        double width, double height, const FontSpec& font, HAlign alignment = HAlign::Left)
{
    auto& text = band.add<report::DBText>(name);
    text.setDataField(field);
    text.setGeometry(left, top, width, height);
    text.setFont(font);
    text.setAlignment(alignment);
    return text;
}

report::DBCalc& addSum(Band& band, const QString& name, const QString& field, const report::Group* reset,
                       double left, double top, double width, double height, const FontSpec& font,
                       const QColor& colour)
{
    auto& sum = band.add<report::DBCalc>(name);
    sum.setDataField(field);
    sum.setResetGroup(reset);
    sum.setGeometry(left, top, width, height);
    sum.setFont(font);
    sum.setTextColour(colour);
    sum.setAlignment(HAlign::Right);
    sum.setDisplayFormat(kAmountFormat);
    return sum;
}

report::Line& addRule(Band& band, const QString& name, double left, double top, double width)
{
    auto& rule = band.add<report::Line>(name);
    rule.setGeometry(left, top, width, 0.265);
    rule.setWeightPt(0.75);
    return rule;
}

std::optional<report::Decimal> numberOf(const report::Pipeline& rows, const QString& field)
{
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
    layout.page.margins = report::MarginsMm{6.35, 6.35, 6.35, 6.35};
    layout.headerHeightMm = 31.75;
    layout.logoLeftMm = 1.058;
    layout.companyFontPt = 7;
    layout.footer = {129.047, 141.745, 189.197, 199.25};
    layout.closingRuleTopMm = 31.485;
    return layout;
}

BalanceSheetReport::BalanceSheetReport(report::Pipeline& ppBDEPipeline, forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReport"))
    , m_frame(m_report, balanceSheetFrame(), std::move(logo))
{
    m_report.setPipeline(&ppBDEPipeline);
    // The library prints amounts and dates the Brazilian way whatever the
    // workstation's settings, on screen, on paper and from the command line.
    m_report.setFormatSettings(report::FormatSettings::brazilian());

    report::DeviceSettings& device = m_report.device();
    device.allowPrintToFile = true;
    device.documentName = QStringLiteral("Report");

    layOutGrandGroup();
    layOutGroup();
    layOutDetail();
    layOutSummary();
}

void BalanceSheetReport::layOutGrandGroup()
{
    report::Group& group = m_report.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("ppGroupHeaderBand2"),
                                             QStringLiteral("ppGroupFooterBand2"));
    group.setBreakField(QStringLiteral("CODIGO_GRANDE_GRUPO"));
    group.setKeepTogether(true);

    Band& header = group.header();
    header.setHeight(6.085);
    addText(header, QStringLiteral("ppDBText2"), QStringLiteral("DESCRICAO_GRANDE_GRUPO"), 0, 1.323, 70.908,
            kLineHeight, FontSpec::arial(8, true));

    // The grand group's total adds the amounts as printed, so the
    // liabilities total is positive too.
    Band& footer = group.footer();
    footer.setHeight(5.556);
    addRule(footer, QStringLiteral("ppLine1"), 0, 0, m_report.printableWidthMm());
    addSum(footer, QStringLiteral("ppDBCalc2"), QStringLiteral("SALDO"), &group, 159.279, 1.058, 42.598, 4.498,
           FontSpec::arial(8, true), Qt::black);
}

void BalanceSheetReport::layOutGroup()
{
    report::Group& group = m_report.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ppGroupHeaderBand1"),
                                             QStringLiteral("ppGroupFooterBand1"));
    group.setBreakField(QStringLiteral("CODIGO_GRUPO"));
    group.setKeepTogether(true);
    group.header().setHeight(0);
    // Nothing but a gap after each group.
    group.footer().setHeight(1.852);
}

void BalanceSheetReport::layOutDetail()
{
    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), kLineHeight);
    detail.setGrowsWithContent(true);
    const FontSpec font = FontSpec::arial(7);

    auto& caption = addText(detail, QStringLiteral("ppDBText1"), QStringLiteral("DESCRICAO_GRUPO"), 2.646, 0,
                            30.692, kLineHeight, FontSpec::arial(7, true));
    caption.setSuppressRepeatedValues(true);
    addText(detail, QStringLiteral("ppDBText20"), QStringLiteral("CODIGO_SUBGRUPO"), 35.190, 0, 9.260, kLineHeight,
            font, HAlign::Right);
    addText(detail, QStringLiteral("ppDBText21"), QStringLiteral("DESCRICAO_SUBGRUPO"), 46.302, 0, 65.881,
            kLineHeight, font);
    addText(detail, QStringLiteral("ppDBText3"), QStringLiteral("DETALHES_1"), 113.242, 0, 23.813, kLineHeight,
            font);
    addText(detail, QStringLiteral("ppDBText22"), QStringLiteral("SALDO"), 138.642, 0, 29.369, kLineHeight, font,
            HAlign::Right)
        .setDisplayFormat(kAmountFormat);

    m_subtotal = &addSum(detail, QStringLiteral("ppDBCalc1"), QStringLiteral("SALDO"),
                         m_report.findGroup(QStringLiteral("ppGroup1")), 171.186, 0, 30.692, 3.440,
                         FontSpec::arial(7, true), Qt::black);
    m_subtotalRule = &addRule(detail, QStringLiteral("ppLine2"), 135.202, 3.175, 67.998);
    m_subtotalRule->setStyle(report::LineStyle::Dotted);
    m_subtotalRule->setColour(kSilver);

    detail.setBeforePrint([this](Band& band) { DetailBeforePrint(band); });
}

void BalanceSheetReport::layOutSummary()
{
    Band& summary = m_report.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 7.144);
    auto& box = summary.add<report::Shape>(QStringLiteral("ppShape2"));
    box.setGeometry(0, 0.794, m_report.printableWidthMm(), 6.085);
    box.setFill(kGrey);

    auto& caption = summary.add<report::Label>(QStringLiteral("ppLabel1"));
    caption.setCaption(QStringLiteral("RESULTADO DO BALANÇO"));
    caption.setGeometry(1.058, 2.381, 36.513, kLineHeight);
    caption.setFont(FontSpec::arial(8, true));
    caption.setTextColour(Qt::white);

    // Assets less liabilities: the amounts with the balance's sign.
    addSum(summary, QStringLiteral("ppDBCalc3"), QStringLiteral("SALDO_COMPUTADO"), nullptr, 150.548, 2.381,
           51.329, 4.498, FontSpec::arial(8, true), Qt::white);
}

void BalanceSheetReport::DetailBeforePrint(Band&)
{
    const report::Pipeline& rows = *m_report.pipeline();
    const auto number = numberOf(rows, QStringLiteral("ROWCONTROL_NUM"));
    const bool lastOfGroup = number && number == numberOf(rows, QStringLiteral("ROWCONTROL_COUNT"));
    m_subtotal->setVisible(lastOfGroup);
    m_subtotalRule->setVisible(lastOfGroup);
}

} // namespace zepra::reports::balance_sheet
