/*
 * Builds a report's page header and footer bands from a PageFrameLayout and later fills in the
 * texts that change per run. The constructor applies the layout's page setup. buildHeader and
 * buildFooter then place the labels, rules, logo image, optional check box, code box and
 * print-time system variables, keeping pointers to the pieces fill() changes. fill() can only
 * follow construction: it sets the "Empresa:" and "Data Base:" values and the user name, and tries
 * the logo once through the provider.
 */
#include "PageFrame.h"

#include "platform/report/Report.h"

namespace zepra::forms {

using namespace zepra::report;

namespace {

// Header lines: the rule under logo and title, then "Empresa:", "Data
// Base:" and the option, each 3.969 mm below the one before; labels end
// where their values begin.
constexpr double kLogoWidth = 51.858;
constexpr double kLogoHeight = 20.373;
constexpr double kTitleHeight = 5.821;
// The header rule at 20.638 lies just under the logo's bottom at 20.373; the first text line
// starts at 23.019.
constexpr double kHeaderRuleTop = 20.638;
constexpr double kFirstLineTop = 23.019;
constexpr double kLineStep = 3.969;
constexpr double kLineHeight = 3.175;
constexpr double kCaptionRight = 20.902;
constexpr double kValueLeft = 21.431;
constexpr double kRightInset = 0.529; // between the code box and the printable edge
constexpr double kCodeBoxRise = 0.53; // the box starts this far above its text line
constexpr double kCodeBoxWidth = 14.552;
constexpr double kCodeBoxHeight = 5.027;
constexpr double kFooterHeight = 4.498;
constexpr double kFooterTextTop = 0.529;
constexpr double kFooterTextHeight = 3.704;

Label& addLabel(Band& band, const QString& name, const QString& caption, const FontSpec& font,
                double left, double top, double width, double height, HAlign alignment = HAlign::Left)
{
    auto& label = band.add<Label>(name);
    label.setCaption(caption);
    label.setFont(font);
    label.setGeometry(left, top, width, height);
    label.setAlignment(alignment);
    return label;
}

Line& addRule(Band& band, const QString& name, double left, double top, double length)
{
    auto& rule = band.add<Line>(name);
    // Every rule is 0.265 tall and 0.75 pt thick.
    rule.setGeometry(left, top, length, 0.265);
    rule.setWeightPt(0.75);
    return rule;
}

} // namespace

PageFrame::PageFrame(Report& report, const PageFrameLayout& layout, LogoProvider logo)
    : m_report(report)
    , m_logoProvider(std::move(logo))
{
    // The page setup is assigned before the printable width is read; that width places
    // right-aligned items and sets the default rule lengths in both bands.
    report.pageSetup() = layout.page;
    const double width = report.printableWidthMm();
    buildHeader(layout, width);
    buildFooter(layout, width);
}

void PageFrame::buildHeader(const PageFrameLayout& layout, double width)
{
    Band& header = m_report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), layout.headerHeightMm);
    const FontSpec lineFont = FontSpec::arial(layout.companyFontPt, false, true);
    // Right-hand items end 0.529 inside the printable width.
    const double right = width - kRightInset;

    m_logo = &header.add<Image>(QStringLiteral("ppImage1"));
    m_logo->setGeometry(layout.logoLeftMm, 0, kLogoWidth, kLogoHeight);
    m_logo->setStretch(true);
    m_logo->setKeepAspectRatio(false);
    m_logo->setCentre(true);

    // The 50-wide title box ends at the right edge with its bottom on the logo's bottom: top =
    // 20.373 - 5.821 = 14.552.
    auto& title = addLabel(header, QStringLiteral("ppLabel3"), layout.title, FontSpec::arial(14, true), right - 50,
                           kLogoHeight - kTitleHeight, 50, kTitleHeight, HAlign::Right);
    title.setAutoSize(true);

    addRule(header, QStringLiteral("ppLine4"), layout.headerRuleLeftMm, kHeaderRuleTop,
            layout.headerRuleLengthMm > 0 ? layout.headerRuleLengthMm : width);

    const auto addLine = [&](const QString& captionName, const QString& caption, const QString& valueName,
                             double top) -> Label* {
        // Each caption spans 5.902 to 20.902, right-aligned, so it ends just before its value at
        // 21.431.
        addLabel(header, captionName, caption, lineFont, kCaptionRight - 15, top, 15, kLineHeight, HAlign::Right)
            .setAutoSize(true);
        auto& value = addLabel(header, valueName, QString(), lineFont, kValueLeft, top, 100, kLineHeight);
        value.setAutoSize(true);
        return &value;
    };
    m_empresa = addLine(QStringLiteral("ppLabel7"), QStringLiteral("Empresa:"), QStringLiteral("ppEmpresa"),
                        kFirstLineTop);
    m_dataBase = addLine(QStringLiteral("ppLabel4"), QStringLiteral("Data Base:"), QStringLiteral("ppDataBase"),
                         kFirstLineTop + kLineStep);
    // Without the option the lowest line is "Data Base:" at 23.019 + 3.969 = 26.988.
    double lastLineTop = kFirstLineTop + kLineStep;

    if (layout.optionCaption) {
        // With the option the lowest line moves to 30.957, which also lowers the code box below.
        lastLineTop += kLineStep;
        m_option = &header.add<CheckBox>(QStringLiteral("myCheckBoxQuebrarObjetoCusto"));
        m_option->setGeometry(kValueLeft, lastLineTop, kLineHeight, kLineHeight);
        m_option->setColour(Qt::black);
        addLabel(header, QStringLiteral("ppLabel46"), *layout.optionCaption, FontSpec::arial(8, false, true),
                 kValueLeft + kLineHeight + 1.0, lastLineTop, 60, kLineHeight)
            .setAutoSize(true);
    }

    // The code box sits at the right end of the lowest text line.
    const double boxTop = lastLineTop - kCodeBoxRise;
    auto& box = header.add<Shape>(QStringLiteral("ppShape1"));
    // The box top sits 0.53 above the lowest line: 26.458 without the option.
    box.setGeometry(right - kCodeBoxWidth, boxTop, kCodeBoxWidth, kCodeBoxHeight);
    box.setFill(QColor(201, 201, 201));
    box.setOutline(std::nullopt);
    // The code label starts 1.323 inside the box, at boxTop + 0.53, which puts it back on the
    // lowest line's top.
    addLabel(header, QStringLiteral("ppLabel11"), layout.reportCode, FontSpec::arial(10, true),
             right - kCodeBoxWidth + 1.323, boxTop + kCodeBoxRise, 12.435, 4.233, HAlign::Centre);

    // The closing rule is drawn only when the layout gives its top.
    if (layout.closingRuleTopMm)
        addRule(header, QStringLiteral("ppLine3"), 0, *layout.closingRuleTopMm, width);
}

