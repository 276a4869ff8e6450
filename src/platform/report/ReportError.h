#pragma once

#include <QString>

#include <stdexcept>

namespace zepra::report {

// A report that cannot be produced as designed: a field its layout names is
// missing from the data, an output file cannot be written, no printer. The
// message is meant for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zepra::report
