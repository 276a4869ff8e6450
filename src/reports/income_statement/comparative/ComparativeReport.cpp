/*
 * Builds the printable comparative income statement: a landscape page inside the shared PageFrame,
 * a memory pipeline with one row per kStatementBlock line, a group header with the column
 * headings, a detail band printing each row, and a summary band of notes. The constructor hands
 * m_report to m_frame in its initializer list, then creates and fills the pipeline, then lays the
 * bands out and ticks the frame's option box. Geometry comes from monthWidth, figurePoints and
 * columnBox, which the header and the detail call with the same arguments, so headings line up
 * over their figures. The static field-name functions are shared by the pipeline, the detail texts
 * and columnFigure, which maps a clicked figure back to the income statement requests behind it.
 */
#include "ComparativeReport.h"

#include "ComparativeChart.h"
#include "reports/frame/ChartPage.h"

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
// rest is shared by the columns and the total (which holds the largest
// figures, so it is wider), each cut into the value and the analyses
// printed beside it.
constexpr double kWidth = 266.7; // printable width of a landscape letter page
constexpr double kCaptionLeft = 1.0;
constexpr double kCaptionWidth = 44.0;
constexpr double kSignLeft = 45.5;
constexpr double kSignWidth = 4.5;
constexpr double kFiguresLeft = 50.5;
constexpr double kTotalWeight = 1.25; // the total column against a month's
constexpr double kGap = 0.8;          // between neighbouring figures
// Height of one detail band, i.e. one statement line.
constexpr double kRowHeight = 3.97;
constexpr double kRuleHeight = 0.265;

// Widths in em of Arial digits: the widest amount a month is given room for
// ("9.999.999,99") and the widest share ("-100,00").
constexpr double kAmountEm = 6.1;
constexpr double kShareEm = 3.6;
// Converts points to millimetres: 72 points and 25.4 mm to the inch, about 0.353 mm per point.
constexpr double kMmPerPoint = 25.4 / 72.0;

// How many analyses a month's or company's column prints beside its value;
// the total prints no change (it has no previous column).
int analysesPerColumn(Analyses analyses)
{
    // 0, 1 or 2; a month's column and the total share this count, though columnBox gives the total
    // no change box.
    return (analyses.vertical ? 1 : 0) + (analyses.horizontal ? 1 : 0);
}

// The font of the figures: as large as lets a column hold its value and its
// analyses, from 7 pt down to 4 pt for twelve months with both analyses.
double figurePoints(double monthWidthMm, Analyses analyses)
{
    // Worked for twelve months: a month is about 16.32 mm; with AV% only, room is 16.32 − 1.6 =
    // 14.72 mm over 9.7 em × 0.353 ≈ 3.42 mm/pt, about 4.3 pt. With both analyses room is 13.92 mm
    // over 13.3 em, about 3.0 pt, clamped to 4.
    const int shares = analysesPerColumn(analyses);
    const double ems = kAmountEm + shares * kShareEm;
    const double room = monthWidthMm - (shares + 1) * kGap;
    return std::clamp(room / (ems * kMmPerPoint), 4.0, 7.0);
}

// Display format shared by every figure text, values and analyses alike.
const QString kAmount = QStringLiteral("##,#0.00");

// A landscape letter page in the library's frame, as the single income
// statement prints: the same rules and footer, its own title and code, and
// the vertical analysis shown on the option line.
forms::PageFrameLayout comparativeFrame(ColumnKind kind)
{
    // Starts from incomeStatementFrame and overrides only the title, report code and option
    // caption; setting the caption is what gives the frame the check box the constructor ticks.
    forms::PageFrameLayout layout = incomeStatementFrame();
    layout.title = ComparativeReport::title(kind);
    layout.reportCode = ComparativeReport::reportCode(kind);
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
    // Fonts above 7 pt get a 3.704 mm box, others 3.175 mm.
    item.setGeometry(left, top, width, font.pointSize > 7 ? 3.704 : 3.175);
    return item;
}

void rule(Band& band, const QString& name, double top)
{
    auto& line = band.add<Rule>(name);
    // Every rule spans the full printable width from the band's left edge.
    line.setGeometry(0, top, kWidth, kRuleHeight);
    line.setWeightPt(0.75);
}

