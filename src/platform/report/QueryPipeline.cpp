/*
 * Forwards cursor moves and reads to a db::Query that is opened elsewhere, and treats an inactive
 * query as empty: no rows, position 0, no fields, and moves ignored. Values of Numeric and Float
 * columns are turned into Decimal from the field's decimal text when that text parses; any other
 * value is returned as the field gives it.
 */
#include "QueryPipeline.h"

#include "Decimal.h"
#include "ReportError.h"

#include "platform/db/Query.h"

namespace zepra::report {

QueryPipeline::QueryPipeline(QString name, db::Query& query)
    : m_name(std::move(name))
    , m_query(query)
{
}

bool QueryPipeline::isActive() const
{
    return m_query.isActive();
}

int QueryPipeline::recordCount() const
{
    return m_query.isActive() ? m_query.recordCount() : 0;
}

void QueryPipeline::first()
{
    if (m_query.isActive())
        m_query.first();
}

void QueryPipeline::next()
{
    if (m_query.isActive())
        m_query.next();
}

bool QueryPipeline::eof() const
{
    return !m_query.isActive() || m_query.eof();
}

int QueryPipeline::position() const
{
    return m_query.isActive() ? m_query.recNo() : 0;
}

void QueryPipeline::setPosition(int row)
{
    if (m_query.isActive())
        m_query.setRecNo(row);
}

bool QueryPipeline::hasField(const QString& field) const
{
    return m_query.isActive() && m_query.hasField(field);
}

QVariant QueryPipeline::value(const QString& field) const
{
    // Activity is checked first, so an unopened query reads as null for any field name instead of
    // throwing.
    if (!m_query.isActive())
        return {};
    if (!m_query.hasField(field))
        throw ReportError(QStringLiteral("O campo \"%1\" não existe em %2.").arg(field, m_name));
    if (m_query.eof())
        return {};
    // Numbers reach the formats as exact decimals; NaN and Infinity, which
    // have no decimal form, as the double the field gives.
    const db::Field f = m_query.field(field);
    if (f.type() == db::FieldType::Numeric || f.type() == db::FieldType::Float) {
        // When the text does not parse, the field's own value is returned below.
        if (const auto exact = Decimal::parse(f.decimalText()))
            return QVariant::fromValue(*exact);
    }
    return f.value();
}

} // namespace zepra::report
