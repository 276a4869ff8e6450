/*
 * Holds the helpers shared by the detail statements. They name a branch from its resource path,
 * bind the company and the values of a printed line as statement parameters, and turn a value into
 * caption text. They also read the query's current row into a DocumentLine or a Decimal. Numbers
 * pass through report::Decimal as text, so they stay exact.
 */
#include "DocumentRows.h"

#include "DocumentColumns.h"

#include "platform/db/Query.h"
#include "platform/report/DisplayFormat.h"

#include <stdexcept>

namespace zepra::forms {

QString branchName(const QString& resource)
{
    // Keeps the part after the last '/', so ":/sql/relatorio_vendas.sql" gives "relatorio_vendas";
    // a text with no '/' is kept whole.
    QString name = resource.section(QLatin1Char('/'), -1);
    if (name.endsWith(QLatin1String(".sql")))
        name.chop(4);
    return name;
}

void bindCompany(db::Query& query, const QString& parameter, const report::Decimal& codigoEmpresa)
{
    query.setNumeric(parameter, codigoEmpresa.toString());
}

void bindLineValue(db::Query& query, const QString& field, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return query.setNull(field);
    if (value.typeId() == QMetaType::QString)
        return query.setText(field, value.toString());
    // Any value that is neither null nor a string must convert to a Decimal, or the bind is
    // refused.
    const auto number = report::toDecimal(value);
    if (!number)
        throw std::invalid_argument("not a value of the line: " + field.toStdString());
    query.setNumeric(field, number->toString());
}

QString lineText(const QVariant& value)
{
    // Non-string values that convert to a Decimal print its exact text; strings, even
    // numeric-looking ones, print as they are.
    if (value.typeId() != QMetaType::QString) {
        if (const auto number = report::toDecimal(value))
            return number->toString();
    }
    return value.toString();
}

DocumentLine documentLine(const db::Query& query, const QString& branch, const report::Decimal& amount)
{
    // Starts with the branch name and the amount and leaves the other fields empty; each column
    // that names a field then reads its value from the current row.
    DocumentLine line{branchName(branch), {}, {}, {}, {}, {}, amount};
    for (const DocumentColumn& column : documentColumns()) {
        if (column.field)
            column.read(query.field(QLatin1String(column.field)), line);
    }
    return line;
}

report::Decimal decimalField(const db::Query& query, const QString& column, const QString& branch)
{
    // The field's decimal text is parsed rather than taken as a floating value, so the amount
    // stays exact.
    const auto value = report::Decimal::parse(query.field(column).decimalText());
    if (!value)
        throw std::invalid_argument("not a number in " + branchName(branch).toStdString());
    return *value;
}

} // namespace zepra::forms