double monthWidth(int months)
{
    // The total counts as kTotalWeight months, so months and total exactly fill the room right of
    // the sign column; 12 months: 216.2 / 13.25 ≈ 16.32 mm each, the total ≈ 20.40 mm.
    return (kWidth - kFiguresLeft) / (months + kTotalWeight);
}

// Where a figure column sits: the value, then its share (AV%) and its
// change (AH%) where printed (a width of 0 where not).
struct ColumnBox {
    double left;
    double valueWidth;
    double shareLeft;
    double shareWidth;
    double changeLeft;
    double changeWidth;
    double width;
};

// The columns, then the total's (index == months).
ColumnBox columnBox(int index, int months, Analyses analyses)
{
    // The column index equal to the number of months selects the total.
    const bool total = index == months;
    const double width = total ? monthWidth(months) * kTotalWeight : monthWidth(months);
    // Every left edge steps by a month's width, so the total starts right after the last month.
    const double left = kFiguresLeft + index * monthWidth(months);
    // The font is sized on a month's width even for the wider total, so all columns print at one
    // size.
    const double points = figurePoints(monthWidth(months), analyses);
    const double analysisWidth = kShareEm * points * kMmPerPoint;
    const double shareWidth = analyses.vertical ? analysisWidth : 0;
    // The total never has a change box, whatever was asked.
    const double changeWidth = analyses.horizontal && !total ? analysisWidth : 0;
    const int gaps = 1 + (shareWidth > 0 ? 1 : 0) + (changeWidth > 0 ? 1 : 0);
    // One gap per box, the last one trailing as space before the next column. Example: 12 months,
    // AV% only, 4.3 pt: share 3.6 × 4.3 × 0.353 ≈ 5.46 mm, value 16.32 − 5.46 − 1.6 ≈ 9.26 mm.
    const double valueWidth = width - shareWidth - changeWidth - gaps * kGap;
    const double shareLeft = left + valueWidth + kGap;
    // The change box follows the share box, or without a share starts where the share would.
    const double changeLeft = shareLeft + (shareWidth > 0 ? shareWidth + kGap : 0);
    return {left, valueWidth, shareLeft, shareWidth, changeLeft, changeWidth, width};
}

} // namespace

QString ComparativeReport::title(ColumnKind kind)
{
    return kind == ColumnKind::Months
               ? QCoreApplication::translate("ComparativeIncomeStatement",
                                             "Demonstrativo do Resultado - Comparativo Mensal")
               : QCoreApplication::translate("ComparativeIncomeStatement",
                                             "Demonstrativo do Resultado - Comparativo de Empresas");
}

QString ComparativeReport::reportCode(ColumnKind kind)
{
    // The code printed on the frame's grey box; fixed for each view.
    return kind == ColumnKind::Months ? QStringLiteral("CTB005") : QStringLiteral("CTB006");
}

QString ComparativeReport::valueField(int month)
{
    // Fields are numbered from 1, so column index 0 gives V1; shareField and changeField follow
    // the same rule.
    return QStringLiteral("V%1").arg(month + 1);
}

QString ComparativeReport::shareField(int month)
{
    return QStringLiteral("AV%1").arg(month + 1);
}

QString ComparativeReport::changeField(int month)
{
    return QStringLiteral("AH%1").arg(month + 1);
}

QString ComparativeReport::lineField()
{
    return QStringLiteral("CAMPO");
}

QString ComparativeReport::totalValueField()
{
    return QStringLiteral("VT");
}

QString ComparativeReport::totalShareField()
{
    return QStringLiteral("AVT");
}

ComparativeReport::ComparativeReport(const ComparativeStatement& statement, Analyses analyses,
                                     forms::PageFrame::LogoProvider logo)
    : m_report(QStringLiteral("ppReportComparativo"))
    , m_frame(m_report, comparativeFrame(statement.kind), std::move(logo))
{
    // A change from one company to the next means nothing.
    if (statement.kind != ColumnKind::Months)
        analyses.horizontal = false;
    // Amounts the Brazilian way whatever the workstation's settings.
    m_report.setFormatSettings(report::FormatSettings::brazilian());
    // Pipeline fields in the order fillRows builds each row: caption, sign, bold flag, line key,
    // then value, share and change for every column, then the total's value and share. Every
    // column has its change field even when the change is off, so the row shape never depends on
    // the analyses.
    QStringList fields{QStringLiteral("LINHA"), QStringLiteral("SINAL"), QStringLiteral("NEGRITO"), lineField()};
    for (int m = 0; m < statement.columns.size(); ++m)
        fields << valueField(m) << shareField(m) << changeField(m);
    fields << totalValueField() << totalShareField();
    // m_rows keeps ownership; the report only gets a raw pointer to it.
    m_rows = std::make_unique<report::MemoryPipeline>(QStringLiteral("ppPipelineComparativo"), fields);
    m_report.setPipeline(m_rows.get());
    fillRows(statement);
    layOut(statement, analyses);
    // Never null here, because comparativeFrame always sets an option caption; the box shows
    // whether AV% is printed.
    m_frame.optionCheckBox()->setChecked(analyses.vertical);
    // The months' trend on a page of its own after the figures.
    if (statement.kind == ColumnKind::Months)
        forms::ChartPage::append(m_report, monthsChart(statement));
}

