#include "Command.h"

namespace zepra::cli {

CommandLine::CommandLine(const QStringList& args, const QStringList& valueOptions,
                         const QStringList& switches)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (!arg.startsWith(QLatin1String("--")))
            throw UsageError(QStringLiteral("unexpected argument '%1'").arg(arg).toStdString());
        const QString name = arg.mid(2);
        if (m_values.contains(name))
            throw UsageError(QStringLiteral("--%1 given twice").arg(name).toStdString());
        if (switches.contains(name)) {
            m_values.insert(name, QString());
        } else if (valueOptions.contains(name)) {
            if (i + 1 >= args.size())
                throw UsageError(QStringLiteral("--%1 needs a value").arg(name).toStdString());
            m_values.insert(name, args.at(++i));
        } else {
            throw UsageError(QStringLiteral("unknown option --%1").arg(name).toStdString());
        }
    }
}

QString CommandLine::required(const QString& name) const
{
    if (!has(name) || value(name).isEmpty())
        throw UsageError(QStringLiteral("--%1 is required").arg(name).toStdString());
    return value(name);
}

double CommandLine::company() const
{
    bool ok = false;
    const int code = required(QStringLiteral("empresa")).toInt(&ok);
    if (!ok || code < 0)
        throw UsageError("--empresa takes a company code (a whole number)");
    return code;
}

QDate CommandLine::date(const QString& name) const
{
    const QString text = required(name);
    const QDate d = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw UsageError(
            QStringLiteral("--%1 takes a date as DD/MM/AAAA, not '%2'").arg(name, text).toStdString());
    return d;
}

QString companyText(double code)
{
    return QString::number(code, 'f', 0);
}

} // namespace zepra::cli
