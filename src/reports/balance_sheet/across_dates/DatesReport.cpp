/*
 * Builds the printed side-by-side report. The constructor declares a memory pipeline's fields,
 * fills its rows from the view, lays out the bands that read them and appends a chart page.
 * fillRows and layOut must agree on the fields. Each row carries NEGRITO for bold, per-date S and
 * T amount fields and BLOCO for grouping. A line fills its S fields and every other row fills its
 * T fields; both fields share one box, so only one prints. A group breaking on BLOCO adds a
 * one-row gap after each block. A detail before-print hook sets every text's weight from NEGRITO.
 */
#include "DatesReport.h"

#include "DatesFigures.h"
#include "StructureChart.h"
#include "platform/report/Band.h"
#include "platform/report/Components.h"
#include "platform/report/LayoutKit.h"
#include "reports/balance_sheet/layout/BalanceSheetReport.h"
#include "reports/frame/ChartPage.h"

#include <algorithm>

namespace zepra::reports::balance_sheet::across_dates {

using report::Band;
using report::BandKind;
using report::FontSpec;
using report::HAlign;

namespace {

// Millimetres on a landscape letter page: what a line prints on the left,
// the figures sharing the rest, the variation's percentage narrower. Five
// or six dates take room from the description and the details.
constexpr double kWidth = 266.7;
constexpr double kGroupLeft = 1.0;
constexpr double kGroupWidth = 36.0;
constexpr double kCodeLeft = 37.5;
constexpr double kCodeWidth = 9.0;
constexpr double kDescriptionLeft = 48.0;
constexpr double kPercentWidth = 12.0;
constexpr double kGap = 1.0;
// Used both as the detail band's height and as the gap footer's height, so a gap is exactly one
// blank row.
constexpr double kRowHeight = 3.704;

// Horizontal layout of the columns after the code; these shift with the number of dates.
struct LeftColumns {
    double descriptionWidth;
    double detailsLeft;
    double detailsWidth;
    double figuresLeft;
};
LeftColumns leftColumns(int dateCount)
{
    // Up to four dates: description 56 mm wide, details from 105 mm at 25 mm wide, figures from
    // 131 mm. From five dates on, each shrinks to free room for the figures.
    if (dateCount <= 4)
        return { 56.0, 105.0, 25.0, 131.0 };
    return { 46.0, 95.0, 20.0, 116.0 };
}

// Two decimals with thousands grouping and a leading minus for negatives. Amounts use
// kAmountFormat instead.
const QString kPercentFormat = QStringLiteral("#,0.00;-#,0.00");

// Only Line rows print in regular weight; fillRows sets NEGRITO for every other kind.
enum class RowKind { Caption, Line, Subtotal, Total, Result };

forms::PageFrameLayout datesFrame()
{
    // Starts from the balance sheet's frame and changes only the title, the orientation, the
    // header rule's left edge and the footer positions.
    forms::PageFrameLayout layout = balanceSheetFrame();
    layout.title = DatesReport::title();
    layout.page.orientation = QPageLayout::Landscape;
    layout.headerRuleLeftMm = 0;
    layout.footer = { 169.60, 182.30, 252.68, 262.73 };
    return layout;
}

// The left edge and width of figure column `c`: the dates, then the
// variation's value (c == dates) and its percentage (c == dates + 1).
struct Box {
    double left;
    double width;
};
Box figureBox(int c, int dateCount)
{
    const double left = leftColumns(dateCount).figuresLeft;
    // The dates and the variation value share the width left after the percentage column equally.
    // Example with three dates: (266.7 − 131 − 12) / 4 = 30.925 mm. Date 0 sits at 131, 29.925
    // wide. The variation value (c = 3) sits at 223.775. The percentage sits at 254.7, 11 wide, so
    // the columns end at 265.7.
    const double amountWidth = (kWidth - left - kPercentWidth) / (dateCount + 1);
    if (c <= dateCount)
        return { left + c * amountWidth, amountWidth - kGap };
    // Any c past dateCount is the percentage column.
    return { left + (dateCount + 1) * amountWidth, kPercentWidth - kGap };
}

QVariant decimal(const std::optional<report::Decimal>& value)
{
    // An absent amount becomes a null QVariant, which prints blank.
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QString DatesReport::title()
{
    return QStringLiteral("Balanço Patrimonial - Datas Lado a Lado");
}

QString DatesReport::amountField(int column)
{
    // Column is zero-based, names one-based: column 0 gives "S1".
    return QStringLiteral("S%1").arg(column + 1);
}

QString DatesReport::totalField(int column)
{
    return QStringLiteral("T%1").arg(column + 1);
}

DatesReport::DatesReport(const BalanceSheetDates& dates, forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReportDatas"))
    , m_frame(m_report, datesFrame(), std::move(logo))
{
    m_report.setFormatSettings(report::FormatSettings::brazilian());
    m_report.device().documentName = QStringLiteral("Report");
    // The order must match the values fillRows appends: these six, then an S/T pair per date, then
    // the variation value, its percentage and BLOCO.
    QStringList fields{ QStringLiteral("LINHA"), QStringLiteral("NEGRITO"), QStringLiteral("GRUPO"),
        QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("DETALHES") };
    for (int d = 0; d < dates.dates.size(); ++d)
        fields << amountField(d) << totalField(d);
    fields << QStringLiteral("VARIACAO") << QStringLiteral("VARIACAO_PERCENTUAL") << QStringLiteral("BLOCO");
    m_rows = std::make_unique<report::MemoryPipeline>(QStringLiteral("ppPipelineDatas"), fields);
    // The pipeline must be attached before fillRows and layOut, whose fields read it by name.
    m_report.setPipeline(m_rows.get());
    fillRows(dates);
    layOut(dates);
    // The structure at each date, on a page of its own after the figures.
    forms::ChartPage::append(m_report, structureChart(dates));
}

DatesReport::~DatesReport() = default;

void DatesReport::fillRows(const BalanceSheetDates& dates)
{
    std::vector<QVariantList> rows;
    // Rows a gap follows: a group with its subtotal (the grand group's
    // caption with its first group), a grand group's total.
    int block = 0;
    const auto add
        = [&](RowKind kind, QVariant line, const QString& group, const QVariant& code,
              const QString& description, const QString& details, const Amounts& amounts) {
              // LINHA holds the line's index in the view and is the drill target's key field.
              // NEGRITO is true for every row but a line.
              QVariantList row{ line, kind != RowKind::Line, group, code, description, details };
              // A line's amount opens into its documents; a total's has no line.
              const bool isLine = kind == RowKind::Line;
              // Each date adds an S/T pair. A line row puts its amount in S and leaves T null; any
              // other row puts its amount in T and leaves S null.
              for (const auto& amount : amounts)
                  row << (isLine ? decimal(amount) : QVariant())
                      << (isLine ? QVariant() : decimal(amount));
              const Variation variation = variationOf(amounts);
              row << decimal(variation.value) << decimal(variation.percent) << block;
              rows.push_back(row);
          };
    // One empty amount per date, so the caption row prints no figures.
    const Amounts none(dates.dates.size());
    const QList<DatedGroup> groups = dates.groups();
    for (const DatedGroup& grand : dates.grandGroups()) {
        // The block is not advanced after the caption, so the caption shares the first group's
        // block and no gap falls between them.
        add(RowKind::Caption, {}, grand.caption, {}, {}, {}, none);
        for (const DatedGroup& group : groups) {
            if (!grand.lines.contains(group.lines.first()))
                continue;
            for (const int index : group.lines) {
                const DatedLine& line = dates.lines.at(index);
                // A code that is not a decimal parses to nothing and prints blank.
                add(RowKind::Line, index,
                    index == group.lines.first() ? line.groupCaption : QString(),
                    decimal(report::Decimal::parse(line.subgroupCode)), line.subgroup, line.details,
                    line.saldo);
            }
            add(RowKind::Subtotal, {}, {}, {}, QStringLiteral("Subtotal ") + group.caption, {},
                group.total);
            // Block advances after each subtotal and after each grand total. This puts the gap
            // after each group and gives a total its own block. The result row falls in the last
            // block.
            ++block;
        }
        add(RowKind::Total, {}, QStringLiteral("TOTAL ") + grand.caption, {}, {}, {}, grand.total);
        ++block;
    }
    add(RowKind::Result, {}, QStringLiteral("RESULTADO DO BALANÇO"), {}, {}, {}, dates.result());
    m_rows->setRows(std::move(rows));
}

void DatesReport::layOut(const BalanceSheetDates& dates)
{
    const int dateCount = int(dates.dates.size());
    const LeftColumns left = leftColumns(dateCount);
    // Six dates with their totals in bold fit their columns at 6.5 pt.
    const double points = dateCount <= 4 ? 7 : 6.5;
    const FontSpec font = FontSpec::arial(points);
    const FontSpec heading = FontSpec::arial(points, true);

    // The column headings, on every page above the lines.
    report::Group& all = m_report.addGroup(QStringLiteral("ppGroupDatas"),
        QStringLiteral("ppGroupHeaderDatas"), QStringLiteral("ppGroupFooterDatas"));
    all.setReprintHeaderOnSubsequentPages(true);
    // The outer group exists only to repeat the column headings; its footer takes no room.
    all.footer().setHeight(0);
    // The gap after each block of rows (see fillRows): a footer, so that no
    // page begins with one.
    report::Group& blocks = m_report.addGroup(QStringLiteral("ppGroupBloco"),
        QStringLiteral("ppGroupHeaderBloco"), QStringLiteral("ppGroupFooterBloco"));
    // Each change of BLOCO ends a block and prints its footer, the one-row gap. Because the gap is
    // a footer, it follows its block and never opens a page.
    blocks.setBreakField(QStringLiteral("BLOCO"));
    blocks.header().setHeight(0);
    blocks.footer().setHeight(kRowHeight);
    Band& header = all.header();
    header.setHeight(9.0);
    report::addFullWidthRule(header, QStringLiteral("ppLineCabecalho1"), 0.5);
    const auto headingLabel = [&](const QString& name, const QString& caption, double left,
                                  double top, double width, HAlign alignment) {
        report::addLabel(header, name, caption, { left, top, width }, heading, alignment);
    };
    headingLabel(QStringLiteral("ppLabelGrupo"), QStringLiteral("Grupo"), kGroupLeft, 4.6,
        kGroupWidth, HAlign::Left);
    headingLabel(QStringLiteral("ppLabelCodigo"), QStringLiteral("Código"), kCodeLeft, 4.6,
        kCodeWidth, HAlign::Right);
    headingLabel(QStringLiteral("ppLabelDescricao"), QStringLiteral("Descrição"), kDescriptionLeft,
        4.6, left.descriptionWidth, HAlign::Left);
    headingLabel(QStringLiteral("ppLabelDetalhes"), QStringLiteral("Detalhes"), left.detailsLeft,
        4.6, left.detailsWidth, HAlign::Left);
    const Box firstDate = figureBox(0, dateCount);
    // "Saldo em" spans from the first date's left edge to the last date's right edge. This reads
    // figureBox(dateCount − 1), so it assumes at least one date.
    const Box lastDate = figureBox(dateCount - 1, dateCount);
    headingLabel(QStringLiteral("ppLabelSaldos"), QStringLiteral("Saldo em"), firstDate.left, 1.2,
        lastDate.left + lastDate.width - firstDate.left, HAlign::Centre);
    for (int d = 0; d < dateCount; ++d) {
        const Box box = figureBox(d, dateCount);
        headingLabel(QStringLiteral("ppLabelData%1").arg(d + 1), dateHeading(dates.dates.at(d)),
            box.left, 4.6, box.width, HAlign::Right);
    }
    const Box value = figureBox(dateCount, dateCount);
    const Box percent = figureBox(dateCount + 1, dateCount);
    headingLabel(QStringLiteral("ppLabelVariacao"), QStringLiteral("Variação"), value.left, 1.2,
        percent.left + percent.width - value.left, HAlign::Centre);
    headingLabel(QStringLiteral("ppLabelVariacaoValor"), QStringLiteral("Valor"), value.left, 4.6,
        value.width, HAlign::Right);
    headingLabel(QStringLiteral("ppLabelVariacaoPercentual"), QStringLiteral("%"), percent.left,
        4.6, percent.width, HAlign::Right);
    report::addFullWidthRule(header, QStringLiteral("ppLineCabecalho2"), 8.5);

    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("ppDetailDatas"), kRowHeight);
    const auto field = [&](const QString& name, const QString& dataField, double left, double width,
                           HAlign alignment, const QString& format) -> report::DBText& {
        report::DBText& text = report::addField(
            detail, name, dataField, { left, 0.2, width, 3.175 }, font, alignment, format);
        // Collects every detail text so applyLineWeight can restyle them all before each row
        // prints.
        m_texts.push_back(&text);
        return text;
    };
    field(QStringLiteral("ppDBTextGrupo"), QStringLiteral("GRUPO"), kGroupLeft, kGroupWidth,
        HAlign::Left, {});
    field(QStringLiteral("ppDBTextCodigo"), QStringLiteral("CODIGO"), kCodeLeft, kCodeWidth,
        HAlign::Right, {});
    field(QStringLiteral("ppDBTextDescricao"), QStringLiteral("DESCRICAO"), kDescriptionLeft,
        left.descriptionWidth, HAlign::Left, {});
    field(QStringLiteral("ppDBTextDetalhes"), QStringLiteral("DETALHES"), left.detailsLeft,
        left.detailsWidth, HAlign::Left, {});
    for (int d = 0; d < dateCount; ++d) {
        const Box box = figureBox(d, dateCount);
        // A line's amount opens into the documents behind it at that date.
        field(QStringLiteral("ppDBText") + amountField(d), amountField(d), box.left, box.width,
            HAlign::Right, kAmountFormat)
            .setDrillTarget({ datesDrillKey(0, d, {}).figure, { QStringLiteral("LINHA") } });
        // The total's field shares the line amount's box; each row fills only one of the two.
        field(QStringLiteral("ppDBText") + totalField(d), totalField(d), box.left, box.width,
            HAlign::Right, kAmountFormat);
    }
    field(QStringLiteral("ppDBTextVariacao"), QStringLiteral("VARIACAO"), value.left, value.width,
        HAlign::Right, kAmountFormat);
    field(QStringLiteral("ppDBTextVariacaoPercentual"), QStringLiteral("VARIACAO_PERCENTUAL"),
        percent.left, percent.width, HAlign::Right, kPercentFormat);
    // Runs before each detail row prints, so the weight follows that row's NEGRITO.
    detail.setBeforePrint([this](Band&) { applyLineWeight(); });

    Band& summary = m_report.addBand(BandKind::Summary, QStringLiteral("ppSummaryDatas"), 8.0);
    report::addFullWidthRule(summary, QStringLiteral("ppLineRodape"), 0.5);
    // The summary band prints the note once, after the last row.
    report::addLabel(summary, QStringLiteral("ppLabelNota"),
        QStringLiteral(
            "Linhas casadas pelo que imprimem; em branco onde a linha não existe na data. "
            "Variação: a última data menos a anterior; %: sobre o valor absoluto da anterior."),
        { kGroupLeft, 1.5, kWidth - kGroupLeft }, FontSpec::arial(7, false, true), HAlign::Left);
}

void DatesReport::applyLineWeight()
{
    // Reads NEGRITO from the row being printed and applies it to every text's font, keeping each
    // font's other settings.
    const bool bold = m_rows->value(QStringLiteral("NEGRITO")).toBool();
    for (report::TextComponent* text : m_texts) {
        FontSpec font = text->font();
        font.bold = bold;
        text->setFont(font);
    }
}

} // namespace zepra::reports::balance_sheet::across_dates
