#include "ComparativeReport.h"

#include "platform/report/Band.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"
#include "platform/report/Components.h"

#include <QCoreApplication>

#include <algorithm>

namespace zepra::reports::income_statement::comparative {

namespace {

using report::Band;
using report::BandKind;
using report::DBText;
using report::FontSpec;
using report::HAlign;
using report::Label;
using Rule = report::Line;

// Millimetres. The captions and sign marks take the left of the page; the
// rest is shared by the months and the total (which holds the largest
// figures, so it is wider), each cut into the value and its share of the
// net revenue.
constexpr double kWidth = 266.7; // printable width of a landscape letter page
constexpr double kCaptionLeft = 1.0;
constexpr double kCaptionWidth = 44.0;
constexpr double kSignLeft = 45.5;
constexpr double kSignWidth = 4.5;
constexpr double kFiguresLeft = 50.5;
constexpr double kTotalWeight = 1.25; // the total column against a month's
constexpr double kGap = 0.8;          // between neighbouring figures
constexpr double kRowHeight = 3.97;
constexpr double kRuleHeight = 0.265;

// Widths in em of Arial digits: the widest amount a month is given room for
// ("9.999.999,99") and the widest share ("-100,00").
constexpr double kAmountEm = 6.1;
constexpr double kShareEm = 3.6;
constexpr double kMmPerPoint = 25.4 / 72.0;

// The font of the figures: as large as lets a month's column hold both, from
// 7 pt down to 4.5 pt for twelve months with their shares.
double figurePoints(double monthWidthMm, bool analiseVertical)
{
    const double ems = analiseVertical ? kAmountEm + kShareEm : kAmountEm;
    const double room = monthWidthMm - (analiseVertical ? 2 : 1) * kGap;
    return std::clamp(room / (ems * kMmPerPoint), 4.5, 7.0);
}

const QString kAmount = QStringLiteral("##,#0.00");

// A landscape letter page in the library's frame, as the single income
// statement prints: the same rules and footer, its own title and code, and
// the vertical analysis shown on the option line.
forms::PageFrameLayout comparativeFrame()
{
    forms::PageFrameLayout layout = incomeStatementFrame();
    layout.title = ComparativeReport::title();
    layout.reportCode = ComparativeReport::reportCode();
    layout.optionCaption = QCoreApplication::translate(
        "ComparativeIncomeStatement", "Análise Vertical (% da Receita Líquida)");
    return layout;
}

Label& label(Band& band, const QString& name, const QString& caption, double left, double top,
             double width, const FontSpec& font, HAlign alignment)
{
    auto& item = band.add<Label>(name);
    item.setCaption(caption);
    item.setFont(font);
    item.setAlignment(alignment);
    item.setGeometry(left, top, width, font.pointSize > 7 ? 3.704 : 3.175);
    return item;
}

void rule(Band& band, const QString& name, double top)
{
    auto& line = band.add<Rule>(name);
    line.setGeometry(0, top, kWidth, kRuleHeight);
    line.setWeightPt(0.75);
}

// Where a figure column sits: the value, then its share.
struct ColumnBox {
    double left;
    double valueWidth;
    double shareLeft;
    double shareWidth;
    double width;
};

// The months' columns, then the total's (index == months).
ColumnBox columnBox(int index, int months, bool analiseVertical)
{
    const double monthWidth = (kWidth - kFiguresLeft) / (months + kTotalWeight);
    const double width = index == months ? monthWidth * kTotalWeight : monthWidth;
    const double left = kFiguresLeft + index * monthWidth;
    const double points = figurePoints(monthWidth, analiseVertical);
    const double shareWidth = analiseVertical ? kShareEm * points * kMmPerPoint : 0;
    const double valueWidth = width - shareWidth - (analiseVertical ? 2 * kGap : kGap);
    return {left, valueWidth, left + valueWidth + kGap, shareWidth, width};
}

double monthWidth(int months)
{
    return (kWidth - kFiguresLeft) / (months + kTotalWeight);
}

} // namespace

QString ComparativeReport::title()
{
    return QCoreApplication::translate(
        "ComparativeIncomeStatement", "Demonstrativo do Resultado - Comparativo Mensal");
}

QString ComparativeReport::reportCode()
{
    return QStringLiteral("CTB005");
}

QString ComparativeReport::valueField(int month)
{
    return QStringLiteral("V%1").arg(month + 1);
}

QString ComparativeReport::shareField(int month)
{
    return QStringLiteral("AV%1").arg(month + 1);
}

QString ComparativeReport::totalValueField()
{
    return QStringLiteral("VT");
}

QString ComparativeReport::totalShareField()
{
    return QStringLiteral("AVT");
}

ComparativeReport::ComparativeReport(const ComparativeStatement& statement, bool analiseVertical,
                                     forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReportComparativo"))
    , m_frame(m_report, comparativeFrame(), std::move(logo))
{
    // Amounts the Brazilian way whatever the workstation's settings.
    m_report.setFormatSettings(report::FormatSettings::brazilian());
    QStringList fields{QStringLiteral("LINHA"), QStringLiteral("SINAL"), QStringLiteral("NEGRITO")};
    for (int m = 0; m < statement.columns.size(); ++m)
        fields << valueField(m) << shareField(m);
    fields << totalValueField() << totalShareField();
    m_rows = std::make_unique<report::MemoryPipeline>(QStringLiteral("ppPipelineComparativo"), fields);
    m_report.setPipeline(m_rows.get());
    fillRows(statement);
    layOut(statement, analiseVertical);
    m_frame.optionCheckBox()->setChecked(analiseVertical);
}

ComparativeReport::~ComparativeReport() = default;

void ComparativeReport::fillRows(const ComparativeStatement& statement)
{
    const auto decimal = [](const std::optional<report::Decimal>& value) {
        return value ? QVariant::fromValue(*value) : QVariant();
    };
    std::vector<QVariantList> rows;
    for (const BlockLineSpec& line : kStatementBlock) {
        QVariantList row{ QCoreApplication::translate("ComparativeIncomeStatement", line.name),
            QLatin1String(line.sign.mark()), line.bold };
        for (const MonthColumn& column : statement.columns)
            row << decimal(column.figures[size_t(line.line)])
                << decimal(verticalAnalysis(column.figures, line.line));
        row << decimal(statement.total[size_t(line.line)])
            << decimal(verticalAnalysis(statement.total, line.line));
        rows.push_back(std::move(row));
    }
    m_rows->setRows(std::move(rows));
}

void ComparativeReport::layOut(const ComparativeStatement& statement, bool analiseVertical)
{
    const int months = int(statement.columns.size());
    const int columns = months + 1;
    const double points = figurePoints(monthWidth(months), analiseVertical);
    const FontSpec headingFont = FontSpec::arial(std::min(points + 1, 8.0), true);
    const FontSpec subheadingFont = FontSpec::arial(points, true);

    // The column headings, once above the lines.
    report::Group& all = m_report.addGroup(QStringLiteral("ppGroupComparativo"),
                                           QStringLiteral("ppGroupHeaderComparativo"),
                                           QStringLiteral("ppGroupFooterComparativo"));
    all.setKeepTogether(true);
    all.setReprintHeaderOnSubsequentPages(true);
    all.footer().setHeight(0);
    Band& heading = all.header();
    heading.setHeight(analiseVertical ? 10.6 : 7.0);
    rule(heading, QStringLiteral("ppLineCabecalho1"), 0.5);
    label(heading, QStringLiteral("ppLabelLinha"),
        QCoreApplication::translate("ComparativeIncomeStatement", "Demonstrativo"), kCaptionLeft,
        1.6, kCaptionWidth, headingFont, HAlign::Left);
    const double subheadingTop = 5.6;
    for (int c = 0; c < columns; ++c) {
        const ColumnBox box = columnBox(c, months, analiseVertical);
        const bool total = c == months;
        const QString suffix = total ? QStringLiteral("Total") : QString::number(c + 1);
        // Over the value and its share together, or over the value alone.
        const QString caption = total
            ? QCoreApplication::translate("ComparativeIncomeStatement", "Total")
            : monthHeading(statement.columns[c].month);
        if (analiseVertical)
            label(heading, QStringLiteral("ppLabelMes") + suffix, caption, box.left, 1.6,
                  box.width - kGap, headingFont, HAlign::Centre);
        else
            label(heading, QStringLiteral("ppLabelMes") + suffix, caption, box.left, 1.6,
                  box.valueWidth, headingFont, HAlign::Right);
        if (analiseVertical) {
            label(heading, QStringLiteral("ppLabelValor") + suffix,
                QCoreApplication::translate("ComparativeIncomeStatement", "Valor"), box.left,
                subheadingTop, box.valueWidth, subheadingFont, HAlign::Right);
            label(heading, QStringLiteral("ppLabelAV") + suffix,
                QCoreApplication::translate("ComparativeIncomeStatement", "AV%"), box.shareLeft,
                subheadingTop, box.shareWidth, subheadingFont, HAlign::Right);
        }
    }
    rule(heading, QStringLiteral("ppLineCabecalho2"), heading.height() - 1.0);

    // One line per row, the results in bold, every other line shaded.
    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("ppDetailComparativo"), kRowHeight);
    detail.setAlternateFill(QColor(235, 235, 235));
    const auto text = [&](const QString& name, const QString& field, double left, double width,
                          HAlign alignment, const QString& format) {
        auto& item = detail.add<DBText>(name);
        item.setDataField(field);
        item.setFont(FontSpec::arial(points));
        item.setAlignment(alignment);
        item.setDisplayFormat(format);
        item.setGeometry(left, 0.4, width, 3.175);
        m_rowTexts.push_back(&item);
    };
    text(QStringLiteral("ppDBTextLinha"), QStringLiteral("LINHA"), kCaptionLeft, kCaptionWidth,
         HAlign::Left, {});
    text(QStringLiteral("ppDBTextSinal"), QStringLiteral("SINAL"), kSignLeft, kSignWidth,
         HAlign::Left, {});
    for (int c = 0; c < columns; ++c) {
        const ColumnBox box = columnBox(c, months, analiseVertical);
        const bool total = c == months;
        const QString value = total ? totalValueField() : valueField(c);
        const QString share = total ? totalShareField() : shareField(c);
        text(QStringLiteral("ppDBText") + value, value, box.left, box.valueWidth, HAlign::Right,
             kAmount);
        if (analiseVertical)
            text(QStringLiteral("ppDBText") + share, share, box.shareLeft, box.shareWidth,
                 HAlign::Right, kAmount);
    }
    // The total column stands apart from the months.
    auto& separator = detail.add<Rule>(QStringLiteral("ppLineTotal"));
    separator.setOrientation(Rule::Orientation::Vertical);
    separator.setWeightPt(0.5);
    separator.setGeometry(columnBox(months, months, analiseVertical).left - kGap / 2, 0,
                          kRuleHeight, kRowHeight);
    detail.setBeforePrint([this](Band&) { applyLineWeight(); });

    // What the total column and the shares mean, and the months that had
    // nothing to show.
    Band& summary = m_report.addBand(BandKind::Summary, QStringLiteral("ppSummaryComparativo"), 9.0);
    rule(summary, QStringLiteral("ppLineRodape"), 0.3);
    QString note = QCoreApplication::translate("ComparativeIncomeStatement",
        "Total: estoque inicial do primeiro mês, estoque final do último mês, "
        "demais valores somados e resultados recalculados sobre eles.");
    if (analiseVertical)
        note += QLatin1Char(' ')
            + QCoreApplication::translate("ComparativeIncomeStatement",
                "AV%: valor da linha sobre a RECEITA LIQUIDA da coluna.");
    label(summary, QStringLiteral("ppLabelNota"), note, kCaptionLeft, 1.2, kWidth - kCaptionLeft,
          FontSpec::arial(7, false, true), HAlign::Left);
    QStringList empty;
    for (const MonthColumn& column : statement.columns)
        if (!column.hasData)
            empty << monthHeading(column.month);
    if (!empty.isEmpty())
        label(summary, QStringLiteral("ppLabelSemDados"),
            QCoreApplication::translate(
                "ComparativeIncomeStatement", "Sem movimentação de estoque, compras ou vendas: %1.")
                .arg(empty.join(QStringLiteral(", "))),
            kCaptionLeft, 5.0, kWidth - kCaptionLeft, FontSpec::arial(7, false, true),
            HAlign::Left);
}

void ComparativeReport::applyLineWeight()
{
    const bool bold = m_rows->value(QStringLiteral("NEGRITO")).toBool();
    for (report::TextComponent* item : m_rowTexts) {
        FontSpec font = item->font();
        font.bold = bold;
        item->setFont(font);
    }
}

} // namespace zepra::reports::income_statement::comparative
