/*
 * Reads a command's options into reports::ReportArguments and turns every mistake into UsageError,
 * including the ones the catalog's own checks report as InvalidArguments. Callers therefore catch
 * a single exception type for a bad command line. jobsOption does the same conversion for --jobs,
 * and tellUser prefixes each message to standard error.
 */
#include "Command.h"

#include <cstdio>

#include <QCoreApplication>

namespace zepra::cli {

UsageError::UsageError(const QString& message)
    : std::runtime_error(message.toStdString())
{
}

reports::ReportArguments parseOptions(const QStringList& args, const QList<reports::OptionSpec>& options)
{
    reports::ReportArguments parsed;
    // Every token must start with "--". A valued option takes the next token as its value, so for
    // "--empresa 5 --pdf a.pdf" i reads 5 and jumps to 2, then reads a.pdf.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--")))
            throw UsageError(QCoreApplication::translate("ctb-report", "argumento inesperado '%1'").arg(reports::shownArgument(arg)));
        const QString name = arg.mid(2);
        const QString shown = reports::shownArgument(name);
        // The repeat check comes before the lookup, so an unknown option given twice is reported
        // as repeated, not as unknown.
        if (parsed.has(name))
            throw UsageError(QCoreApplication::translate("ctb-report", "--%1 informado duas vezes").arg(shown));
        const reports::OptionSpec* option = reports::findOption(options, name);
        if (!option)
            throw UsageError(QCoreApplication::translate("ctb-report", "opção desconhecida --%1").arg(shown));
        if (option->isSwitch()) {
            parsed.set(name);
        } else {
            if (i + 1 >= args.size())
                throw UsageError(QCoreApplication::translate("ctb-report", "--%1 precisa de um valor").arg(name));
            parsed.set(name, args.at(++i));
        }
    }
    // Required switches are checked here. Required valued options go through parsed.required,
    // whose InvalidArguments, like checkChoices', is rethrown below with the same message.
    try {
        for (const reports::OptionSpec& option : options) {
            const QString name = QLatin1String(option.name);
            if (option.required && option.isSwitch() && !parsed.has(name))
                throw UsageError(QCoreApplication::translate("ctb-report", "--%1 é obrigatório").arg(name));
            if (option.required && !option.isSwitch())
                parsed.required(name);
        }
        reports::checkChoices(options, parsed);
    } catch (const reports::InvalidArguments& e) {
        throw UsageError(e.message());
    }
    return parsed;
}

int jobsOption(const reports::ReportArguments& args)
{
    try {
        // 1 is the default when --jobs is absent. Whatever InvalidArguments positive throws is
        // replaced by one fixed message, and its own text is dropped.
        return args.positive(QStringLiteral("jobs"), 1);
    } catch (const reports::InvalidArguments&) {
        throw UsageError(QCoreApplication::translate("ctb-report", "--jobs recebe quantos relatórios rodam ao mesmo tempo, um número inteiro a "
                            "partir de 1"));
    }
}

void tellUser(const QString& message)
{
    std::fprintf(stderr, "ctb-report: %s\n", qPrintable(message));
}

} // namespace zepra::cli
