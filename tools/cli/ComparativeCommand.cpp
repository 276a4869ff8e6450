#include "ComparativeCommand.h"

#include "CliSession.h"
#include "Command.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/figures/FigureWriters.h"
#include "platform/report/ReportGenerator.h"
#include "platform/report/ReportOutput.h"
#include "reports/income_statement/comparative/ComparativeFigures.h"
#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

namespace zepra::cli {

namespace {

using namespace income_statement::comparative;

// Every file of the run goes out through here, whole or not at all.
void writeOutput(const QString& path, const QByteArray& bytes)
{
    writeFileAtomically(path, bytes);
}

// The report as PDF bytes: laid out, painted into a scratch file, read back.
QByteArray comparativePdf(const ComparativeStatement& statement, bool analiseVertical,
                          const QString& empresa)
{
    ComparativeReport relatorio(statement, analiseVertical, [] { return data::LogotipoEmpresa(); });
    report::Report& ppReport = relatorio.ppReport();
    ppReport.setFormatSettings(report::FormatSettings::brazilian());
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{empresa, rangeText(statement.months),
                                                     data::UsuarioBanco()});
    });
    const report::PageModel pages = report::ReportGenerator().generate(ppReport);
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error("no temporary folder for the PDF");
    const QString file = scratch.filePath(QStringLiteral("comparativo.pdf"));
    report::writePdf(pages, file, ComparativeReport::title());
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        throw std::runtime_error(qPrintable(QStringLiteral("cannot read %1").arg(file)));
    return pdf.readAll();
}

} // namespace

int runComparativeIncomeStatement(const CommandLine& args)
{
    ComparativeRequest request;
    request.codigoEmpresa = args.company();
    try {
        request.months = MonthRange::parse(args.required(QStringLiteral("meses")));
    } catch (const InvalidComparativeRequest& e) {
        throw UsageError(e.what());
    }
    const bool analiseVertical = !args.has(QStringLiteral("sem-av"));

    CliSession session(*request.codigoEmpresa);
    const QString empresa = data::companyListText(*request.codigoEmpresa);
    if (empresa.isEmpty())
        throw std::runtime_error(QStringLiteral("company %1 is not among the companies user %2 may see")
                                     .arg(*request.codigoEmpresa)
                                     .arg(data::UsuarioBanco())
                                     .toStdString());

    const ComparativeStatement statement = ComparativeRunner().run(request);
    if (statement.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(income_statement::IncomeStatementChain::noDataMessage()));
        return NoData;
    }

    // Everything is made before anything is written, so a failure leaves
    // no file of this run behind.
    QList<std::pair<QString, QByteArray>> outputs;
    if (args.has(QStringLiteral("json")))
        outputs.append({args.value(QStringLiteral("json")), comparativeJson(statement, analiseVertical) + '\n'});
    if (args.has(QStringLiteral("xlsx"))) {
        const figures::FigureHeading heading{ComparativeReport::title(), ComparativeReport::reportCode(),
                                             empresa, QStringLiteral("Período"),
                                             rangeText(statement.months), data::UsuarioBanco(),
                                             QDateTime::currentDateTime()};
        outputs.append({args.value(QStringLiteral("xlsx")),
                        figures::figureWorkbook(heading, {comparativeFigures(statement, analiseVertical)})});
    }
    if (args.has(QStringLiteral("pdf")))
        outputs.append({args.value(QStringLiteral("pdf")), comparativePdf(statement, analiseVertical, empresa)});
    for (const auto& [path, bytes] : outputs)
        writeOutput(path, bytes);
    return Ok;
}

} // namespace zepra::cli