void PageFrame::buildFooter(const PageFrameLayout& layout, double width)
{
    Band& footer = m_report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), kFooterHeight);
    const FontSpec font = FontSpec::arial(8);
    const double top = kFooterTextTop;
    const double h = kFooterTextHeight;

    // The footer rule lies on the band's top edge, above the text row at 0.529.
    addRule(footer, QStringLiteral("ppLine7"), layout.footerRuleLeftMm, 0,
            layout.footerRuleLengthMm > 0 ? layout.footerRuleLengthMm : width);
    addLabel(footer, QStringLiteral("ppLabel21"), QStringLiteral("MORLAINE Software"), font, 2.646, top, 27.517, h);
    m_nomeUsuario = &addLabel(footer, QStringLiteral("ppNomeUsuario"), QString(), font, 77.788, top, 40, h);
    m_nomeUsuario->setAutoSize(true);
    addLabel(footer, QStringLiteral("ppLabel22"), QStringLiteral("Emissão:"), font, layout.footer.issueLabelMm, top,
             11.642, h);

    // Print date and page number are system variables, so no text is set for them here.
    auto& issued = footer.add<SystemVariable>(QStringLiteral("ppSystemVariable2"));
    issued.setVariable(SystemVariable::Kind::PrintDateTime);
    issued.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    issued.setFont(font);
    issued.setGeometry(layout.footer.issueValueMm, top, 22.225, h);

    addLabel(footer, QStringLiteral("ppLabel23"), QStringLiteral("Página:"), font, layout.footer.pageLabelMm, top,
             9.261, h);
    auto& page = footer.add<SystemVariable>(QStringLiteral("ppSystemVariable1"));
    page.setVariable(SystemVariable::Kind::PageNumber);
    page.setFont(font);
    page.setGeometry(layout.footer.pageValueMm, top, 3.440, h);
}

void PageFrame::fill(const PageFrameTexts& texts)
{
    // Tag 1 marks the logo as already tried. It is set before the provider runs, so a provider
    // that throws is not called again on later fills.
    if (m_logo->isVisible() && m_logo->tag() == 0) {
        m_logo->setTag(1);
        try {
            // With no provider, an empty image is set.
            m_logo->setPicture(m_logoProvider ? m_logoProvider() : QImage());
        } catch (...) {
            // A company without a usable logo prints without one.
        }
    }
    // Unlike the logo, these captions are replaced on every call.
    m_empresa->setCaption(texts.empresa);
    m_dataBase->setCaption(texts.dataBase);
    m_nomeUsuario->setCaption(texts.nomeUsuario);
}

} // namespace zepra::forms
