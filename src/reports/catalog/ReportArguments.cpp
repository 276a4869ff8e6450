/*
 * Implements the readers that turn option text into companies, dates and numbers. Each fails with
 * an InvalidArguments whose message names the option and, for dates, quotes the typed value
 * through shownArgument. required() is the common gate: a missing or empty option fails there
 * before any parsing starts. The list readers split on commas, parse each piece and drop repeats
 * while keeping the order first seen. dateText and companyText write values back in forms these
 * readers accept.
 */
#include "ReportArguments.h"

#include <QCoreApplication>

namespace zepra::reports {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Parses with toInt after trimming, so a code must fit an int and be non-negative; the int is then
// returned as a double.
double companyCode(const QString& text, const QString& mistake)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    if (!ok || code < 0)
        throw InvalidArguments(mistake);
    return code;
}

// A valid date of the years reports cover.
QDate reportDate(const QString& text)
{
    const QDate date = QDate::fromString(text, kDateFormat);
    // Any unparsable or out-of-window date collapses to a null QDate, which callers treat as the
    // single failure signal.
    return date.isValid() && date.year() >= kFirstYear && date.year() <= kLastYear ? date : QDate();
}

} // namespace

QString shownArgument(const QString& typed)
{
    constexpr int kLongest = 60;
    // A 70-character value becomes its first 57 characters plus "...", exactly 60 in all.
    return typed.size() <= kLongest ? typed : typed.left(kLongest - 3) + QStringLiteral("...");
}

InvalidArguments::InvalidArguments(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString ReportArguments::required(const QString& name) const
{
    // An empty value counts as missing, so a bare "--empresa" with no value also fails here.
    if (!has(name) || value(name).isEmpty())
        throw InvalidArguments(QCoreApplication::translate("ReportArguments", "--%1 é obrigatório").arg(name));
    return value(name);
}

double ReportArguments::company() const
{
    return companyCode(required(QStringLiteral("empresa")),
                       QCoreApplication::translate("ReportArguments", "--empresa recebe um código de empresa (um número inteiro); várias empresas, "
                          "como em --empresa 1,2,5, precisam de --saida DIR"));
}

QList<double> ReportArguments::companies() const
{
    QList<double> codes;
    for (const QString& part : required(QStringLiteral("empresa")).split(QLatin1Char(','))) {
        const double code =
            companyCode(part, QCoreApplication::translate("ReportArguments", "--empresa recebe códigos de empresa separados por vírgulas, como em 1,2,5"));
        // Repeats are compared as parsed numbers, so "1,01" gives a single code, since both pieces
        // parse to 1.
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

QDate ReportArguments::date(const QString& name) const
{
    const QString text = required(name);
    const QDate d = reportDate(text);
    // The two-string arg fills %1 and %2, and each year arg then fills the lowest marker left, %3
    // and then %4.
    if (!d.isValid())
        throw InvalidArguments(QCoreApplication::translate("ReportArguments", "--%1 recebe uma data DD/MM/AAAA de %3 a %4, não '%2'")
                                   .arg(name, shownArgument(text))
                                   .arg(kFirstYear)
                                   .arg(kLastYear));
    return d;
}

QList<QDate> ReportArguments::dates(const QString& name) const
{
    QList<QDate> list;
    for (const QString& part : required(name).split(QLatin1Char(','))) {
        // Each piece is trimmed before parsing but quoted untrimmed in the message; date() parses
        // its text without trimming.
        const QDate date = reportDate(part.trimmed());
        if (!date.isValid())
            throw InvalidArguments(QCoreApplication::translate("ReportArguments", "--%1 recebe datas DD/MM/AAAA separadas por vírgulas, de %3 a %4, não '%2'")
                                       .arg(name, shownArgument(part))
                                       .arg(kFirstYear)
                                       .arg(kLastYear));
        if (!list.contains(date))
            list.append(date);
    }
    return list;
}

int ReportArguments::positive(const QString& name, int fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    // Unlike required(), an empty value is not treated as absent here: it fails toInt and is
    // refused.
    const int n = value(name).toInt(&ok);
    if (!ok || n < 1)
        throw InvalidArguments(QCoreApplication::translate("ReportArguments", "--%1 recebe um número inteiro a partir de 1").arg(name));
    return n;
}

QStringList ReportArguments::toCommandLine() const
{
    QStringList line;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        line << QLatin1String("--") + it.key();
        // A switch's empty value produces just "--name", which set() with no value stores again as
        // a switch.
        if (!it.value().isEmpty())
            line << it.value();
    }
    return line;
}

QString dateText(const QDate& date)
{
    return date.toString(kDateFormat);
}

QString companyText(double code)
{
    // Fixed notation with no decimals, so a large code prints all its digits and any fraction is
    // rounded away.
    return QString::number(code, 'f', 0);
}

} // namespace zepra::reports
