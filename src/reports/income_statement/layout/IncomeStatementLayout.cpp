/*
 * Builds the income statement's report. The main report runs over the gross-profit pipeline, and
 * its detail band holds the four-column statement block. The footer of its single outer group
 * holds two subreports, the family-and-group table and the expense table, each over its own
 * pipeline. Each part is laid out from a constant table (kStatementBlock, kFamilyBlocks,
 * kExpenseFigures). The same tables give the captions that statementLineCaption and
 * tableFigureCaption return for a field name, so a heading changed in a table changes both the
 * printed report and those captions. The tables' totals reset on the outer group.
 */
#include "IncomeStatementLayout.h"

#include "reports/income_statement/statements/StatementBlock.h"

#include "platform/report/LayoutKit.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QStandardPaths>
#include <array>

namespace zepra::reports::income_statement {

namespace {

using report::addField;
using report::addFullWidthRule;
using report::addLabel;
using report::addRule;
using report::addSum;
using report::addVerticalRule;
using report::Band;
using report::BandKind;
using report::FontSpec;
using report::Group;
using report::HAlign;
using report::Pipeline;
using report::Report;

// Display formats: amounts with two decimals and weights with three, both with thousands grouping.
const QString kAmount = QStringLiteral("##,#0.00");
const QString kWeight = QStringLiteral("##,#0.000");
// Quantity totals print as whole units; the second section prints a negative total with a leading
// minus.
const QString kQuantityTotal = QStringLiteral("#,0;-#,0");

// The rules inside the tables' headings and over the subtotals are lighter
// than the standard.
constexpr double kLightRulePt = 0.5;

// All text here is Arial 7, regular or bold. The exceptions are the family blocks' headings (Arial
// 8 bold) and the italic note under the expense total.
FontSpec regular()
{
    return FontSpec::arial(7);
}

FontSpec bold()
{
    return FontSpec::arial(7, true);
}

// ---- statement block ----------------------------------------------------

// The block's four columns, between dotted rules; the last one ends at the
// printable width.
constexpr std::array<double, 4> kColumnLefts{0, 63.5, 128.9, 203.2};
constexpr double kColumnRuleTop = 1.32;
constexpr double kColumnRuleHeight = 37.6;
constexpr double kFirstLineTop = 1.59;
constexpr double kLinePitch = 3.7;
constexpr double kFootTop = 41.5; // the result of each column
// A column's second result sits one pitch below the first, at 41.5 + 3.7 = 45.2 mm.
constexpr double kBelowFootTop = kFootTop + kLinePitch;
constexpr double kCaptionInset = 1.59;
// Inside a column, positions are measured back from its right edge. The value box spans right −
// 29.5 to right − 7.5, and the sign mark spans right − 7 to right − 1. For column 0 (right edge
// 63.5) the value spans 34.0 to 56.0 mm and the sign 56.5 to 62.5 mm.
constexpr double kValueWidth = 22;
constexpr double kValueEnd = 7.5;  // from the column's right edge
constexpr double kSignStart = 7.0; // from the column's right edge
constexpr double kSignWidth = 6.0;

enum class Weight { Regular, Bold };

// One printed line of the block: a BlockLineSpec with its vertical position already worked out and
// its source resolved to a pipeline.
struct StatementLine {
    int column; // 0 to 3
    double top;
    const char* caption;
    const char* field; // none: a caption alone
    const char* sign;  // none: no sign mark
    Weight weight;
    Pipeline* pipeline; // none: the report's own
};

// A column ends where the next one begins. The last column (3) ends at the report's printable
// width instead, so only that column stretches with the page.
double columnRight(const Band& detail, int column)
{
    return column + 1 < int(kColumnLefts.size()) ? kColumnLefts[column + 1]
                                                 : detail.report().printableWidthMm();
}

void addStatementLine(Band& detail, const StatementLine& line)
{
    const double left = kColumnLefts[line.column];
    const double right = columnRight(detail, line.column);
    const FontSpec font = line.weight == Weight::Bold ? bold() : regular();
    const QString key = line.field ? QString::fromLatin1(line.field) : QString();
    const QString caption = QString::fromUtf8(line.caption);

    // The italic note spans the column less the inset on both sides. For column 1 (63.5 to 128.9)
    // it starts at 65.09 mm and is 62.22 mm wide.
    if (!line.field) {
        // A note under a figure: italic, across the column.
        addLabel(detail, QStringLiteral("ppLabelConformeDespesas"), caption,
                 {left + kCaptionInset, line.top, right - left - 2 * kCaptionInset},
                 FontSpec::arial(7, false, true));
        return;
    }
    // The caption runs from the inset up to where the value box begins. In column 0 that is 1.59
    // to 34.0 mm, a width of 32.41.
    addLabel(
        detail, QStringLiteral("ppLabel_") + key, caption,
        {left + kCaptionInset, line.top, right - left - kCaptionInset - kValueEnd - kValueWidth},
        font);
    report::DBText& value =
        addField(detail, QStringLiteral("ppDBText_") + key, key,
                 {right - kValueEnd - kValueWidth, line.top, kValueWidth}, font, HAlign::Right, kAmount);
    // A null pipeline leaves the value on the report's own pipeline. Lines from the expense or
    // net-profit statements read those pipelines.
    value.setPipeline(line.pipeline);
    // Every amount of the block can be opened into its documents; the
    // share of gross sales is no amount.
    if (key != QLatin1String("PERC_SOBRE_FATURAMENTO"))
        value.setDrillTarget({key, {}});
    if (line.sign)
        addLabel(detail, QStringLiteral("ppSinal_") + key, QString::fromLatin1(line.sign),
                 {right - kSignStart, line.top, kSignWidth}, font);
}

void layOutStatementBlock(Band& detail, const IncomeStatementPipelines& pipelines)
{
    // Dotted rules stand only at the left edges of columns 1 to 3. Column 0 starts at the margin
    // and gets no rule.
    for (int i = 1; i <= 3; ++i)
        addVerticalRule(detail, QStringLiteral("ppLineColuna%1").arg(i), kColumnLefts[i],
                        kColumnRuleTop, kColumnRuleHeight)
            .setStyle(report::LineStyle::Dotted);

    // Line n of a column starts at 1.59 + n × 3.7 mm. For example, the third line (n = 2) starts
    // at 8.99 mm.
    const auto at = [](int line) { return kFirstLineTop + line * kLinePitch; };
    Pipeline* despesas = &pipelines.despesaContabil;
    Pipeline* lucroLiquido = &pipelines.lucroLiquido;
    // Lines run down from the column's top; a column's results stand at
    // its foot, a second one below the first.
    std::array<int, 4> linesDown{};
    std::array<int, 4> linesAtFoot{};
    // Each column keeps two counters, one for lines down from the top and one for foot lines, so a
    // column's vertical order is the order of its specs in kStatementBlock. A column's first foot
    // line goes at kFootTop, and every later foot line goes at kBelowFootTop.
    for (const BlockLineSpec& spec : kStatementBlock) {
        const double top = !spec.foot                             ? at(linesDown[spec.column]++)
                           : linesAtFoot[spec.column]++ == 0 ? kFootTop
                                                             : kBelowFootTop;
        // Specs from any other source get null, which keeps them on the report's own gross-profit
        // pipeline.
        Pipeline* pipeline = spec.source == FigureSource::Expenses    ? despesas
                             : spec.source == FigureSource::NetProfit ? lucroLiquido
                                                                      : nullptr;
        // A sign with no effect prints no mark. Any other sign prints its mark() beside the value.
        const char* sign = spec.sign.effect() == LineSign::None ? nullptr : spec.sign.mark();
        addStatementLine(detail, {spec.column, top, spec.caption, spec.field, sign,
                                  spec.bold ? Weight::Bold : Weight::Regular, pipeline});
        // The note takes the next free line below the expense total in the same column, so every
        // later top line of that column moves down one pitch.
        if (spec.line == BlockLine::TotalDespesas)
            addStatementLine(detail, {spec.column, at(linesDown[spec.column]++),
                                      "(Conforme demonstrativo de despesas)", nullptr, nullptr,
                                      Weight::Regular, nullptr});
    }
}

// ---- family and group table ---------------------------------------------

// Fam, Grupo and the group's name take the first 58 mm; then four blocks
// (opening stock, purchases, sales, closing stock) of quantity, weight and
// value, sharing the rest of the table's width. Quantities get the room of
// ten digits. Every quantity, the closing one included, prints as whole
// units with thousands separators: printed with every decimal the stock
// holds, the closing quantity stood apart from its neighbours
// ("31319,947" beside "28.558").
constexpr double kMeasuresLeft = 58.0;

// A column within a family block. Its offset is measured from the block's left edge, so the same
// three columns repeat in each block.
struct Measure {
    double offset; // within its block
    double width;
    HAlign headingAlignment;
    const char* heading;
};
// Together the three columns use 51.5 mm of a block: quantity 0.5 to 15, weight 15.5 to 31, value
// 31.5 to 51.5. A block narrower than that makes the columns overlap the next block.
constexpr Measure kQuantityColumn{0.5, 14.5, HAlign::Centre, "Qtd"};
constexpr Measure kWeightColumn{15.5, 15.5, HAlign::Centre, "Peso"};
constexpr Measure kValueColumn{31.5, 20.0, HAlign::Right, "Valor"};

// One block's fields for each line, with the names given to its three total components. A null
// quantityFormat leaves the quantity without a display format.
struct FamilyBlock {
    const char* heading;
    const char* quantity; // field of each line
    const char* weight;
    const char* value;
    const char* quantityFormat;
    const char* quantityTotal;  // names of the sums
    const char* weightTotal;
    const char* valueTotal;
};
// Array order is the left-to-right order of the blocks, and the order in which tableFigureCaption
// searches them.
const FamilyBlock kFamilyBlocks[] = {
    {"Estoque Inicial", "QUANTIDADE_ESTOQUE_INICIAL", "PESO_ESTOQUE_INICIAL",
     "VALOR_ESTOQUE_INICIAL", "##,#0", "ppDBCalc2", "ppDBCalc3", "ppDBCalc5"},
    {"Compras", "COMPRA_QUANTIDADE", "COMPRA_PESO", "COMPRA_VALOR", "##,#0", "ppDBCalc6",
     "ppDBCalc20", "ppDBCalc23"},
    {"Vendas", "VENDA_QUANTIDADE", "VENDA_PESO", "VENDA_VALOR", "##,#0", "ppDBCalc7", "ppDBCalc21",
     "ppDBCalc24"},
    {"Estoque Final", "QUANTIDADE_ESTOQUE_FINAL", "PESO_ESTOQUE_FINAL", "VALOR_ESTOQUE_FINAL",
     "##,#0", "ppDBCalc19", "ppDBCalc22", "ppDBCalc25"},
};

// The four blocks share evenly what is left after the first 58 mm. For example, a printable width
// of 270 mm gives blocks of (270 − 58) / 4 = 53 mm, and block 2 starts at 58 + 2 × 53 = 164 mm.
double blockWidth(const Band& band)
{
    return (band.report().printableWidthMm() - kMeasuresLeft) / 4;
}

double blockLeft(const Band& band, int block)
{
    return kMeasuresLeft + block * blockWidth(band);
}

// The fields that pick a line of the family table, and of the expense
// table, for the figures that open into their documents.
QStringList groupFields()
{
    return {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"),
            QStringLiteral("NOME_GRUPO")};
}

QStringList expenseLineFields()
{
    return {QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
            QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CONTA_CONTABIL")};
}

constexpr double kFamLeft = 0.5;
constexpr double kFamWidth = 7.0;
constexpr double kGrupoLeft = 8.0;
constexpr double kGrupoWidth = 8.0;
constexpr double kNomeLeft = 18.0;
constexpr double kNomeWidth = 39.0;

void layOutFamilyHeader(Band& header)
{
    addLabel(header, QStringLiteral("ppLabelTituloFamilias"),
             QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"), {0.5, 0.53, 100}, bold())
        .setAutoSize(true);

    // Two ruled heading rows: the blocks, then their columns.
    constexpr double boxTop = 4.76;
    constexpr double middle = 9.79;
    constexpr double boxBottom = 14.29;
    addFullWidthRule(header, QStringLiteral("ppLineCabecalhoFamilias1"), boxTop)
        .setWeightPt(kLightRulePt);
    addFullWidthRule(header, QStringLiteral("ppLineCabecalhoFamilias2"), middle)
        .setWeightPt(kLightRulePt);
    addFullWidthRule(header, QStringLiteral("ppLineCabecalhoFamilias3"), boxBottom)
        .setWeightPt(kLightRulePt);
    // The left rule closes the Grupos box, and one rule stands at each block's left edge. The
    // closing rule is drawn one rule thickness inside the printable width so it stays on the page.
    addVerticalRule(header, QStringLiteral("ppLineGrupos"), 0, boxTop, boxBottom - boxTop);
    for (int block = 0; block < 4; ++block)
        addVerticalRule(header, QStringLiteral("ppLineBloco%1").arg(block + 1),
                        blockLeft(header, block), boxTop, boxBottom - boxTop);
    addVerticalRule(header, QStringLiteral("ppLineFimBlocos"),
                    header.report().printableWidthMm() - report::kRuleThicknessMm, boxTop,
                    boxBottom - boxTop);

    const FontSpec blockFont = FontSpec::arial(8, true);
    // Each row's labels sit 0.53 mm below that row's rule.
    constexpr double firstRow = boxTop + 0.53;
    constexpr double secondRow = middle + 0.53;
    addLabel(header, QStringLiteral("ppLabelGrupos"), QStringLiteral("Grupos"),
             {0, firstRow, kMeasuresLeft}, blockFont, HAlign::Centre);
    // The second row heads Fam and Grupo only; the group name column has no heading of its own,
    // and Grupos spans all three leading columns above.
    addLabel(header, QStringLiteral("ppLabelFam"), QStringLiteral("Fam"),
             {kFamLeft, secondRow, kFamWidth}, bold(), HAlign::Centre);
    addLabel(header, QStringLiteral("ppLabelGrupo"), QStringLiteral("Grupo"),
             {kGrupoLeft, secondRow, kGrupoWidth}, bold(), HAlign::Centre);
    for (int block = 0; block < 4; ++block) {
        const FamilyBlock& b = kFamilyBlocks[block];
        const double left = blockLeft(header, block);
        addLabel(header, QStringLiteral("ppLabelBloco%1").arg(block + 1),
                 QString::fromUtf8(b.heading), {left, firstRow, blockWidth(header)}, blockFont,
                 HAlign::Centre);
        // Column labels are named from the heading and the block number; for example, the first
        // block's quantity label is ppLabelQtd1.
        for (const Measure* m : {&kQuantityColumn, &kWeightColumn, &kValueColumn})
            addLabel(header,
                     QStringLiteral("ppLabel%1%2").arg(QLatin1String(m->heading)).arg(block + 1),
                     QLatin1String(m->heading), {left + m->offset, secondRow, m->width}, bold(),
                     m->headingAlignment);
    }
}

void layOutFamilyDetail(Band& detail)
{
    constexpr double top = 0.4;
    addField(detail, QStringLiteral("ppDBText_CODIGO_FAMILIA"), QStringLiteral("CODIGO_FAMILIA"),
             {kFamLeft, top, kFamWidth}, regular(), HAlign::Right);
    addField(detail, QStringLiteral("ppDBText_CODIGO_GRUPO"), QStringLiteral("CODIGO_GRUPO"),
             {kGrupoLeft, top, kGrupoWidth}, regular(), HAlign::Right);
    addField(detail, QStringLiteral("ppDBText_NOME_GRUPO"), QStringLiteral("NOME_GRUPO"),
             {kNomeLeft, top, kNomeWidth}, regular());
    for (int block = 0; block < 4; ++block) {
        const FamilyBlock& b = kFamilyBlocks[block];
        const double left = blockLeft(detail, block);
        const auto measure = [&](const char* dataField, const Measure& column,
                                 const QString& format) {
            const QString name = QString::fromLatin1(dataField);
            report::DBText& cell =
                addField(detail, QStringLiteral("ppDBText_") + name, name,
                         {left + column.offset, top, column.width}, regular(), HAlign::Right, format);
            // Zero measures print blank, so a group with no purchases shows empty cells rather
            // than zeros.
            cell.setBlankWhenZero(true);
            // Every measure opens into its documents, filtered by the line's family code, group
            // code and group name.
            cell.setDrillTarget({name, groupFields()});
        };
        // Every block's quantity format is whole units with grouping, the closing stock's
        // included.
        measure(b.quantity, kQuantityColumn,
                b.quantityFormat ? QString::fromLatin1(b.quantityFormat) : QString());
        measure(b.weight, kWeightColumn, kWeight);
        measure(b.value, kValueColumn, kAmount);
    }
}

// Each total sums its field over all the table's lines and resets on resetOn, the main report's
// outer group. That group never breaks, so each total covers the whole run.
void layOutFamilySummary(Band& summary, const Group& resetOn)
{
    addFullWidthRule(summary, QStringLiteral("ppLineTotalFamilias1"), 0.53);
    constexpr double top = 1.85;
    addLabel(summary, QStringLiteral("ppLabelTotalFamilias"), QStringLiteral("TOTAL"),
             {kNomeLeft, top, 20}, bold());
    for (int block = 0; block < 4; ++block) {
        const FamilyBlock& b = kFamilyBlocks[block];
        const double left = blockLeft(summary, block);
        const auto total = [&](const char* name, const char* dataField, const Measure& column,
                               const QString& format) {
            addSum(summary, QLatin1String(name), QLatin1String(dataField),
                   {left + column.offset, top, column.width}, bold(), HAlign::Right, format,
                   &resetOn);
        };
        // Quantity totals use kQuantityTotal. Weight and value totals use the same formats as
        // their lines.
        total(b.quantityTotal, b.quantity, kQuantityColumn, kQuantityTotal);
        total(b.weightTotal, b.weight, kWeightColumn, kWeight);
        total(b.valueTotal, b.value, kValueColumn, kAmount);
    }
    addFullWidthRule(summary, QStringLiteral("ppLineTotalFamilias2"), 5.82);
}

void layOutFamilyTable(Report& child, Pipeline& relatorio, const Group& outerGroup)
{
    child.setName(QStringLiteral("ppChildReport2"));
    child.setPipeline(&relatorio);
    // No break field is set on this group, so it wraps every line. With reprinting on, the two-row
    // heading repeats on each page the table spans.
    Group& all = child.addGroup(QStringLiteral("ppGroup4"), QStringLiteral("ppGroupHeaderBand4"),
                                QStringLiteral("ppGroupFooterBand4"));
    all.setReprintHeaderOnSubsequentPages(true);
    all.header().setHeight(16.93);
    layOutFamilyHeader(all.header());

    Band& detail = child.addBand(BandKind::Detail, QStringLiteral("ppDetailBand3"), 3.97);
    detail.setAlternateFill(QColor(192, 192, 192)); // silver behind every second line
    layOutFamilyDetail(detail);

    // The 7.94 mm summary holds the upper rule at 0.53 mm, the totals at 1.85 mm and the lower
    // rule at 5.82 mm.
    layOutFamilySummary(child.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand3"), 7.94),
                        outerGroup);
}

// ---- expense table --------------------------------------------------------

// Cost object code and name come first when the expenses are broken down by
// cost object; the account columns then start at 89.30 mm, else at the left
// margin (the window moves them).
constexpr double kCostObjectCodeLeft = 2.38;
constexpr double kCostObjectNameLeft = 13.27;
constexpr double kCodeWidth = 9.5;
constexpr double kCostObjectNameWidth = 74.0;
constexpr double kAccountCodeLeft = 89.30;
constexpr double kAccountNameLeft = 100.19;
constexpr double kAccountNameWidth = 70.0;

// One figure column of the expense table. It holds the names of its heading, line, subtotal,
// subtotal rule and total components, so each figure appears in four bands.
struct ExpenseFigure {
    const char* heading;
    const char* headingName;
    const char* text; // the line's component
    const char* dataField;
    const char* format;
    double left;
    const char* subtotal; // per cost object
    const char* subtotalRule;
    const char* total; // over every line
};
constexpr double kFigureWidth = 22.0;
// Columns are 22 mm wide, at 24 mm steps from 172 mm, so the share column ends at 266 mm. Each
// heading here is also the caption tableFigureCaption returns for the field.
const ExpenseFigure kExpenseFigures[] = {
    {"Créditos", "ppLblCredito", "ppDBTextCredito", "CREDITO", "##,#0.00", 172.0,
     "ppDBCalcCreditoObjetoCusto", "ppLineCredito", "ppDBCalcTotalCredito"},
    {"Débitos", "ppLblDebito", "ppDBText21", "DEBITO", "##,#0.00", 196.0,
     "ppDBCalcDebitoObjetoCusto", "ppLineDebito", "ppDBCalc4"},
    {"Sado", "ppLblValorDespesa", "ppDBTextValor", "SALDO", "##,#0.00", 220.0,
     "ppDBCalcValorObjetoCusto", "ppLineValor", "ppDBCalcValor"},
    {"Proporção (%)", "ppLblPercentualDespesa", "ppDBTextPercentual", "PERCENTUAL", "##,#0.000",
     244.0, "ppDBCalcPercentualObjetoCusto", "ppLinePercentual", "ppDBCalcPercentual"},
};

void layOutExpenseHeader(Band& header)
{
    addLabel(header, QStringLiteral("ppLabelTituloDespesas"),
             QStringLiteral("DEMONSTRATIVO DE DESPESAS"), {0.5, 0.53, 100}, bold())
        .setAutoSize(true);
    addFullWidthRule(header, QStringLiteral("ppLineCabecalhoDespesas1"), 4.23);
    constexpr double top = 4.76;
    addLabel(header, QStringLiteral("pplblCodigoObjetoCusto"), QStringLiteral("Código"),
             {kCostObjectCodeLeft, top, kCodeWidth}, bold(), HAlign::Right);
    addLabel(header, QStringLiteral("pplblDescricaoObjetoCusto"), QStringLiteral("Objeto de Custo"),
             {kCostObjectNameLeft, top, kCostObjectNameWidth}, bold());
    addLabel(header, QStringLiteral("ppLblCodigoConta"), QStringLiteral("Código"),
             {kAccountCodeLeft, top, kCodeWidth}, bold(), HAlign::Right);
    addLabel(header, QStringLiteral("ppLblDescricaoConta"), QStringLiteral("Conta Contábil"),
             {kAccountNameLeft, top, kAccountNameWidth}, bold());
    for (const ExpenseFigure& f : kExpenseFigures)
        addLabel(header, QLatin1String(f.headingName), QString::fromUtf8(f.heading),
                 {f.left, top, kFigureWidth}, bold(), HAlign::Right);
    addFullWidthRule(header, QStringLiteral("ppLineCabecalhoDespesas2"), 8.47);
}

void layOutExpenseDetail(Band& detail)
{
    constexpr double top = 0;
    // The cost object's code and name print only when they change from the line above, so each
    // block shows them on its first line.
    addField(detail, QStringLiteral("ppDBTextCodigoObjetoCusto"),
             QStringLiteral("CODIGO_OBJETO_CUSTO"), {kCostObjectCodeLeft, top, kCodeWidth},
             regular(), HAlign::Right)
        .setSuppressRepeatedValues(true);
    addField(detail, QStringLiteral("ppDBTextDescricaoObjetoCusto"),
             QStringLiteral("DESCRICAO_OBJETO_CUSTO"),
             {kCostObjectNameLeft, top, kCostObjectNameWidth}, regular())
        .setSuppressRepeatedValues(true);
    // The account code column shows CODIGO_EMPENHO, and the account name column shows
    // CONTA_CONTABIL.
    addField(detail, QStringLiteral("ppDBTextCodigoConta"), QStringLiteral("CODIGO_EMPENHO"),
             {kAccountCodeLeft, top, kCodeWidth}, regular(), HAlign::Right);
    addField(detail, QStringLiteral("ppDBTextDescricaoConta"), QStringLiteral("CONTA_CONTABIL"),
             {kAccountNameLeft, top, kAccountNameWidth}, regular());
    for (const ExpenseFigure& f : kExpenseFigures) {
        report::DBText& figure =
            addField(detail, QLatin1String(f.text), QLatin1String(f.dataField),
                     {f.left, top, kFigureWidth}, regular(), HAlign::Right, QLatin1String(f.format));
        // The line's amounts open into its documents; its share does not.
        if (QLatin1String(f.dataField) != QLatin1String("PERCENTUAL"))
            figure.setDrillTarget({QLatin1String(f.dataField), expenseLineFields()});
    }
}

// Each subtotal gets a light rule over its column's right 18 mm, from left + 4 to the column's
// end, with the sum below it. The sum resets with the costObject group, so it covers one run of
// lines with the same cost object.
void layOutExpenseSubtotals(Band& footer, const Group& costObject)
{
    for (const ExpenseFigure& f : kExpenseFigures) {
        addRule(footer, QLatin1String(f.subtotalRule), f.left + 4, 0.26, kFigureWidth - 4)
            .setWeightPt(kLightRulePt);
        addSum(footer, QLatin1String(f.subtotal), QLatin1String(f.dataField),
               {f.left, 0.66, kFigureWidth}, bold(), HAlign::Right, QLatin1String(f.format),
               &costObject);
    }
}

// The share column is summed like the amounts, so its total is the sum of the lines' percentages.
void layOutExpenseSummary(Band& summary, const Group& resetOn)
{
    addFullWidthRule(summary, QStringLiteral("ppLineTotalDespesas1"), 0);
    constexpr double top = 0.4;
    addLabel(summary, QStringLiteral("ppLabelTotalDespesas"), QStringLiteral("TOTAL"),
             {kCostObjectCodeLeft, top, 20}, bold());
    // These totals cover every line of the table and reset only with the main report's outer
    // group, unlike the per-cost-object subtotals.
    for (const ExpenseFigure& f : kExpenseFigures)
        addSum(summary, QLatin1String(f.total), QLatin1String(f.dataField),
               {f.left, top, kFigureWidth}, bold(), HAlign::Right, QLatin1String(f.format),
               &resetOn);
    addFullWidthRule(summary, QStringLiteral("ppLineTotalDespesas2"), 3.7);
}

void layOutExpenseTable(Report& child, Pipeline& despesas, const Group& outerGroup)
{
    child.setName(QStringLiteral("ppChildReport1"));
    child.setPipeline(&despesas);

    Group& all = child.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ppGroupHeaderBand1"),
                                QStringLiteral("ppGroupFooterBand1"));
    all.setReprintHeaderOnSubsequentPages(true);
    all.header().setHeight(10.32);
    layOutExpenseHeader(all.header());
    // Empty: only the gap before the total line, set before it prints.
    all.footer().setHeight(5.03);

    // The inner group breaks on CODIGO_OBJETO_CUSTO. Its footer prints the subtotals after each
    // run of lines with the same cost object, so lines of one cost object must come together for a
    // single subtotal.
    Group& costObject =
        child.addGroup(QStringLiteral("ppGroup3"), QStringLiteral("ppGroupHeaderBand3"),
                       QStringLiteral("ppGroupFooterBand3"));
    costObject.setBreakField(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    costObject.footer().setHeight(4.23);
    layOutExpenseSubtotals(costObject.footer(), costObject);

    layOutExpenseDetail(child.addBand(BandKind::Detail, QStringLiteral("ppDetailBand2"), 3.17));
    layOutExpenseSummary(child.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 4.23),
                         outerGroup);
}

} // namespace

// A linear search of kStatementBlock; the first spec with that field wins. The caption is trimmed
// of surrounding spaces, and the result is empty when no line prints that field.
QString statementLineCaption(const QString& field)
{
    for (const BlockLineSpec& spec : kStatementBlock) {
        if (field == QLatin1String(spec.field))
            return QString::fromUtf8(spec.caption).trimmed();
    }
    return {};
}

// A family field gives "<block> - <column>"; for example, COMPRA_PESO gives "Compras - Peso". An
// expense field gives its heading as printed; for example, DEBITO gives "Débitos". Any other
// field, CODIGO_FAMILIA for instance, gives an empty string.
QString tableFigureCaption(const QString& field)
{
    const auto caption = [](const char* block, const char* column) {
        return QString::fromUtf8(block) + QStringLiteral(" - ") + QString::fromUtf8(column);
    };
    for (const FamilyBlock& b : kFamilyBlocks) {
        if (field == QLatin1String(b.quantity))
            return caption(b.heading, kQuantityColumn.heading);
        if (field == QLatin1String(b.weight))
            return caption(b.heading, kWeightColumn.heading);
        if (field == QLatin1String(b.value))
            return caption(b.heading, kValueColumn.heading);
    }
    for (const ExpenseFigure& e : kExpenseFigures) {
        if (field == QLatin1String(e.dataField))
            return QString::fromUtf8(e.heading);
    }
    return {};
}

void layOutIncomeStatement(Report& ppReport, const IncomeStatementPipelines& pipelines)
{
    ppReport.setName(QStringLiteral("ppReport"));
    // The main report runs over the gross-profit pipeline, which feeds the statement block's
    // fields that name no other source.
    ppReport.setPipeline(&pipelines.lucroBrutoAtualizado);

    // One group around everything: it never breaks, so its header and footer
    // print once per run, and the tables' totals start again with it.
    Group& outer =
        ppReport.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("ppGroupHeaderBand2"),
                          QStringLiteral("ppGroupFooterBand2"));
    // Kept together, so the group's header, detail and footer are not split if they can be
    // avoided.
    outer.setKeepTogether(true);
    Band& outerHeader = outer.header();
    outerHeader.setHeight(1.59);
    addFullWidthRule(outerHeader, QStringLiteral("ppLine1"), 0.53);
    // The header's rule is built, but the band is hidden.
    outerHeader.setVisible(false);

