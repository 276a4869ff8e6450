/*
 * Implements the shared side of the report catalog. It writes and looks up options, and checks
 * that each choice group of a report's options receives exactly one of them. It gives
 * ReportDescriptor its base defaults and builds the words that select a descriptor. findReport
 * matches those words against reportCatalog() in order. The output formats get their option names
 * and untranslated help texts here.
 */
#include "ReportDescriptor.h"

#include <QCoreApplication>

namespace zepra::reports {

QString optionText(const OptionSpec& option)
{
    // Example: an option named "empresa" with value "N" gives "--empresa N"; a switch, whose value
    // is nullptr, gives just "--empresa".
    QString text = QLatin1String("--") + QLatin1String(option.name);
    if (!option.isSwitch())
        text += QLatin1Char(' ') + QLatin1String(option.value);
    return text;
}

const OptionSpec* findOption(const QList<OptionSpec>& options, const QString& name)
{
    // Names compare as exact, case-sensitive text, and with duplicate names the first in list
    // order wins. The pointer points into the caller's list and is only good while that list lives
    // unchanged.
    for (const OptionSpec& option : options)
        if (name == QLatin1String(option.name))
            return &option;
    return nullptr;
}

void checkChoices(const QList<OptionSpec>& options, const ReportArguments& arguments)
{
    // Collects each distinct nonzero choice once, in first-seen order, so each group is checked
    // once and named once in a message.
    QList<int> choices;
    for (const OptionSpec& option : options)
        if (option.choice != 0 && !choices.contains(option.choice))
            choices.append(option.choice);
    for (const int choice : choices) {
        QStringList alternatives;
        int given = 0;
        for (const OptionSpec& option : options) {
            if (option.choice != choice)
                continue;
            alternatives.append(optionText(option));
            given += arguments.has(QLatin1String(option.name)) ? 1 : 0;
        }
        // Both none and more than one fail. Example: options a and b share choice 1. Passing only
        // --a passes, while passing both or neither throws, listing "--a ou --b" as the
        // alternatives.
        if (given != 1)
            throw InvalidArguments(QCoreApplication::translate("ReportArguments", "informe apenas um de %1")
                                       .arg(alternatives.join(QCoreApplication::translate("ReportArguments",
                                                                                           " ou "))));
    }
}

QList<ReportArguments> ReportDescriptor::periods(const ReportArguments&) const
{
    return {};
}

QString ReportDescriptor::batchSummary() const
{
    return QCoreApplication::translate("ReportOptions", "um lote: um relatório por empresa e período");
}

std::unique_ptr<ReportPart> ReportDescriptor::part(const ReportArguments&) const
{
    return nullptr;
}

QStringList ReportDescriptor::selector() const
{
    // Example: command "dre" with view "comparativo" gives {"dre", "--comparativo"}; an empty view
    // gives only {"dre"}.
    QStringList words{command()};
    if (!view().isEmpty())
        words << QLatin1String("--") + view();
    return words;
}

const ReportDescriptor* findReport(const QString& command, const QString& view)
{
    // Command and view must both match exactly, so an empty view selects the report itself and
    // never one of its views.
    for (const ReportDescriptor* descriptor : reportCatalog())
        if (descriptor->command() == command && descriptor->view() == view)
            return descriptor;
    return nullptr;
}

const char* formatName(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Pdf:
        return "pdf";
    case OutputFormat::Xlsx:
        return "xlsx";
    case OutputFormat::Csv:
        return "csv";
    case OutputFormat::Json:
        return "json";
    case OutputFormat::PsqlScript:
        return "print-sql";
    }
    // Reached only for a value outside the enumerators, which gets an empty name.
    return "";
}

const char* formatHelp(OutputFormat format)
{
    switch (format) {
    case OutputFormat::Pdf:
        // QT_TRANSLATE_NOOP only marks the text for extraction and yields the untranslated source,
        // so whoever shows it must translate it in the "ReportOptions" context.
        return QT_TRANSLATE_NOOP("ReportOptions", "o relatório como impresso, num arquivo PDF");
    case OutputFormat::Xlsx:
        return QT_TRANSLATE_NOOP("ReportOptions", "os valores numa planilha, uma aba por tabela");
    case OutputFormat::Csv:
        return QT_TRANSLATE_NOOP("ReportOptions",
                                 "os valores em CSV (';' e vírgula decimal), um arquivo por tabela, chamado "
                                 "FILE_<tabela>.csv quando há várias");
    case OutputFormat::Json:
        return QT_TRANSLATE_NOOP("ReportOptions", "as linhas em JSON, números exatamente como o servidor os escreveu");
    case OutputFormat::PsqlScript:
        return QT_TRANSLATE_NOOP("ReportOptions",
                                 "as instruções como executadas, com seus parâmetros, num script do psql");
    }
    return "";
}

} // namespace zepra::reports
