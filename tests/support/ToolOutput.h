#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace zepra::test {

// Runs a command-line tool (pdftotext, mutool) to the end; its standard
// output, or nullopt when it could not run, took over a minute or failed.
inline std::optional<QString> toolOutput(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zepra::test
