/*
 * Assembles the usage text from the report catalog: each report's Single form, its Batch form when
 * it batches, then one help section listing each distinct option once, then the Part forms of
 * reports spread over workers and closing notes. formLine and helpLine both draw their option
 * lists from modeOptions, so the text follows whatever each mode accepts, and both wrap at 96
 * columns.
 */
#include "Usage.h"

#include "Modes.h"

#include "reports/catalog/ReportDescriptor.h"

#include <QCoreApplication>

namespace zepra::cli {

using reports::OptionSpec;
using reports::ReportDescriptor;
using reports::optionText;

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("ReportOptions", text);
}

// One form of a report on one line: required options bare, optional ones in
// brackets, each choice as "(--a X | --b)".
QString formLine(const ReportDescriptor& report, Mode mode)
{
    QStringList words{QStringLiteral("ctb-report")};
    words += report.selector();
    if (mode == Mode::Part)
        words << QLatin1String("--") + QLatin1String(kPartSwitch);
    QList<int> choicesDone;
    const QList<OptionSpec> options = modeOptions(report, mode);
    for (const OptionSpec& option : options) {
        if (mode == Mode::Part && QLatin1String(option.name) == QLatin1String(kPartSwitch))
            continue;
        // A choice group is written once, at its first member, listing every option with the same
        // choice number; later members are skipped through choicesDone. The required flag is not
        // shown for a group.
        if (option.choice != 0) {
            if (choicesDone.contains(option.choice))
                continue;
            choicesDone.append(option.choice);
            QStringList alternatives;
            for (const OptionSpec& other : options)
                if (other.choice == option.choice)
                    alternatives.append(optionText(other));
            words << QLatin1Char('(') + alternatives.join(QStringLiteral(" | ")) + QLatin1Char(')');
            continue;
        }
        words << (option.required ? optionText(option) : QLatin1Char('[') + optionText(option) + QLatin1Char(']'));
    }
    // Wrapped under the report's words, as a usage text reads.
    const int indent = int(QStringLiteral("ctb-report ").size() + report.command().size() + 1);
    QString text;
    QString line;
    for (const QString& word : words) {
        // A word moves to a new line only when the line already holds something, so a single word
        // longer than 96 characters still gets a line of its own.
        if (!line.isEmpty() && line.size() + 1 + word.size() > 96) {
            text += line + QLatin1Char('\n');
            line = QString(indent, QLatin1Char(' ')) + word;
        } else {
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
    }
    return text + line + QLatin1Char('\n');
}

// The option, then its help wrapped in a column of its own.
QString helpLine(const OptionSpec& option)
{
    constexpr int kOptionWidth = 30;
    constexpr int kWidth = 96;
    QString text = QStringLiteral("  ") + optionText(option);
    // An option of 29 characters or fewer is padded to the 30-column help column; one of 30 or
    // more gets its own line and the help starts on the next, under column 30. Either way column
    // starts at 30.
    QString line = text.size() < kOptionWidth ? text.leftJustified(kOptionWidth) : text + QLatin1Char('\n')
                                                                                    + QString(kOptionWidth, QLatin1Char(' '));
    text.clear();
    int column = int(line.size() - line.lastIndexOf(QLatin1Char('\n')) - 1);
    for (const QString& word : translated(option.help).split(QLatin1Char(' '))) {
        // column equal to 30 means nothing follows the indent yet, so the first word of a line
        // gets no leading space; a word at column 90 of 7 characters gives 98 > 96 and wraps.
        if (column > kOptionWidth && column + 1 + word.size() > kWidth) {
            line += QLatin1Char('\n') + QString(kOptionWidth, QLatin1Char(' '));
            column = kOptionWidth;
        } else if (column > kOptionWidth) {
            line += QLatin1Char(' ');
            ++column;
        }
        line += word;
        column += int(word.size());
    }
    return line + QLatin1Char('\n');
}

} // namespace

QString usageText()
{
    QString text = QCoreApplication::translate("ctb-report", "uso:") + QLatin1Char('\n');
    QList<QString> explained;
    QString options;
    const auto explain = [&](const OptionSpec& option) {
        // A format reads the same after a path and as a batch's switch.
        const QString key = QLatin1String(option.name) + QLatin1Char('|') + QLatin1String(option.help);
        if (!explained.contains(key)) {
            explained.append(key);
            options += helpLine(option);
        }
    };
    for (const ReportDescriptor* report : reports::reportCatalog()) {
        text += QStringLiteral("  # ") + report->summary() + QLatin1Char('\n');
        text += QStringLiteral("  ") + formLine(*report, Mode::Single);
        if (report->batches()) {
            text += QStringLiteral("  # ") + report->batchSummary() + QLatin1Char('\n');
            text += QStringLiteral("  ") + formLine(*report, Mode::Batch);
        }
        // Single is always explained; Batch and Part options only for reports that run that way,
        // matching the forms printed above and below.
        for (const Mode mode : {Mode::Single, Mode::Batch, Mode::Part})
            if (mode == Mode::Single || (mode == Mode::Batch && report->batches())
                || (mode == Mode::Part && report->spreadsOverWorkers()))
                for (const OptionSpec& option : modeOptions(*report, mode))
                    explain(option);
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("ctb-report", "opções:") + QLatin1Char('\n') + options;
    text += QLatin1Char('\n')
            + QCoreApplication::translate("ctb-report", "formas que os processos do próprio programa executam:") + QLatin1Char('\n');
    for (const ReportDescriptor* report : reports::reportCatalog())
        if (report->spreadsOverWorkers())
            text += QStringLiteral("  ") + formLine(*report, Mode::Part);
    text += QStringLiteral("  ") + QCoreApplication::translate("ReportOptions", "e cada relatório avulso com --snapshot ID --momento ISO-8601, como os "
                                      "processos de um lote o executam") + QLatin1Char('\n');
    text += QLatin1Char('\n') + QCoreApplication::translate("ReportOptions", "Um lote escreve uma linha na saída de erros ao fim de cada relatório e um "
        "resumo no fim.\nUm relatório lê um momento do banco de dados, e um "
        "comparativo ou um lote um momento para\ntodos os seus relatórios: as saídas o "
        "nomeiam (o rodapé do PDF, \"momento\" no JSON, uma\npropriedade da planilha). "
        "Ctrl+C cancela as instruções em execução no servidor, não mantém\narquivo "
        "inacabado e sai com o código 130.\nCódigos de saída: 0 concluído, 1 falha, 2 "
        "uso, 3 sem dados no período (nada gravado;\num lote: alguns sem dados e "
        "nenhum com falha), 130 interrompido; o servidor: 75 cheio\n(conexões demais), 76 "
        "inalcançável, 77 cancelou por conflito com a recuperação, 78 foi\npromovido, 79 encerrou "
        "a sessão.\n");
    return text;
}

} // namespace zepra::cli
