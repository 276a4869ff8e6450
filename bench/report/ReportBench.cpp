// The report engine on a long ruled table, written to PDF the way a run
// without a preview writes it (each page painted as soon as it is cut), or
// through the whole page model as the preview holds it. Prints the stages'
// times, the pages and the process's peak memory. Not a test: scripts/bench
// runs it through bench/report/compare.
//
//   report_bench [--pages N] [--whole-model] OUTPUT.pdf
//
// The rows are computed from their number when the report reads them, so
// that the process's memory is the engine's and not the data's; the same
// table is drawn with ReportLab's canvas by ruled_table.py beside this file.
#include "platform/report/Decimal.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportOutput.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/resource.h>

#include <array>
#include <cstdio>

using namespace zepra::report;

namespace {

constexpr double kLine = 3.97;
// 215.9 - 12.7 margins - 20 header - 5 footer - 8 repeated heading leaves
// 170.2 mm: 42 lines of 3.97 mm on every page.
constexpr int kLinesPerPage = 42;
// Printed in the footer; fixed, so that two runs give the same text.
const QDateTime kPrintMoment(QDate(2026, 12, 15), QTime(10, 0));

// CPU seconds of the process: unlike wall time, not inflated by other
// programs sharing the machine.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Columns as in the family table of the income statement: codes, a name,
// and quantity, weight and value for two movements. ruled_table.py holds
// the same columns and the same formulas.
struct Column {
    const char* field;
    const char* heading;
    double left;
    double width;
    const char* format; // empty: text
    long long multiplier;
    long long modulus;
    long long scale; // the formula's result times scale is the value in cents
};

constexpr std::array<Column, 9> kColumns{{
    {"CODIGO_FAMILIA", "Fam", 0, 10, "", 0, 0, 0},
    {"CODIGO_GRUPO", "Grupo", 11, 10, "", 0, 0, 0},
    {"NOME_GRUPO", "", 23, 60, "", 0, 0, 0},
    {"COMPRA_QUANTIDADE", "Qtd", 85, 25, "##,#0", 7919, 100000, 100},
    {"COMPRA_PESO", "Peso", 111, 25, "##,#0.000", 104729, 9999999, 1},
    {"COMPRA_VALOR", "Valor", 137, 30, "##,#0.00", 1299709, 999999999, 1},
    {"VENDA_QUANTIDADE", "Qtd", 168, 25, "##,#0", 15485863, 100000, 100},
    {"VENDA_PESO", "Peso", 194, 30, "##,#0.000", 32452843, 9999999, 1},
    {"VENDA_VALOR", "Valor", 225, 40, "##,#0.00", 49979687, 999999999, 1},
}};

QVariant cents(long long value)
{
    return QVariant::fromValue(
        *Decimal::parse(QStringLiteral("%1.%2").arg(value / 100).arg(value % 100, 2, 10, QLatin1Char('0'))));
}

// Row i of the table, made when it is read.
class GeneratedRows final : public Pipeline {
public:
    explicit GeneratedRows(int count)
        : m_count(count)
    {
    }

    QString name() const override { return QStringLiteral("BDEPipeline"); }
    bool isActive() const override { return true; }
    int recordCount() const override { return m_count; }
    void first() override { m_row = 0; }
    void next() override { m_row = std::min(m_row + 1, m_count); }
    bool eof() const override { return m_row >= m_count; }
    int position() const override { return m_row; }
    void setPosition(int row) override { m_row = std::clamp(row, 0, m_count); }
    bool hasField(const QString& field) const override { return column(field) >= 0; }

    QVariant value(const QString& field) const override
    {
        const long long i = m_row;
        switch (column(field)) {
        case 0:
            return int(i / 40 + 1);
        case 1:
            return int(i % 40 + 1);
        case 2:
            return QStringLiteral("GRUPO DE PRODUTOS %1").arg(i);
        case -1:
            return {};
        default: {
            const Column& c = kColumns[std::size_t(column(field))];
            return cents((i * c.multiplier) % c.modulus * c.scale);
        }
        }
    }

private:
    static int column(const QString& field)
    {
        for (std::size_t n = 0; n < kColumns.size(); ++n) {
            if (field.compare(QLatin1String(kColumns[n].field), Qt::CaseInsensitive) == 0)
                return int(n);
        }
        return -1;
    }