ComparativeReport::~ComparativeReport() = default;

void ComparativeReport::fillRows(const ComparativeStatement& statement)
{
    const auto decimal = [](const std::optional<report::Decimal>& value) {
        // An empty figure becomes an invalid QVariant rather than zero.
        return value ? QVariant::fromValue(*value) : QVariant();
    };
    std::vector<QVariantList> rows;
    for (const BlockLineSpec& line : kStatementBlock) {
        QVariantList row{ QCoreApplication::translate("ComparativeIncomeStatement", line.name),
            QLatin1String(line.sign.mark()), line.bold, QLatin1String(line.field) };
        for (int c = 0; c < statement.columns.size(); ++c) {
            const Figures& figures = statement.columns[c].figures;
            // Value, share and change are stored for every column whether printed or not; the
            // first column's change is always null, as it has nothing before it.
            row << decimal(figures[size_t(line.line)]) << decimal(verticalAnalysis(figures, line.line))
                << (c > 0 ? decimal(horizontalAnalysis(figures, statement.columns[c - 1].figures, line.line))
                          : QVariant());
        }
        // The total gets a value and a share only, matching the VT and AVT fields.
        row << decimal(statement.total[size_t(line.line)])
            << decimal(verticalAnalysis(statement.total, line.line));
        rows.push_back(std::move(row));
    }
    m_rows->setRows(std::move(rows));
}

