#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zepra::reports {

// A request that cannot be understood as given: an option missing, a value
// that is not what the option takes. The message says which, for the user.
class InvalidArguments : public std::runtime_error {
public:
    explicit InvalidArguments(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// What a report is asked for, by option name ("empresa" -> "1"; a switch
// has an empty value), as the command line gives it and as a request gives
// itself back for a worker. The readers below are the one place where an
// option's text becomes a company, a date or a number.
class ReportArguments {
public:
    ReportArguments() = default;

    void set(const QString& name, const QString& value = {}) { m_values.insert(name, value); }
    void remove(const QString& name) { m_values.remove(name); }
    bool has(const QString& name) const { return m_values.contains(name); }
    QString value(const QString& name) const { return m_values.value(name); }
    QStringList names() const { return m_values.keys(); }

    // Each throws InvalidArguments.
    QString required(const QString& name) const;
    // --empresa: one company code, a whole number from 0.
    double company() const;
    // --empresa "1,2,5": codes in the order given, repeats dropped.
    QList<double> companies() const;
    // DD/MM/AAAA.
    QDate date(const QString& name) const;
    // "31/01/2026,28/02/2026": dates in the order given, repeats dropped.
    QList<QDate> dates(const QString& name) const;
    // A whole number from 1; `fallback` when the option is absent.
    int positive(const QString& name, int fallback) const;

    // The options as a command line writes them: "--name value" and
    // "--switch", in name order.
    QStringList toCommandLine() const;

private:
    QMap<QString, QString> m_values;
};

// Something the user typed, as a message quotes it: whole up to a length a
// line holds, cut with "..." beyond it.
QString shownArgument(const QString& typed);

// The years a report's dates may fall in: a date outside is a typing
// mistake, not a period the ERP has documents for.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2199;

// How dates and company codes read on a command line and in messages.
QString dateText(const QDate& date);
// All the code's digits, never exponent form.
QString companyText(double code);

} // namespace zepra::reports
