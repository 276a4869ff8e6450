/*
 * Turns a MonthColumn into one compact JSON text and back, so that a column can pass between
 * processes as text. monthColumnText writes the month, last day, company, data flag and a figures
 * object with one key per kStatementBlock line field. monthColumnFromText reads the same keys,
 * checks each one, and refills the figures array by the same walk over kStatementBlock, so both
 * sides depend on that table having the same lines and fields.
 */
#include "MonthColumnText.h"

#include "reports/catalog/ReportArguments.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace zepra::reports::income_statement::comparative {


QByteArray monthColumnText(const MonthColumn& column)
{
    // Every statement-block line gets a key even when its figure is empty: an empty figure is
    // written as JSON null, which the reader skips and leaves unset.
    QJsonObject figures;
    for (const BlockLineSpec& line : kStatementBlock) {
        const auto& value = column.figures[size_t(line.line)];
        figures.insert(QLatin1String(line.field), value ? QJsonValue(value->toString()) : QJsonValue());
    }
    const QJsonObject object{{QStringLiteral("mes"), column.month.toString(Qt::ISODate)},
                             {QStringLiteral("ate"), column.lastDay.toString(Qt::ISODate)},
                             {QStringLiteral("empresa"), companyText(column.codigoEmpresa)},
                             {QStringLiteral("dados"), column.hasData},
                             {QStringLiteral("figuras"), figures}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

MonthColumn monthColumnFromText(const QByteArray& text)
{
    const auto refuse = [] { throw std::runtime_error("a month's figures came back unreadable from its worker"); };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        refuse();
    const QJsonObject object = document.object();
    MonthColumn column;
    column.month = QDate::fromString(object.value(QStringLiteral("mes")).toString(), Qt::ISODate);
    // A column without its last day is a month's.
    const QString lastDay = object.value(QStringLiteral("ate")).toString();
    column.lastDay = lastDay.isEmpty() ? column.month.addMonths(1).addDays(-1)
                                       : QDate::fromString(lastDay, Qt::ISODate);
    bool companyRead = false;
    // A missing or non-numeric company leaves companyRead false, and the check below refuses the
    // text.
    column.codigoEmpresa = object.value(QStringLiteral("empresa")).toString().toDouble(&companyRead);
    const QJsonValue hasData = object.value(QStringLiteral("dados"));
    const QJsonValue figures = object.value(QStringLiteral("figuras"));
    // Every field is checked before any figure is stored, so no partly read column is returned.
    if (!column.month.isValid() || !column.lastDay.isValid() || !companyRead || !hasData.isBool()
        || !figures.isObject())
        refuse();
    column.hasData = hasData.toBool();
    for (const BlockLineSpec& line : kStatementBlock) {
        const QJsonValue value = figures.toObject().value(QLatin1String(line.field));
        if (value.isNull())
            continue;
        // Only string figures are parsed. A number, a boolean or a missing key (undefined, not
        // null) gives no figure, and the whole text is refused.
        const std::optional<report::Decimal> figure =
            value.isString() ? report::Decimal::parse(value.toString()) : std::nullopt;
        if (!figure)
            refuse();
        column.figures[size_t(line.line)] = figure;
    }
    return column;
}

} // namespace zepra::reports::income_statement::comparative
