#include "ComparativeCommand.h"

#include "CliSession.h"
#include "Command.h"

#include "data/CompanyList.h"
#include "data/SessionQueries.h"
#include "platform/figures/FigureWriters.h"
#include "platform/files/OutputTransaction.h"
#include "platform/report/ReportOutput.h"
#include "reports/income_statement/comparative/ComparativeFigures.h"
#include "reports/income_statement/comparative/ComparativeReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QDateTime>

#include <cstdio>
#include <stdexcept>

namespace zepra::cli {

namespace {

using namespace reports::income_statement::comparative;

// The report as the other reports print theirs, into the run's PDF file.
void writeComparativePdf(const ComparativeStatement& statement, bool analiseVertical,
                         const QString& empresa, QIODevice& pdf)
{
    ComparativeReport relatorio(statement, analiseVertical, [] { return data::LogotipoEmpresa(); });
    report::Report& ppReport = relatorio.ppReport();
    ppReport.setFormatSettings(report::FormatSettings::brazilian());
    ppReport.setBeforePrint([&](report::Report&) {
        relatorio.frame().fill(forms::PageFrameTexts{empresa, rangeText(statement.months),
                                                     data::UsuarioBanco()});
    });
    report::writePdf(ppReport, pdf, ComparativeReport::title());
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

    const CliSession session(*request.codigoEmpresa);
    const QString& empresa = session.empresa();

    const ComparativeStatement statement = ComparativeRunner().run(request);
    if (statement.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reports::income_statement::IncomeStatementChain::noDataMessage()));
        return NoData;
    }

    // Every file or none: the run's outputs are renamed into place together.
    files::OutputTransaction outputs;
    if (args.has(QStringLiteral("json")))
        outputs.write(args.value(QStringLiteral("json")), comparativeJson(statement, analiseVertical) + '\n');
    if (args.has(QStringLiteral("xlsx"))) {
        const figures::FigureHeading heading{ComparativeReport::title(), ComparativeReport::reportCode(),
                                             empresa, QStringLiteral("Período"),
                                             rangeText(statement.months), data::UsuarioBanco(),
                                             QDateTime::currentDateTime()};
        outputs.write(args.value(QStringLiteral("xlsx")),
                      figures::figureWorkbook(heading, {comparativeFigures(statement, analiseVertical)}));
    }
    if (args.has(QStringLiteral("pdf")))
        writeComparativePdf(statement, analiseVertical, empresa, outputs.add(args.value(QStringLiteral("pdf"))));
    outputs.commit();
    return Ok;
}

} // namespace zepra::cli
