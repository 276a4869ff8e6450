#include "ReportOutputs.h"

#include "PsqlScript.h"

#include "reports/frame/PageFrame.h"

#include "platform/figures/FigureWriters.h"
#include "platform/figures/JsonText.h"
#include "platform/files/OutputTransaction.h"

#include <optional>

namespace zepra::reports {

namespace {

QByteArray textOrNull(const QString& text)
{
    return text.isEmpty() ? QByteArray("null") : figures::JsonText::string(text);
}

// The report's JSON object with "servidor" as its last member.
QByteArray withSource(QByteArray json, const std::optional<ReadingSource>& source)
{
    if (!source)
        return json;
    const qsizetype end = json.lastIndexOf('}');
    if (end < 0)
        return json;
    const QByteArray member = ",\"servidor\":{\"nome\":" + figures::JsonText::string(source->server)
                              + ",\"em_recuperacao\":" + (source->standby ? "true" : "false")
                              + ",\"posicao_replay\":" + textOrNull(source->replayPosition)
                              + ",\"ultima_transacao_replay\":" + textOrNull(source->lastReplayed) + '}';
    return json.insert(end, member);
}

// The source as the heading of the tables names it: the server, and on a
// standby how far it had replayed. (The server is the one the session
// reports itself, address, port and database: never a connection string,
// which could carry a password.)
QList<std::pair<QString, QString>> sourceLines(const ReadingSource& source)
{
    QList<std::pair<QString, QString>> lines{{QStringLiteral("Lido em"), source.server}};
    if (source.standby && !source.replayPosition.isEmpty())
        lines.append({QStringLiteral("Posição de replay"), source.replayPosition});
    // A standby that has replayed no transaction since it started knows no
    // time for the last one.
    if (source.standby && !source.lastReplayed.isEmpty())
        lines.append({QStringLiteral("Última transação reproduzida"), source.lastReplayed});
    return lines;
}

// The same on the pages' footer line.
QString footerLine(const ReadingSource& source)
{
    const QList<std::pair<QString, QString>> lines = sourceLines(source);
    QString line = lines.first().first + QStringLiteral(": ") + lines.first().second;
    if (!source.standby)
        return line;
    QStringList replay{QStringLiteral("servidor em espera")};
    for (qsizetype i = 1; i < lines.size(); ++i)
        replay.append(lines[i].first.toLower() + QLatin1Char(' ') + lines[i].second);
    return line + QStringLiteral(" (") + replay.join(QStringLiteral("; ")) + QLatin1Char(')');
}

} // namespace

void ReportOutputs::write(ReportResult& result, const OutputContext& context,
                          files::OutputTransaction& outputs) const
{
    const auto heading = [&] {
        figures::FigureHeading heading = result.heading(context);
        if (context.source)
            heading.source = sourceLines(*context.source);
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
            const QList<figures::FigureTable>& all = figureTables();
            const QStringList paths = figures::figureCsvPaths(all, path);
            const figures::FigureHeading csvHeading = heading();
            for (qsizetype i = 0; i < all.size(); ++i)
                outputs.write(paths[i], figures::figureCsv(csvHeading, all[i]));
            break;
        }
        case OutputFormat::Pdf: {
            const forms::ReadingSourceLine sourceLine(context.source ? footerLine(*context.source) : QString());
            result.writePdf(outputs.add(path), context);
            break;
        }
        }
    }
}

} // namespace zepra::reports
