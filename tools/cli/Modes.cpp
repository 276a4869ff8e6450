#include "Modes.h"

#include <QCoreApplication>

namespace zepra::cli {

using reports::OptionSpec;
using reports::OutputFormat;

namespace {

bool named(const QList<OptionSpec>& options, const QString& name)
{
    for (const OptionSpec& option : options)
        if (name == QLatin1String(option.name))
            return true;
    return false;
}

// --pdf, --xlsx, ... after a path (Single) or alone (Batch).
OptionSpec formatOption(OutputFormat format, bool withPath)
{
    return {reports::formatName(format), withPath ? "FILE" : nullptr, false, reports::formatHelp(format)};
}

const OptionSpec kJobs{"jobs", "N", false,
                       QT_TRANSLATE_NOOP("ReportOptions",
                                         "quantos relatórios (de um comparativo: meses) rodam ao mesmo tempo, cada um "
                                         "num processo e numa conexão própria (padrão 1)")};

constexpr int kReportChoices = 100;

const OptionSpec kAcceptLag{kAcceptLagSwitch, nullptr, false,
                            QT_TRANSLATE_NOOP("ReportOptions",
                                              "ler num servidor de relatórios em espera mais atrasado que "
                                              "report_max_lag, com um aviso")};

} // namespace

QList<OptionSpec> snapshotOptions()
{
    return {
        {"snapshot", "ID", false,
         QT_TRANSLATE_NOOP("ReportOptions", "ler o instantâneo que outra sessão exportou (com --momento)")},
        {"momento", "ISO-8601", false,
         QT_TRANSLATE_NOOP("ReportOptions", "a hora desse instantâneo, com o fuso")},
    };
}

QList<OutputFormat> batchFormats(const reports::ReportDescriptor& report)
{
    QList<OutputFormat> formats = report.formats();
    formats.removeAll(OutputFormat::PsqlScript);
    return formats;
}

QList<OptionSpec> modeOptions(const reports::ReportDescriptor& report, Mode mode)
{
    QList<OptionSpec> options;
    switch (mode) {
    case Mode::Single:
        options = report.options();
        if (report.spreadsOverWorkers())
            options.append(kJobs);
        for (const OutputFormat format : report.formats())
            options.append(formatOption(format, true));
        options += snapshotOptions();
        options.append(kAcceptLag);
        break;
    case Mode::Batch:
        options = {
            {"empresa", "N,N,...", false, QT_TRANSLATE_NOOP("ReportOptions", "os códigos das empresas"), 1},
            {"todas", nullptr, false, QT_TRANSLATE_NOOP("ReportOptions", "todas as empresas que o usuário pode ver"), 1},
        };
        // The report's own choices apart from the companies' one.
        for (OptionSpec option : report.batchOptions()) {
            if (option.choice != 0)
                option.choice += kReportChoices;
            options.append(option);
        }
        options.append({"saida", "DIR", true,
                        QT_TRANSLATE_NOOP("ReportOptions",
                                          "a pasta onde os arquivos são gravados, chamados "
                                          "<código>_<empresa>_<período>.<formato>")});
        options.append(kJobs);
        options.append(kAcceptLag);
        for (const OutputFormat format : batchFormats(report))
            options.append(formatOption(format, false));
        break;
    case Mode::Part:
        options = report.partOptions();
        options.append({kPartSwitch, nullptr, true,
                        QT_TRANSLATE_NOOP("ReportOptions", "uma parte do relatório, para os processos do próprio programa")});
        options += snapshotOptions();
        break;
    }
    return options;
}

Mode modeOf(const reports::ReportDescriptor& report, const QStringList& args)
{
    if (report.spreadsOverWorkers() && args.contains(QLatin1String("--") + QLatin1String(kPartSwitch)))
        return Mode::Part;
    if (!report.batches())
        return Mode::Single;
    const QList<OptionSpec> single = modeOptions(report, Mode::Single);
    for (const OptionSpec& option : modeOptions(report, Mode::Batch)) {
        const QString name = QLatin1String(option.name);
        if (!named(single, name) && args.contains(QLatin1String("--") + name))
            return Mode::Batch;
    }
    return Mode::Single;
}

} // namespace zepra::cli
