// Generates a tabular landscape report of about 500 pages and writes it to
// PDF, then prints pages per second for each stage and the process's peak
// memory. Run by hand (not a test):  report_bench [pages] [output.pdf]
#include "platform/report/Decimal.h"
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportOutput.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

using namespace zepra::report;

namespace {

constexpr double kLine = 3.97;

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

QVariant money(long long cents)
{
    return QVariant::fromValue(*Decimal::parse(QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'))));
}

// Columns as in the family table of the income statement: codes, a name,
// and quantity, weight and value for two movements.
MemoryPipeline makeRows(int count)
{
    MemoryPipeline rows(QStringLiteral("BDEPipeline"),
                        {QStringLiteral("CODIGO_FAMILIA"), QStringLiteral("CODIGO_GRUPO"), QStringLiteral("NOME_GRUPO"),
                         QStringLiteral("COMPRA_QUANTIDADE"), QStringLiteral("COMPRA_PESO"),
                         QStringLiteral("COMPRA_VALOR"), QStringLiteral("VENDA_QUANTIDADE"),
                         QStringLiteral("VENDA_PESO"), QStringLiteral("VENDA_VALOR")});
    for (int i = 0; i < count; ++i) {
        rows.appendRow({i / 40 + 1, i % 40 + 1, QStringLiteral("GRUPO DE PRODUTOS %1").arg(i),
                        money((i * 7919LL) % 100000 * 100), money((i * 104729LL) % 9999999), money((i * 1299709LL) % 999999999),
                        money((i * 15485863LL) % 100000 * 100), money((i * 32452843LL) % 9999999),
                        money((i * 49979687LL) % 999999999)});
    }
    return rows;
}

Label& label(Band& band, const QString& name, const QString& caption, double left, double width, bool bold = false)
{
    auto& l = band.add<Label>(name);
    l.setCaption(caption);
    l.setFont(FontSpec::arial(bold ? 8 : 7, bold));
    l.setGeometry(left, 0.5, width, kLine);
    return l;
}

void buildReport(Report& report, Pipeline& rows)
{
    report.setFormatSettings(FormatSettings::brazilian());
    report.pageSetup().orientation = QPageLayout::Landscape;
    report.setPipeline(&rows);
    const double width = report.printableWidthMm();

    Band& header = report.addBand(BandKind::PageHeader, QStringLiteral("header"), 20);
    label(header, QStringLiteral("title"), QStringLiteral("DEMONSTRATIVO POR FAMILIA E GRUPO"), 0, 150, true);
    auto& rule = header.add<Line>(QStringLiteral("headerRule"));
    rule.setGeometry(0, 18, width, 0.3);

    Band& footer = report.addBand(BandKind::PageFooter, QStringLiteral("footer"), 5);
    auto& page = footer.add<SystemVariable>(QStringLiteral("page"));
    page.setVariable(SystemVariable::Kind::PageNumber);
    page.setGeometry(width - 20, 0.5, 20, kLine);
    auto& printed = footer.add<SystemVariable>(QStringLiteral("printed"));
    printed.setVariable(SystemVariable::Kind::PrintDateTime);
    printed.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    printed.setGeometry(150, 0.5, 30, kLine);

    struct Column {
        const char* field;
        const char* heading;
        double left;
        double width;
        const char* format;
    };
    const Column columns[] = {
        {"CODIGO_FAMILIA", "Fam", 0, 10, ""},
        {"CODIGO_GRUPO", "Grupo", 11, 10, ""},
        {"NOME_GRUPO", "", 23, 60, ""},
        {"COMPRA_QUANTIDADE", "Qtd", 85, 25, "##,#0"},
        {"COMPRA_PESO", "Peso", 111, 25, "##,#0.000"},
        {"COMPRA_VALOR", "Valor", 137, 30, "##,#0.00"},
        {"VENDA_QUANTIDADE", "Qtd", 168, 25, "##,#0"},
        {"VENDA_PESO", "Peso", 194, 30, "##,#0.000"},
        {"VENDA_VALOR", "Valor", 225, 40, "##,#0.00"},
    };

    Group& table = report.addGroup(QStringLiteral("table"), QStringLiteral("tableHeader"), QStringLiteral("tableFooter"));
    table.setReprintHeaderOnSubsequentPages(true);
    table.header().setHeight(8);
    Band& detail = report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine);
    detail.setAlternateFill(QColor(192, 192, 192));
    Band& summary = report.addBand(BandKind::Summary, QStringLiteral("summary"), 6);
    int n = 0;
    for (const Column& c : columns) {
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
    auto& under = table.header().add<Line>(QStringLiteral("headingRule"));
    under.setGeometry(0, 7.5, width, 0.3);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int targetPages = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 500;
    QTemporaryDir dir;
    const QString output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("bench.pdf"));

    // 215.9 - 12.7 margins - 20 header - 5 footer - 8 repeated heading
    // leaves 170.2 mm: 42 lines of 3.97 mm on every page.
    const int linesPerPage = 42;
    MemoryPipeline rows = makeRows(targetPages * linesPerPage - 2);
    Report report(QStringLiteral("bench"));
    buildReport(report, rows);
    const long baselineKiB = peakResidentKiB();

    QElapsedTimer clock;
    clock.start();
    double cpu = cpuSeconds();
    const PageModel pages = ReportGenerator().generate(report);
    const double generateSeconds = clock.nsecsElapsed() / 1e9;
    const double generateCpu = cpuSeconds() - cpu;
    const long afterGenerateKiB = peakResidentKiB();

    clock.restart();
    cpu = cpuSeconds();
    writePdf(pages, output, QStringLiteral("bench"));
    const double pdfSeconds = clock.nsecsElapsed() / 1e9;
    const double pdfCpu = cpuSeconds() - cpu;

    const int count = pages.pageCount();
    std::printf("rows                 %d\n", rows.recordCount());
    std::printf("pages                %d\n", count);
    const auto stage = [count](const char* name, double wall, double cpuTime) {
        std::printf("%-20s %7.3f s wall %7.1f pages/s | %7.3f s CPU %7.1f pages/s\n", name, wall, count / wall, cpuTime,
                    count / cpuTime);
    };
    stage("generate", generateSeconds, generateCpu);
    stage("write PDF", pdfSeconds, pdfCpu);
    stage("total", generateSeconds + pdfSeconds, generateCpu + pdfCpu);
    std::printf("PDF size             %.1f MiB\n", QFileInfo(output).size() / 1048576.0);
    std::printf("peak RSS before run  %.1f MiB\n", baselineKiB / 1024.0);
    std::printf("peak RSS generated   %.1f MiB\n", afterGenerateKiB / 1024.0);
    std::printf("peak RSS at end      %.1f MiB\n", peakResidentKiB() / 1024.0);
    return count >= targetPages ? 0 : 1;
}
