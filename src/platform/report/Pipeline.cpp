/*
 * Implements the in-memory pipeline. Rows are stored padded or cut to the field count. The cursor
 * m_row runs from 0 up to the row count, where it reads as end of data. Values are looked up by
 * field name without regard to case.
 */
#include "Pipeline.h"

#include "ReportError.h"

#include <algorithm>

namespace zepra::report {

MemoryPipeline::MemoryPipeline(QString name, QStringList fields, std::vector<QVariantList> rows)
    : m_name(std::move(name))
    , m_fields(std::move(fields))
{
    setRows(std::move(rows));
}

void MemoryPipeline::setRows(std::vector<QVariantList> rows)
{
    m_rows.clear();
    for (auto& row : rows)
        appendRow(std::move(row));
    // Replacing the rows also puts the cursor back on the first row.
    m_row = 0;
}

void MemoryPipeline::appendRow(QVariantList row)
{
    // resize pads a short row with invalid QVariants (null) and drops extra values, so value never
    // indexes past a row's end.
    row.resize(m_fields.size());
    m_rows.push_back(std::move(row));
}

void MemoryPipeline::next()
{
    // The cursor stops at recordCount, the end position.
    if (m_row < recordCount())
        ++m_row;
}

void MemoryPipeline::setPosition(int row)
{
    m_row = std::clamp(row, 0, recordCount());
}

int MemoryPipeline::column(const QString& field) const
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QVariant MemoryPipeline::value(const QString& field) const
{
    const int c = column(field);
    if (c < 0)
        throw ReportError(QStringLiteral("O campo \"%1\" não existe em %2.").arg(field, m_name));
    // Checked after the field lookup, so a wrong field name throws even on an empty or inactive
    // pipeline.
    if (eof())
        return {};
    return m_rows[std::size_t(m_row)][c];
}

} // namespace zepra::report