void ComparativeReport::layOut(const ComparativeStatement& statement, Analyses analyses)
{
    const bool analiseVertical = analyses.vertical;
    // Decides whether the heading needs a second line for the Valor, AV% and AH% subheadings.
    const bool anyAnalysis = analysesPerColumn(analyses) > 0;
    const int months = int(statement.columns.size());
    const int columns = months + 1;
    const double points = figurePoints(monthWidth(months), analyses);
    // Headings are one point larger than the figures, capped at 8 pt.
    const FontSpec headingFont = FontSpec::arial(std::min(points + 1, 8.0), true);
    const FontSpec subheadingFont = FontSpec::arial(points, true);

    // The column headings, once above the lines.
    report::Group& all = m_report.addGroup(QStringLiteral("ppGroupComparativo"),
                                           QStringLiteral("ppGroupHeaderComparativo"),
                                           QStringLiteral("ppGroupFooterComparativo"));
    // With the header reprinted on each page, the column headings repeat wherever the lines
    // continue.
    all.setKeepTogether(true);
    all.setReprintHeaderOnSubsequentPages(true);
    // A zero-height footer, so the group adds no space after the last line.
    all.footer().setHeight(0);
    Band& heading = all.header();
    // 10.6 mm leaves room for the subheadings at 5.6 mm; 7.0 mm holds the captions alone.
    heading.setHeight(anyAnalysis ? 10.6 : 7.0);
    rule(heading, QStringLiteral("ppLineCabecalho1"), 0.5);
    label(heading, QStringLiteral("ppLabelLinha"),
        QCoreApplication::translate("ComparativeIncomeStatement", "Demonstrativo"), kCaptionLeft,
        1.6, kCaptionWidth, headingFont, HAlign::Left);
    const double subheadingTop = 5.6;
    for (int c = 0; c < columns; ++c) {
        const ColumnBox box = columnBox(c, months, analyses);
        const bool total = c == months;
        const QString suffix = total ? QStringLiteral("Total") : QString::number(c + 1);
        // Over the value and its analyses together, or over the value alone.
        const QString caption = total
            ? QCoreApplication::translate("ComparativeIncomeStatement", "Total")
            : columnHeading(statement, c);
        // With analyses the caption is centred over the whole box less its trailing gap; without
        // them it is right-aligned over the value, like the figures below it.
        if (anyAnalysis)
            label(heading, QStringLiteral("ppLabelMes") + suffix, caption, box.left, 1.6,
                  box.width - kGap, headingFont, HAlign::Centre);
        else
            label(heading, QStringLiteral("ppLabelMes") + suffix, caption, box.left, 1.6,
                  box.valueWidth, headingFont, HAlign::Right);
        if (anyAnalysis)
            label(heading, QStringLiteral("ppLabelValor") + suffix,
                QCoreApplication::translate("ComparativeIncomeStatement", "Valor"), box.left,
                subheadingTop, box.valueWidth, subheadingFont, HAlign::Right);
        if (box.shareWidth > 0)
            label(heading, QStringLiteral("ppLabelAV") + suffix,
                QCoreApplication::translate("ComparativeIncomeStatement", "AV%"), box.shareLeft,
                subheadingTop, box.shareWidth, subheadingFont, HAlign::Right);
        if (box.changeWidth > 0)
            label(heading, QStringLiteral("ppLabelAH") + suffix,
                QCoreApplication::translate("ComparativeIncomeStatement", "AH%"), box.changeLeft,
                subheadingTop, box.changeWidth, subheadingFont, HAlign::Right);
    }
    // Placed after the height is set, 1 mm above the band's bottom.
    rule(heading, QStringLiteral("ppLineCabecalho2"), heading.height() - 1.0);

    // One line per row, the results in bold, every other line shaded.
    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("ppDetailComparativo"), kRowHeight);
    detail.setAlternateFill(QColor(235, 235, 235));
    const auto text = [&](const QString& name, const QString& field, double left, double width,
                          HAlign alignment, const QString& format) -> DBText& {
        auto& item = detail.add<DBText>(name);
        item.setDataField(field);
        item.setFont(FontSpec::arial(points));
        item.setAlignment(alignment);
        item.setDisplayFormat(format);
        // Every detail text is recorded in m_rowTexts so applyLineWeight can restyle it for each
        // row.
        item.setGeometry(left, 0.4, width, 3.175);
        m_rowTexts.push_back(&item);
        return item;
    };
    text(QStringLiteral("ppDBTextLinha"), QStringLiteral("LINHA"), kCaptionLeft, kCaptionWidth,
         HAlign::Left, {});
    text(QStringLiteral("ppDBTextSinal"), QStringLiteral("SINAL"), kSignLeft, kSignWidth,
         HAlign::Left, {});
    for (int c = 0; c < columns; ++c) {
        const ColumnBox box = columnBox(c, months, analyses);
        const bool total = c == months;
        const QString value = total ? totalValueField() : valueField(c);
        const QString share = total ? totalShareField() : shareField(c);
        DBText& figure = text(QStringLiteral("ppDBText") + value, value, box.left, box.valueWidth,
                              HAlign::Right, kAmount);
        // A figure opens as the single reports' it stands for.
        figure.setDrillTarget({value, {lineField()}});
        if (box.shareWidth > 0)
            text(QStringLiteral("ppDBText") + share, share, box.shareLeft, box.shareWidth,
                 HAlign::Right, kAmount);
        if (box.changeWidth > 0)
            text(QStringLiteral("ppDBText") + changeField(c), changeField(c), box.changeLeft,
                 box.changeWidth, HAlign::Right, kAmount);
    }
    // The total column stands apart from the months.
    auto& separator = detail.add<Rule>(QStringLiteral("ppLineTotal"));
    separator.setOrientation(Rule::Orientation::Vertical);
    separator.setWeightPt(0.5);
    // Centred in the gap before the total column and as tall as a row, so consecutive rows join
    // into one vertical line.
    separator.setGeometry(columnBox(months, months, analyses).left - kGap / 2, 0,
                          kRuleHeight, kRowHeight);
    // Before each row prints, its bold flag is applied to every text of the detail band.
    detail.setBeforePrint([this](Band&) { applyLineWeight(); });

    // What the total column and the shares mean, and the months that had
    // nothing to show.
    Band& summary = m_report.addBand(BandKind::Summary, QStringLiteral("ppSummaryComparativo"),
                                     analyses.horizontal ? 12.8 : 9.0);
    rule(summary, QStringLiteral("ppLineRodape"), 0.3);
    QString note = statement.kind == ColumnKind::Months
        ? QCoreApplication::translate("ComparativeIncomeStatement",
            "Total: estoque inicial do primeiro mês, estoque final do último mês, "
            "demais valores somados e resultados recalculados sobre eles.")
        : QCoreApplication::translate("ComparativeIncomeStatement",
            "Total: soma das empresas, estoques incluídos; resultados e % recalculados sobre as "
            "linhas somadas.");
    if (analiseVertical)
        note += QLatin1Char(' ')
            + QCoreApplication::translate("ComparativeIncomeStatement",
                "AV%: valor da linha sobre a RECEITA LIQUIDA da coluna.");
    label(summary, QStringLiteral("ppLabelNota"), note, kCaptionLeft, 1.2, kWidth - kCaptionLeft,
          FontSpec::arial(7, false, true), HAlign::Left);
    // Notes stack down the band: the first at 1.2 mm, the next at 5.0 mm, each extra one 3.8 mm
    // lower.
    double nextNote = 5.0;
    if (analyses.horizontal) {
        label(summary, QStringLiteral("ppLabelNotaAH"),
            QCoreApplication::translate("ComparativeIncomeStatement",
                "AH%: variação sobre o mês anterior, dividida pelo valor absoluto dele "
                "(positiva quando a linha cresce); em branco quando o mês anterior é vazio ou zero."),
            kCaptionLeft, nextNote, kWidth - kCaptionLeft, FontSpec::arial(7, false, true), HAlign::Left);
        nextNote += 3.8;
    }
    QStringList empty;
    for (int c = 0; c < statement.columns.size(); ++c)
        if (!statement.columns[c].hasData)
            empty << columnHeading(statement, c);
    // Lists the headings of the columns without data, joined by commas; when every column had data
    // the label is not added.
    if (!empty.isEmpty())
        label(summary, QStringLiteral("ppLabelSemDados"),
            QCoreApplication::translate(
                "ComparativeIncomeStatement", "Sem movimentação de estoque, compras ou vendas: %1.")
                .arg(empty.join(QStringLiteral(", "))),
            kCaptionLeft, nextNote, kWidth - kCaptionLeft, FontSpec::arial(7, false, true),
            HAlign::Left);
}

