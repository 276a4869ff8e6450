#include "InconsistencyReportLayout.h"

#include "platform/report/Report.h"

namespace zepra::errors {

namespace {

using report::Band;
using report::BandKind;
using report::FontSpec;
using report::HAlign;

// Every rule is this long: it runs a little into the right margin, as the
// ERP's printed reports always have.
constexpr double kRuleWidth = 202.142;

// Height of one line of Arial text at that size, as the report designer
// sizes its text boxes.
constexpr double textHeight(double points)
{
    return points * 0.43;
}

report::Label& label(Band& band, const QString& name, const QString& caption, double left,
                     double top, const FontSpec& font)
{
    auto& item = band.add<report::Label>(name);
    item.setCaption(caption);
    item.setFont(font);
    item.setAutoSize(true);
    item.setGeometry(left, top, 0, textHeight(font.pointSize));
    return item;
}

// A caption that keeps its box: longer texts are cut at its edge.
report::Label& fixedLabel(Band& band, const QString& name, double left, double top, double width,
                          const FontSpec& font)
{
    auto& item = band.add<report::Label>(name);
    item.setFont(font);
    item.setGeometry(left, top, width, textHeight(font.pointSize));
    return item;
}

void rule(Band& band, const QString& name, double left, double top)
{
    auto& line = band.add<report::Line>(name);
    line.setWeightPt(0.75);
    line.setGeometry(left, top, kRuleWidth, 0.265);
}

report::DBText& field(Band& band, const QString& dataField, double left, double width, HAlign alignment)
{
    auto& item = band.add<report::DBText>(QStringLiteral("pp") + dataField);
    item.setDataField(dataField);
    item.setFont(FontSpec::arial(8));
    item.setAlignment(alignment);
    item.setGeometry(left, 0, width, textHeight(8));
    return item;
}

void layOutHeader(Band& header)
{
    const FontSpec italic = FontSpec::arial(9, false, true);
    auto& title = header.add<report::Label>(QStringLiteral("ppTitulo"));
    title.setCaption(QStringLiteral("Relação Inconsistências Contabilização"));
    title.setFont(FontSpec::arial(14, true));
    title.setAlignment(HAlign::Right);
    title.setGeometry(99.748, 11.377, 97.102, textHeight(14));

    rule(header, QStringLiteral("ppLinhaTitulo"), 0.265, 18.256);
    label(header, QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), 0.794, 20.638, italic);
    fixedLabel(header, QStringLiteral("pplbEmpresa"), 15.610, 20.638, 113.242, italic);
    label(header, QStringLiteral("ppLabelPeriodo"), QStringLiteral("Período:"), 2.117, 25.400, italic);
    fixedLabel(header, QStringLiteral("pplbPeriodo"), 15.610, 25.400, 67.733, italic);
    rule(header, QStringLiteral("ppLinhaColunasTopo"), 0, 32.808);

    struct Heading {
        const char* name;
        const char* caption;
        double left;
    };
    const Heading headings[] = {
        {"ppTituloEmpresa", "Empresa", 0.794},     {"ppTituloData", "Data", 13.229},
        {"ppTituloChave", "Chave", 40.217},        {"ppTituloEspecie", "Espécie", 49.477},
        {"ppTituloDocumento", "Documento", 86.519}, {"ppTituloDescricao", "Descrição", 107.950},
    };
    for (const Heading& h : headings)
        label(header, QLatin1String(h.name), QString::fromUtf8(h.caption), h.left, 33.338, FontSpec::arial(8));
    rule(header, QStringLiteral("ppLinhaColunasBase"), 0, 37.306);
}

void layOutDetail(Band& detail)
{
    field(detail, QStringLiteral("CODIGO_EMPRESA"), 0.529, 11.113, HAlign::Right);
    field(detail, QStringLiteral("DATA"), 13.229, 16.933, HAlign::Left);
    field(detail, QStringLiteral("CHAVE"), 30.956, 17.463, HAlign::Right);
    field(detail, QStringLiteral("ESPECIE"), 49.213, 35.983, HAlign::Left);
    field(detail, QStringLiteral("DOCUMENTO"), 86.519, 20.638, HAlign::Left);
    // The whole description, not the cut the grid shows.
    auto& description = field(detail, QStringLiteral("DESCRICAO_ERRO"), 107.950, 85.461, HAlign::Left);
    description.setWordWrap(true);
    description.setStretch(true);
}

void layOutFooter(Band& footer)
{
    const FontSpec font = FontSpec::arial(9);
    rule(footer, QStringLiteral("ppLinhaRodape"), 0, 0);
    label(footer, QStringLiteral("ppRodape"), QStringLiteral("Zepra - Sistemas Corporativos - RB"), 0, 0.529, font);
    label(footer, QStringLiteral("ppLabelEmissao"), QStringLiteral("Emissão:"), 138.377, 0.529, font);
    auto& issued = footer.add<report::SystemVariable>(QStringLiteral("ppEmissao"));
    issued.setVariable(report::SystemVariable::Kind::PrintDateTime);
    issued.setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    issued.setFont(font);
    issued.setAutoSize(true);
    issued.setGeometry(153.723, 0.529, 0, textHeight(9));
    label(footer, QStringLiteral("ppLabelPagina"), QStringLiteral("Pag.:"), 178.859, 0.529, font);
    auto& page = footer.add<report::SystemVariable>(QStringLiteral("ppPagina"));
    page.setVariable(report::SystemVariable::Kind::PageNumber);
    page.setFont(font);
    page.setAlignment(HAlign::Right);
    page.setAutoSize(true);
    page.setGeometry(194.998, 0.529, kRuleWidth - 194.998, textHeight(9));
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
    detail.setGrowsWithContent(true);
    layOutDetail(detail);
    layOutFooter(relatorio.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 5.027));

    report::DeviceSettings& device = relatorio.device();
    device.allowPrintToFile = true;
    device.documentName = QStringLiteral("Relação Inconsistências Contabilização");
}

} // namespace zepra::errors
