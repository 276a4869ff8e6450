#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class QIODevice;

namespace zepra::files {

// An output file that could not be written: which file, and why, as the
// operating system or the check that refused it tells (permission denied,
// no space left on the device, the folder does not exist, it is a folder).
// message() is the sentence for the user, in the interface language of the
// moment it was thrown (Portuguese without a translation installed).
class OutputError : public std::runtime_error {
    Q_DECLARE_TR_FUNCTIONS(zepra::files::OutputError)

public:
    // path empty: no file was named, and reason says so.
    OutputError(const QString& path, const QString& reason);

    const QString& path() const { return m_path; }
    const QString& reason() const { return m_reason; }
    const QString& message() const { return m_message; }

private:
    OutputError(const QString& path, const QString& reason, const QString& message);

    QString m_path;
    QString m_reason;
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