    int m_count;
    int m_row = 0;
};

Label& label(Band& band, const QString& name, const QString& caption, double left, double width, bool bold = false)
{
    auto& l = band.add<Label>(name);
    l.setCaption(caption);
    l.setFont(FontSpec::arial(bold ? 8 : 7, bold));
    l.setGeometry(left, 0.5, width, kLine);
    return l;
}

Line& rule(Band& band, const QString& name, double top, double width, double weightPt)
{
    auto& line = band.add<Line>(name);
    line.setGeometry(0, top, width, 0.3);
    line.setWeightPt(weightPt);
    return line;
}

// A landscape letter table: page header with a title and a rule, a heading
// repeated on every page, detail lines with alternating fill and a rule
// under each, the sums at the end, the print moment and the page number in
// the footer.
void buildReport(Report& report, Pipeline& rows)
{
    report.setFormatSettings(FormatSettings::brazilian());
    report.pageSetup().orientation = QPageLayout::Landscape;
    report.setPipeline(&rows);
    const double width = report.printableWidthMm();

    Band& header = report.addBand(BandKind::PageHeader, QStringLiteral("header"), 20);
    label(header, QStringLiteral("title"), QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"), 0, 150, true);
    rule(header, QStringLiteral("headerRule"), 18, width, 0.75);

    Band& footer = report.addBand(BandKind::PageFooter, QStringLiteral("footer"), 5);
    auto& page = footer.add<SystemVariable>(QStringLiteral("page"));
    page.setVariable(SystemVariable::Kind::PageNumber);
    page.setGeometry(width - 20, 0.5, 20, kLine);
    auto& printed = footer.add<SystemVariable>(QStringLiteral("printed"));
    printed.setVariable(SystemVariable::Kind::PrintDateTime);
    printed.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    printed.setGeometry(150, 0.5, 30, kLine);

    Group& table = report.addGroup(QStringLiteral("table"), QStringLiteral("tableHeader"), QStringLiteral("tableFooter"));
    table.setReprintHeaderOnSubsequentPages(true);
    table.header().setHeight(8);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    detail.setAlternateFill(QColor(192, 192, 192));
    rule(detail, QStringLiteral("lineRule"), kLine - 0.3, width, 0.25).setColour(QColor(128, 128, 128));
    Band& summary = report.addBand(BandKind::Summary, QStringLiteral("summary"), 6);
    int n = 0;
    for (const Column& c : kColumns) {
        const QString field = QString::fromLatin1(c.field);
        const bool numeric = *c.format != '\0';
        label(table.header(), QStringLiteral("heading%1").arg(n), QString::fromLatin1(c.heading), c.left, c.width, true)
            .setAlignment(numeric ? HAlign::Right : HAlign::Left);
        auto& text = detail.add<DBText>(QStringLiteral("text%1").arg(n));
        text.setDataField(field);
        text.setFont(FontSpec::arial(7));
        text.setGeometry(c.left, 0, c.width, kLine);
        text.setDisplayFormat(QString::fromLatin1(c.format));
        text.setAlignment(numeric || n < 2 ? HAlign::Right : HAlign::Left);
        text.setBlankWhenZero(numeric);
        if (numeric) {
            auto& sum = summary.add<DBCalc>(QStringLiteral("sum%1").arg(n));
            sum.setDataField(field);
            sum.setDisplayFormat(QString::fromLatin1(c.format));
            sum.setFont(FontSpec::arial(7, true));
            sum.setAlignment(HAlign::Right);
            sum.setGeometry(c.left, 1, c.width, kLine);
        }
        ++n;
    }
    rule(table.header(), QStringLiteral("headingRule"), 7.5, width, 0.75);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The report engine on a long ruled table."));
    options.addHelpOption();
    const QCommandLineOption pagesOption(QStringLiteral("pages"), QStringLiteral("Pages of the table (500)."),
                                         QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption wholeOption(QStringLiteral("whole-model"),
                                         QStringLiteral("Generate the whole page model first, as the preview does."));
    options.addOption(pagesOption);
    options.addOption(wholeOption);
    options.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF to write."));
    options.process(app);
    bool valid = false;
    const int targetPages = options.value(pagesOption).toInt(&valid);
    if (!valid || targetPages < 1 || options.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: report_bench [--pages N] [--whole-model] OUTPUT.pdf\n");
        return 2;
    }
    const QString output = options.positionalArguments().front();

    // The last page holds the sums below its lines.
    GeneratedRows rows(targetPages * kLinesPerPage - 2);
    Report report(QStringLiteral("bench"));
    buildReport(report, rows);
    const ReportGenerator generator([] { return kPrintMoment; });
    const long baselineKiB = peakResidentKiB();

    QElapsedTimer clock;
    clock.start();
    const double cpuStart = cpuSeconds();
    int pageCount = 0;
    if (options.isSet(wholeOption)) {
        const PageModel pages = generator.generate(report);
        std::printf("generate             %7.3f s wall %7.3f s CPU, peak RSS %.1f MiB\n", clock.nsecsElapsed() / 1e9,
                    cpuSeconds() - cpuStart, peakResidentKiB() / 1024.0);
        writePdf(pages, output, report.name());
        pageCount = pages.pageCount();
    } else {
        writePdf(report, output, report.name(), generator);
        pageCount = -1;
    }
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuStart;

    std::printf("rows                 %d\n", rows.recordCount());
    if (pageCount >= 0)
        std::printf("pages                %d\n", pageCount);
    std::printf("%-20s %7.3f s wall %7.3f s CPU\n", options.isSet(wholeOption) ? "model + PDF" : "streamed PDF", wall,
                cpu);
    std::printf("PDF size             %.1f MiB\n", QFileInfo(output).size() / 1048576.0);
    std::printf("peak RSS before run  %.1f MiB\n", baselineKiB / 1024.0);
    std::printf("peak RSS at end      %.1f MiB\n", peakResidentKiB() / 1024.0);
    return 0;
}
