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

namespace {

double companyCode(const QString& text, const char* mistake)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code < 0)
        throw UsageError(mistake);
    return code;
}

} // namespace

double CommandLine::company() const
{
    return companyCode(required(QStringLiteral("empresa")),
                       "--empresa takes a company code (a whole number); several companies, as in "
                       "--empresa 1,2,5, need --saida DIR");
}

QList<double> CommandLine::companies() const
{
    QList<double> codes;
    for (const QString& part : required(QStringLiteral("empresa")).split(QLatin1Char(','))) {
        const double code = companyCode(part, "--empresa takes company codes separated by commas, as in 1,2,5");
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

int CommandLine::jobs() const
{
    if (!has(QStringLiteral("jobs")))
        return 1;
    bool ok = false;
    const int n = value(QStringLiteral("jobs")).toInt(&ok);
    if (!ok || n < 1)
        throw UsageError("--jobs takes how many reports run at once, a whole number from 1");
    return n;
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
