/*
 * Builds the printed inconsistency list on an A4 portrait page. The page header holds the title,
 * company and period captions with two value labels created empty, and the column headings between
 * two rules. The detail line shows six database fields, and the footer has a rule, the issue date
 * and the page number. Positions are millimetres within their band. The detail band grows so that
 * the error description can wrap onto several lines.
 */
#include "InconsistencyReportLayout.h"

#include "platform/report/LayoutKit.h"
#include "platform/report/Report.h"

namespace zepra::errors {

namespace {

using report::addField;
using report::addLabel;
using report::addRule;
using report::addSystemVariable;
using report::Band;
using report::BandKind;
using report::FontSpec;
using report::HAlign;

// Every rule is this long: it runs a little into the right margin, as the
// ERP's printed reports always have.
constexpr double kRuleWidth = 202.142;

// This report's design sizes its text boxes tighter than the standard line
// box: 0.43 mm a point.
constexpr double kTitleHeight = 6.02;   // 14 pt
constexpr double kCaptionHeight = 3.87; // 9 pt
// Inside the 3.704 mm detail band, a 3.44 mm box leaves 0.264 mm below each line.
constexpr double kColumnHeight = 3.44;  // 8 pt

void layOutHeader(Band& header)
{
    const FontSpec italic = FontSpec::arial(9, false, true);
    // Right-aligned in a box from 99.748 to 196.85 mm, so the title ends 5.292 mm before the rules
    // do.
    addLabel(header, QStringLiteral("ppTitulo"),
             QStringLiteral("Relação Inconsistências Contabilização"),
             {99.748, 11.377, 97.102, kTitleHeight}, FontSpec::arial(14, true), HAlign::Right);

    addRule(header, QStringLiteral("ppLinhaTitulo"), 0.265, 18.256, kRuleWidth);
    // Given width 0 and set to size itself to its caption.
    addLabel(header, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"),
             {0.794, 20.638, 0, kCaptionHeight}, italic)
        .setAutoSize(true);
    // Filled before each print; longer texts are cut at the box's edge.
    addLabel(header, QStringLiteral("pplbEmpresa"), QString(),
             {15.610, 20.638, 113.242, kCaptionHeight}, italic);
    addLabel(header, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"),
             {2.117, 25.400, 0, kCaptionHeight}, italic)
        .setAutoSize(true);
    addLabel(header, QStringLiteral("pplbPeriodo"), QString(),
             {15.610, 25.400, 67.733, kCaptionHeight}, italic);
    // The headings sit between this rule at 32.808 and the one at 37.306: a heading at 33.338 with
    // a height of 3.44 mm ends at 36.778, inside the band's 38.1 mm.
    addRule(header, QStringLiteral("ppLinhaColunasTopo"), 0, 32.808, kRuleWidth);

    struct Heading {
        const char* name;
        const char* caption;
        double left;
    };
    const Heading headings[] = {
        {"ppTituloEmpresa", "Empresa", 0.794},      {"ppTituloData", "Data", 13.229},
        {"ppTituloChave", "Chave", 40.217},         {"ppTituloEspecie", "Espécie", 49.477},
        {"ppTituloDocumento", "Documento", 86.519}, {"ppTituloDescricao", "Descrição", 107.950},
    };
    // Headings of the left-aligned columns share their field's left edge (Data 13.229, Documento
    // 86.519, Descrição 107.950). The right-aligned Chave field ends at 30.956 + 17.463 = 48.419,
    // so its heading at 40.217 stands over the field's right part.
    for (const Heading& h : headings)
        addLabel(header, QLatin1String(h.name), QString::fromUtf8(h.caption),
                 {h.left, 33.338, 0, kColumnHeight}, FontSpec::arial(8))
            .setAutoSize(true);
    addRule(header, QStringLiteral("ppLinhaColunasBase"), 0, 37.306, kRuleWidth);
}

void layOutDetail(Band& detail)
{
    struct Column {
        const char* field;
        double left;
        double width;
        HAlign alignment;
        bool whole; // wraps, the line growing to hold all of it
    };
    // The whole description, not the cut the grid shows.
    const Column columns[] = {
        {"CODIGO_EMPRESA", 0.529, 11.113, HAlign::Right, false},
        {"DATA", 13.229, 16.933, HAlign::Left, false},
        {"CHAVE", 30.956, 17.463, HAlign::Right, false},
        {"ESPECIE", 49.213, 35.983, HAlign::Left, false},
        {"DOCUMENTO", 86.519, 20.638, HAlign::Left, false},
        {"DESCRICAO_ERRO", 107.950, 85.461, HAlign::Left, true},
    };
    for (const Column& c : columns) {
        const QString field = QLatin1String(c.field);
        auto& text = addField(detail, QStringLiteral("pp") + field, field,
                              {c.left, 0, c.width, kColumnHeight}, FontSpec::arial(8), c.alignment);
        // Only the description wraps and stretches; the other five fields keep their fixed box.
        text.setWordWrap(c.whole);
        text.setStretch(c.whole);
    }
}

void layOutFooter(Band& footer)
{
    const FontSpec font = FontSpec::arial(9);
    // The rule sits at the band's top. The texts start 0.529 mm below it and, being 3.87 mm tall,
    // end at 4.399 mm inside the 5.027 mm band.
    addRule(footer, QStringLiteral("ppLinhaRodape"), 0, 0, kRuleWidth);
    addLabel(footer, QStringLiteral("ppRodape"),
             QStringLiteral("Zepra - Sistemas Corporativos - RB"), {0, 0.529, 0, kCaptionHeight},
             font)
        .setAutoSize(true);
    addLabel(footer, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"),
             {138.377, 0.529, 0, kCaptionHeight}, font)
        .setAutoSize(true);
    // Prints only the day of the print moment, in the dd/mm/yyyy pattern.
    addSystemVariable(
        footer, QStringLiteral("ppEmissao"), report::SystemVariable::Kind::PrintDateTime,
        {153.723, 0.529, 0, kCaptionHeight}, font, HAlign::Left, QStringLiteral("dd/mm/yyyy"))
        .setAutoSize(true);
    addLabel(footer, QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"),
             {178.859, 0.529, 0, kCaptionHeight}, font)
        .setAutoSize(true);
    // Ends where the rules end.
    addSystemVariable(footer, QStringLiteral("ppPagina"), report::SystemVariable::Kind::PageNumber,
                      {194.998, 0.529, kRuleWidth - 194.998, kCaptionHeight}, font, HAlign::Right)
        .setAutoSize(true);
}

} // namespace

void layOutInconsistencyReport(report::Report& relatorio)
{
    report::PageSetup& page = relatorio.pageSetup();
    page.paper = QPageSize::A4;
    page.orientation = QPageLayout::Portrait;
    page.margins = report::MarginsMm{6.35, 6.35, 6.35, 19.05};

    layOutHeader(relatorio.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 38.1));
    Band& detail = relatorio.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 3.704);
    // Lets the detail line grow past the band's 3.704 mm when the wrapped description needs more.
    detail.setGrowsWithContent(true);
    layOutDetail(detail);
    layOutFooter(relatorio.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 5.027));

    report::DeviceSettings& device = relatorio.device();
    // The print job may go to a file, and it takes the title's text as its document name.
    device.allowPrintToFile = true;
    device.documentName = QStringLiteral("Relação Inconsistências Contabilização");
}

} // namespace zepra::errors
