/*
 * Renders a ReadingSource as label/value lines for table headings, and folds those same lines into
 * a single footer line.
 */
#include "ReportResult.h"

#include <QStringList>

namespace zepra::reports {

QList<std::pair<QString, QString>> ReadingSource::headingLines() const
{
    QList<std::pair<QString, QString>> lines{{QStringLiteral("Lido em"), server}};
    if (standby && !replayPosition.isEmpty())
        lines.append({QStringLiteral("Posição de replay"), replayPosition});
    // A standby that has replayed no transaction since it started knows no
    // time for the last one.
    if (standby && !lastReplayed.isEmpty())
        lines.append({QStringLiteral("Última transação reproduzida"), lastReplayed});
    return lines;
}

QString ReadingSource::footerLine() const
{
    const QList<std::pair<QString, QString>> lines = headingLines();
    // The first line is always the server's. Example on a standby with both fields: "Lido em: S
    // (servidor em espera; posição de replay P; última transação reproduzida T)".
    const QString line = lines.first().first + QStringLiteral(": ") + lines.first().second;
    if (!standby)
        return line;
    QStringList replay{QStringLiteral("servidor em espera")};
    for (qsizetype i = 1; i < lines.size(); ++i)
        replay.append(lines[i].first.toLower() + QLatin1Char(' ') + lines[i].second);
    return line + QStringLiteral(" (") + replay.join(QStringLiteral("; ")) + QLatin1Char(')');
}

} // namespace zepra::reports
