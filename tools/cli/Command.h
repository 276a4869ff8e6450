#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zepra::cli {

// Exit statuses of ctb-report.
enum ExitStatus { Ok = 0, Failed = 1, Usage = 2, NoData = 3, Interrupted = 130 };

// A mistake in the command line; the message says which.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The options after the command name: "--name value" pairs and "--flag"
// switches, each allowed once and only when the command knows it.
class CommandLine {
public:
    CommandLine(const QStringList& args, const QStringList& valueOptions,
                const QStringList& switches); // throws UsageError

    bool has(const QString& name) const { return m_values.contains(name); }
    QString value(const QString& name) const { return m_values.value(name); }
    QString required(const QString& name) const;     // throws UsageError
    double company() const;                          // --empresa, throws UsageError
    // --empresa "1,2,5" (repeats dropped, order kept); throws UsageError.
    QList<double> companies() const;
    // --jobs, how many reports run at once: a whole number from 1; 1 when
    // not given. Throws UsageError.
    int jobs() const;
    QDate date(const QString& name) const;           // DD/MM/AAAA, throws UsageError

private:
    QMap<QString, QString> m_values;
};

// A company code as messages show it: all its digits, never exponent form.
QString companyText(double code);

} // namespace zepra::cli