    Band& detail = ppReport.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 50.01);
    // The detail band can grow past its nominal 50.01 mm when the statement block needs more room.
    detail.setGrowsWithContent(true);
    layOutStatementBlock(detail, pipelines);

    Band& tables = outer.footer();
    tables.setHeight(12.70);
    tables.setGrowsWithContent(true);
    // Both tables span the page's printable width.
    const double width = ppReport.printableWidthMm();
    // The family table starts 1.06 mm into the footer. Both subreports' 4 mm heights are nominal,
    // and the footer grows to take their full length.
    auto& families = tables.add<report::SubReport>(QStringLiteral("ppSubReport2"));
    families.setGeometry(0, 1.06, width, 4.0);
    layOutFamilyTable(families.report(), pipelines.relatorio, outer);
    // Below the end of the family table, whatever its length.
    auto& expenses = tables.add<report::SubReport>(QStringLiteral("ppSubReport1"));
    expenses.setGeometry(0, 8.0, width, 4.0);
    layOutExpenseTable(expenses.report(), pipelines.despesaContabil, outer);

    // An empty summary band, zero high, that may grow.
    ppReport.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand2"), 0)
        .setGrowsWithContent(true);

    // Output defaults: screen preview with printing to file allowed, and Report.pdf in the user's
    // documents folder. IncomeStatementResult::writePdf passes documentName as the PDF's document
    // name.
    report::DeviceSettings& device = ppReport.device();
    device.type = report::DeviceType::Screen;
    device.allowPrintToFile = true;
    device.documentName = QStringLiteral("Demonstrativo do Resultado do Exercício");
    device.outputFileName =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("Report.pdf"));
}

} // namespace zepra::reports::income_statement
