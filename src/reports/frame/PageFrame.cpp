#include "PageFrame.h"

#include "platform/db/ReportTransaction.h"
#include "platform/report/LayoutKit.h"
#include "platform/report/Report.h"

#include <utility>

namespace zepra::forms {

using namespace zepra::report;

namespace {

// Header lines: the rule under logo and title, then "Empresa:", "Data
// Base:" and the option, each 3.969 mm below the one before; labels end
// where their values begin. The header's text boxes are the design's own
// sizes, whatever their font; the footer's are one line box of theirs.
constexpr double kLogoWidth = 51.858;
constexpr double kLogoHeight = 20.373;
constexpr double kTitleHeight = 5.821;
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
constexpr double kCodeHeight = 4.233;
constexpr double kFooterHeight = 4.498;
constexpr double kFooterTextTop = 0.529;
constexpr double kMomentLeft = 31.75;
constexpr double kUserLeft = 77.788;
// The reading source's line, in a smaller type under the footer's texts;
// the footer grows by it only on the pages that carry it.
constexpr double kSourceLineTop = kFooterHeight;
constexpr double kSourceLineHeight = 2.910;

} // namespace

PageFrame::PageFrame(Report& report, const PageFrameLayout& layout, LogoProvider logo)
    : m_report(report)
    , m_logoProvider(std::move(logo))
{
    report.pageSetup() = layout.page;
    const double width = report.printableWidthMm();
    buildHeader(layout, width);
    buildFooter(layout, width);
}

void PageFrame::buildHeader(const PageFrameLayout& layout, double width)
{
    Band& header = m_report.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"),
                                    layout.headerHeightMm);
    const FontSpec lineFont = FontSpec::arial(layout.companyFontPt, false, true);
    const double right = width - kRightInset;

    m_logo = &header.add<Image>(QStringLiteral("ppImage1"));
    m_logo->setGeometry(layout.logoLeftMm, 0, kLogoWidth, kLogoHeight);
    m_logo->setStretch(true);
    m_logo->setKeepAspectRatio(false);
    m_logo->setCentre(true);

    addLabel(header, QStringLiteral("ppLabel3"), layout.title,
             {right - 50, kLogoHeight - kTitleHeight, 50, kTitleHeight}, FontSpec::arial(14, true),
             HAlign::Right)
        .setAutoSize(true);

    addRule(header, QStringLiteral("ppLine4"), layout.headerRuleLeftMm, kHeaderRuleTop,
            layout.headerRuleLengthMm > 0 ? layout.headerRuleLengthMm : width);

    const auto addLine = [&](const QString& captionName, const QString& caption,
                             const QString& valueName, double top) -> Label* {
        addLabel(header, captionName, caption, {kCaptionRight - 15, top, 15, kLineHeight}, lineFont,
                 HAlign::Right)
            .setAutoSize(true);
        auto& value =
            addLabel(header, valueName, QString(), {kValueLeft, top, 100, kLineHeight}, lineFont);
        value.setAutoSize(true);
        return &value;
    };
    m_empresa = addLine(QStringLiteral("ppLabel7"), QStringLiteral("Empresa:"),
                        QStringLiteral("ppEmpresa"), kFirstLineTop);
    m_dataBase = addLine(QStringLiteral("ppLabel4"), QStringLiteral("Data Base:"),
                         QStringLiteral("ppDataBase"), kFirstLineTop + kLineStep);
    double lastLineTop = kFirstLineTop + kLineStep;

    if (layout.optionCaption) {
        lastLineTop += kLineStep;
        m_option = &header.add<CheckBox>(QStringLiteral("myCheckBoxQuebrarObjetoCusto"));
        m_option->setGeometry(kValueLeft, lastLineTop, kLineHeight, kLineHeight);
        m_option->setColour(Qt::black);
        addLabel(header, QStringLiteral("ppLabel46"), *layout.optionCaption,
                 {kValueLeft + kLineHeight + 1.0, lastLineTop, 60, kLineHeight},
                 FontSpec::arial(8, false, true))
            .setAutoSize(true);
    }

