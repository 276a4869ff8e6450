#pragma once

#include "ReportDescriptor.h"

#include <QList>
#include <QString>

#include <utility>

namespace zepra::files {
class OutputTransaction;
}

namespace zepra::reports {

// The files a run writes: each format asked for and its path (CSV: the path
// its files are named after). Written into one output transaction, so that
// they land together or not at all.
class ReportOutputs {
public:
    void add(OutputFormat format, const QString& path) { m_files.append({format, path}); }
    bool isEmpty() const { return m_files.isEmpty(); }
    const QList<std::pair<OutputFormat, QString>>& files() const { return m_files; }

    // Writes the result in every format asked for. Throws
    // files::OutputError, ReportError.
    void write(ReportResult& result, const OutputContext& context, files::OutputTransaction& outputs) const;

private:
    QList<std::pair<OutputFormat, QString>> m_files;
};

} // namespace zepra::reports