void ComparativeReport::applyLineWeight()
{
    // Reads the current pipeline row, so it must run as each row prints; the weight is set on
    // every text each time, because a font stays as last set.
    const bool bold = m_rows->value(QStringLiteral("NEGRITO")).toBool();
    for (report::TextComponent* item : m_rowTexts) {
        FontSpec font = item->font();
        font.bold = bold;
        item->setFont(font);
    }
}

std::optional<ColumnFigure> columnFigure(const ComparativeStatement& statement, const report::DrillKey& key)
{
    const auto requestOf = [](double company, QDate first, QDate last) {
        return IncomeStatementRequest{.codigoEmpresa = company, .dataInicial = first, .dataFinal = last,
                                      .quebrarObjetoCusto = false};
    };
    // The line key comes from the CAMPO value stored in the drill target; key.printed is carried
    // along unchanged.
    ColumnFigure figure{{}, {key.line.value(ComparativeReport::lineField()).toString(), {}, key.printed}};
    // The months view's total is one request over the whole period for the statement's company;
    // the companies view's total is one request per company over its column's dates.
    if (key.figure == ComparativeReport::totalValueField()) {
        if (statement.kind == ColumnKind::Months)
            figure.requests.append(requestOf(statement.codigoEmpresa, statement.dataInicial, statement.dataFinal));
        else
            for (const StatementColumn& column : statement.columns)
                figure.requests.append(requestOf(column.codigoEmpresa, column.month, column.lastDay));
        return figure;
    }
    for (int c = 0; c < statement.columns.size(); ++c) {
        // Only value fields drill; share and change keys match no column, fall through, and give
        // nullopt.
        if (key.figure != ComparativeReport::valueField(c))
            continue;
        const StatementColumn& column = statement.columns[c];
        figure.requests.append(requestOf(column.codigoEmpresa, column.month, column.lastDay));
        return figure;
    }
    // The key named no value field of this statement.
    return std::nullopt;
}

} // namespace zepra::reports::income_statement::comparative
