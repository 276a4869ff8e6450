/*
 * Writes a finished ReportResult in each requested format into one output transaction. The heading
 * and the figure tables come through lambdas, so only the formats that need them cause them to be
 * built. The tables are cached, so the workbook and the CSV files share a single build. JSON
 * output gains a "servidor" member describing the reading source when the context knows it.
 */
#include "ReportOutputs.h"

#include "PsqlScript.h"

#include "platform/figures/FigureWriters.h"
#include "platform/figures/JsonText.h"
#include "platform/files/OutputTransaction.h"

#include <optional>

namespace zepra::reports {

namespace {

QByteArray textOrNull(const QString& text)
{
    // An empty text becomes JSON null rather than "", so a primary's missing replay fields read as
    // null.
    return text.isEmpty() ? QByteArray("null") : figures::JsonText::string(text);
}

// The report's JSON object with "servidor" as its last member.
QByteArray withSource(QByteArray json, const std::optional<ReadingSource>& source)
{
    if (!source)
        return json;
    // Splices before the last '}', the top-level object's closing brace, so a trailing line break
    // stays after it; text with no '}' is returned unchanged.
    const qsizetype end = json.lastIndexOf('}');
    if (end < 0)
        return json;
    // standby is written as a JSON boolean, and the server name always as a string.
    const QByteArray member = ",\"servidor\":{\"nome\":" + figures::JsonText::string(source->server)
                              + ",\"em_recuperacao\":" + (source->standby ? "true" : "false")
                              + ",\"posicao_replay\":" + textOrNull(source->replayPosition)
                              + ",\"ultima_transacao_replay\":" + textOrNull(source->lastReplayed) + '}';
    return json.insert(end, member);
}

} // namespace

void ReportOutputs::write(ReportResult& result, const OutputContext& context,
                          files::OutputTransaction& outputs) const
{
    // Built anew on each call, with the reading source's lines replacing the heading's source when
    // the context has one.
    const auto heading = [&] {
        figures::FigureHeading heading = result.heading(context);
        if (context.source)
            heading.source = context.source->headingLines();
        return heading;
    };
    // Workbook and CSV files share the tables, made once.
    std::optional<QList<figures::FigureTable>> tables;
    const auto figureTables = [&]() -> const QList<figures::FigureTable>& {
        if (!tables)
            tables = result.figureTables();
        return *tables;
    };
    for (const auto& [format, path] : m_files) {
        switch (format) {
        case OutputFormat::PsqlScript:
            outputs.write(path, psqlScript(result.statements()));
            break;
        case OutputFormat::Json:
            outputs.write(path, withSource(result.json(), context.source));
            break;
        case OutputFormat::Xlsx:
            outputs.write(path, figures::figureWorkbook(heading(), figureTables()));
            break;
        case OutputFormat::Csv: {
            const QList<figures::FigureTable> all = figures::csvTables(figureTables());
            // One path per table in the same order, so paths[i] names all[i]; the heading is made
            // once and shared by every CSV file.
            const QStringList paths = figures::figureCsvPaths(all, path);
            const figures::FigureHeading csvHeading = heading();
            for (qsizetype i = 0; i < all.size(); ++i)
                outputs.write(paths[i], figures::figureCsv(csvHeading, all[i]));
            break;
        }
        case OutputFormat::Pdf:
            // The PDF is written into a device the transaction gives for the path, instead of
            // being returned as bytes like the other formats.
            result.writePdf(outputs.add(path), context);
            break;
        }
    }
}

} // namespace zepra::reports
