#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace zepra::files {

// An output file that could not be written; the message, in Portuguese, names
// the file and the reason and is meant for the user.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The output files of one run, written whole or not at all.
//
// Each file is written into a temporary file beside its target (same folder,
// so the final rename cannot cross file systems). commit() checks every write,
// flushes and syncs each file to disk, and only when all of them are complete
// renames them over their targets. Until then, and whenever anything fails,
// the previous files stay exactly as they were and the temporary files are
// removed (also when the transaction is destroyed without a commit).
//
// A target that is a symbolic link is replaced at the place it points to, so
// the link survives. A target that exists but is no regular file (a device, a
// folder) is refused: it cannot be replaced atomically.
class OutputTransaction {
public:
    OutputTransaction();
    ~OutputTransaction();

    OutputTransaction(const OutputTransaction&) = delete;
    OutputTransaction& operator=(const OutputTransaction&) = delete;

    // Starts the file that will replace target and returns the device to
    // write it through (open for writing, owned by the transaction). Write
    // errors are remembered and reported by commit(). Throws OutputError when
    // the temporary file cannot be made or the target is not a regular file.
    QIODevice& add(const QString& target);
    // add() and one write.
    void write(const QString& target, const QByteArray& content);

    // Completes every file and renames all of them into place; throws
    // OutputError, with nothing replaced, when any of them fails.
    void commit();

    class PendingFile;

private:
    std::vector<std::unique_ptr<PendingFile>> m_files;
    bool m_committed = false;
};

} // namespace zepra::files
