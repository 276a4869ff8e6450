/*
 * Builds the option list for each of the three ways a report runs, and picks the mode from the
 * command line. modeOptions assembles each list from the report descriptor plus shared specs for
 * jobs, server, lag, standby, snapshot and formats. modeOf compares the Single and Batch lists to
 * find an option only a batch takes. serverOption and serversOption read the server options
 * through one check that trims each entry and throws UsageError for an empty one or one carrying a
 * password. batchFormats drops the psql script.
 */
#include "Modes.h"

#include "Command.h"

#include "platform/db/InstallationSettings.h"

#include <QCoreApplication>

namespace zepra::cli {

using reports::OptionSpec;
using reports::OutputFormat;

namespace {

// --pdf, --xlsx, ... after a path (Single) or alone (Batch).
OptionSpec formatOption(OutputFormat format, bool withPath)
{
    // With a path the option takes a FILE value (Single); without one it is a bare switch with the
    // same name and help, so a Batch format reads as "--pdf" alone.
    return {reports::formatName(format), withPath ? "FILE" : nullptr, false, reports::formatHelp(format)};
}

const OptionSpec kJobs{"jobs", "N", false,
                       QT_TRANSLATE_NOOP("ReportOptions",
                                         "quantos relatórios (de um comparativo: meses) rodam ao mesmo tempo, cada um "
                                         "num processo e numa conexão própria (padrão 1)")};

// Offset for the report's own choice groups in Batch mode: empresa and todas form group 1, so a
// report batch option with choice 1 becomes 101 and is not merged into the company choice.
constexpr int kReportChoices = 100;

const OptionSpec kServer{kServerOption, "SERVIDOR", false,
                          QT_TRANSLATE_NOOP("ReportOptions",
                                            "o servidor onde ler (string de conexão da libpq), em vez do "
                                            "report_server da instalação")};

const OptionSpec kAcceptLag{kAcceptLagSwitch, nullptr, false,
                            QT_TRANSLATE_NOOP("ReportOptions",
                                              "ler num servidor de relatórios em espera mais atrasado que "
                                              "report_max_lag, com um aviso")};

const OptionSpec kExpectStandby{kExpectStandbySwitch, nullptr, false,
                                QT_TRANSLATE_NOOP("ReportOptions",
                                                  "para os processos de um lote: falhar se o servidor não for "
                                                  "mais um servidor em espera")};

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

namespace {

// Returns the trimmed text, so " host=a " yields "host=a"; whitespace alone counts as empty and is
// refused like an entry with a password.
QString checkedServer(const QString& server, const char* option)
{
    if (server.trimmed().isEmpty() || db::carriesPassword(server))
        throw UsageError(QCoreApplication::translate("ctb-report",
                                                     "--%1: informe cada servidor sem senha (a senha fica no "
                                                     "arquivo de senhas da libpq)")
                             .arg(QLatin1String(option)));
    return server.trimmed();
}

} // namespace

QString serverOption(const reports::ReportArguments& args)
{
    const QString name = QLatin1String(kServerOption);
    // An empty string when the option is absent; runSingleOnce then passes no --servidor on to its
    // workers.
    return args.has(name) ? checkedServer(args.value(name), kServerOption) : QString();
}

QStringList serversOption(const reports::ReportArguments& args)
{
    QStringList servers;
    const QString name = QLatin1String(kServersOption);
    // Split on every comma, so "A,,B" or a trailing "A," yields an empty entry and throws
    // UsageError; an absent option yields an empty list.
    if (args.has(name))
        for (const QString& server : args.value(name).split(QLatin1Char(',')))
            servers.append(checkedServer(server, kServersOption));
    return servers;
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
        // Only a report that spreads over workers takes --jobs in Single mode; for any other,
        // --jobs exists only in Batch and so makes modeOf choose a batch.
        if (report.spreadsOverWorkers())
            options.append(kJobs);
        for (const OutputFormat format : report.formats())
            options.append(formatOption(format, true));
        options += snapshotOptions();
        options.append(kAcceptLag);
        options.append(kServer);
        options.append(kExpectStandby);
        break;
    case Mode::Batch:
        options = {
            {"empresa", "N,N,...", false, QT_TRANSLATE_NOOP("ReportOptions", "os códigos das empresas"), 1},
            {"todas", nullptr, false, QT_TRANSLATE_NOOP("ReportOptions", "todas as empresas que o usuário pode ver"), 1},
        };
        // The report's own choices apart from the companies' one.
        for (OptionSpec option : report.batchOptions()) {
            // Choice 0 means the option stands alone and is left unshifted.
            if (option.choice != 0)
                option.choice += kReportChoices;
            options.append(option);
        }
        // The only required option of a batch; the output file names come from the task, not from
        // format arguments.
        options.append({"saida", "DIR", true,
                        QT_TRANSLATE_NOOP("ReportOptions",
                                          "a pasta onde os arquivos são gravados, chamados "
                                          "<código>_<empresa>_<período>.<formato>")});
        options.append(kJobs);
        options.append(kAcceptLag);
        options.append({kServersOption, "A,B,...", false,
                        QT_TRANSLATE_NOOP("ReportOptions",
                                          "os servidores por onde os relatórios se espalham, cada relatório "
                                          "num deles; os de um servidor inalcançável vão para os outros "
                                          "(padrão: os report_servers_N da instalação)")});
        for (const OutputFormat format : batchFormats(report))
            options.append(formatOption(format, false));
        break;
    case Mode::Part:
        options = report.partOptions();
        // Required here so that a part's own parse insists on it, although modeOf has already
        // matched it.
        options.append({kPartSwitch, nullptr, true,
                        QT_TRANSLATE_NOOP("ReportOptions", "uma parte do relatório, para os processos do próprio programa")});
        options += snapshotOptions();
        options.append(kServer);
        break;
    }
    return options;
}

Mode modeOf(const reports::ReportDescriptor& report, const QStringList& args)
{
    // Checked before batches(), so --parte wins even when batch-only options are also present; the
    // argument must match "--parte" as a whole element.
    if (report.spreadsOverWorkers() && args.contains(QLatin1String("--") + QLatin1String(kPartSwitch)))
        return Mode::Part;
    if (!report.batches())
        return Mode::Single;
    const QList<OptionSpec> single = modeOptions(report, Mode::Single);
    // A batch is chosen by an option the Single list lacks, such as --saida, --empresa, --todas or
    // --servidores; format switches and --aceitar-atraso are in both lists and decide nothing.
    for (const OptionSpec& option : modeOptions(report, Mode::Batch)) {
        const QString name = QLatin1String(option.name);
        if (!reports::findOption(single, name) && args.contains(QLatin1String("--") + name))
            return Mode::Batch;
    }
    return Mode::Single;
}

} // namespace zepra::cli