    // The code box sits at the right end of the lowest text line.
    const double boxTop = lastLineTop - kCodeBoxRise;
    addBox(header, QStringLiteral("ppShape1"), QColor(201, 201, 201), std::nullopt,
           {right - kCodeBoxWidth, boxTop, kCodeBoxWidth, kCodeBoxHeight});
    addLabel(header, QStringLiteral("ppLabel11"), layout.reportCode,
             {right - kCodeBoxWidth + 1.323, boxTop + kCodeBoxRise, 12.435, kCodeHeight},
             FontSpec::arial(10, true), HAlign::Centre);

    if (layout.closingRuleTopMm)
        addFullWidthRule(header, QStringLiteral("ppLine3"), *layout.closingRuleTopMm);
}

void PageFrame::buildFooter(const PageFrameLayout& layout, double width)
{
    Band& footer =
        m_report.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), kFooterHeight);
    m_footer = &footer;
    const FontSpec font = FontSpec::arial(8);
    const double top = kFooterTextTop;

    addRule(footer, QStringLiteral("ppLine7"), layout.footerRuleLeftMm, 0,
            layout.footerRuleLengthMm > 0 ? layout.footerRuleLengthMm : width);
    addLabel(footer, QStringLiteral("ppLabel21"), QStringLiteral("MORLAINE Software"),
             {2.646, top, 27.517}, font);
    // Between the maker and the user, the one stretch every frame leaves
    // free: the database's moment the figures show, which differs from the
    // issue moment when the report was read earlier or elsewhere.
    m_momento = &addLabel(footer, QStringLiteral("ppMomento"), QString(), {kMomentLeft, top, 45}, font);
    m_momento->setAutoSize(true);
    m_momento->setVisible(false);
    m_nomeUsuario =
        &addLabel(footer, QStringLiteral("ppNomeUsuario"), QString(), {kUserLeft, top, 40}, font);
    m_nomeUsuario->setAutoSize(true);
    addLabel(footer, QStringLiteral("ppLabel22"), QStringLiteral("Emissão:"),
             {layout.footer.issueLabelMm, top, 11.642}, font);
    addSystemVariable(footer, QStringLiteral("ppSystemVariable2"),
                      SystemVariable::Kind::PrintDateTime,
                      {layout.footer.issueValueMm, top, 22.225}, font, HAlign::Left,
                      QStringLiteral("dd/mm/yyyy hh:nn"));
    addLabel(footer, QStringLiteral("ppLabel23"), QStringLiteral("Página:"),
             {layout.footer.pageLabelMm, top, 9.261}, font);
    addSystemVariable(footer, QStringLiteral("ppSystemVariable1"), SystemVariable::Kind::PageNumber,
                      {layout.footer.pageValueMm, top, 3.440}, font);
    m_source = &addLabel(footer, QStringLiteral("ppLidoEm"), QString(),
                         {2.646, kSourceLineTop, width - 2.646, kSourceLineHeight}, FontSpec::arial(6));
    m_source->setVisible(false);
}

void PageFrame::fill(const PageFrameTexts& texts)
{
    if (m_logo->isVisible() && m_logo->tag() == 0) {
        m_logo->setTag(1);
        try {
            m_logo->setPicture(m_logoProvider ? m_logoProvider() : QImage());
        } catch (...) {
            // A company without a usable logo prints without one.
        }
    }
    m_empresa->setCaption(texts.empresa);
    m_dataBase->setCaption(texts.dataBase);
    m_nomeUsuario->setCaption(texts.nomeUsuario);
    m_momento->setCaption(texts.momento.isValid()
                              ? QStringLiteral("Posição em: ") + db::momentText(texts.momento)
                              : QString());
    m_momento->setVisible(texts.momento.isValid());
    const QString& source = texts.lidoEm;
    m_source->setCaption(source);
    m_source->setVisible(!source.isEmpty());
    m_footer->setHeight(source.isEmpty() ? kFooterHeight : kSourceLineTop + kSourceLineHeight);
}

} // namespace zepra::forms
