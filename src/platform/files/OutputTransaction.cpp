#include "OutputTransaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepra::files {

namespace {

QString sentence(const QString& path, const QString& reason)
{
    if (path.isEmpty())
        return reason;
    return OutputError::tr("Não foi possível gravar o arquivo \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// A reason in the system's words, as Qt's file classes give them: the
// common ones ("Permission denied", "No space left on device") are in Qt's
// own catalogue, and so read in the interface language once that is
// installed; the rest come from the C library in the system's language.
QString systemWords(const QString& text)
{
    return QCoreApplication::translate("QIODevice", text.toUtf8().constData());
}

QString systemReason(int error)
{
    return systemWords(qt_error_string(error));
}

// Follows symbolic links to the path that will really be replaced.
QString resolveLinks(const QString& target)
{
    QString path = QFileInfo(target).absoluteFilePath();
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return path;
        path = info.symLinkTarget();
    }
    throw OutputError(target, systemReason(ELOOP));
}

// The mode a new file gets from the process's umask (rw for whom it allows).
mode_t defaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

OutputError::OutputError(const QString& path, const QString& reason)
    : OutputError(path, reason, sentence(path, reason))
{
}

OutputError::OutputError(const QString& path, const QString& reason, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_path(path)
    , m_reason(reason)
    , m_message(message)
{
}

// One file of the transaction: a temporary file beside the target that
// remembers the first failed write, since callers such as the PDF writer do
// not look at what their writes return.
class OutputTransaction::PendingFile : public QIODevice {
public:
    PendingFile(const QString& requested, const QString& target)
        : m_requested(requested)
        , m_target(target)
        , m_temp(QFileInfo(target).dir().filePath(QLatin1Char('.') + QFileInfo(target).fileName() +
                                                  QStringLiteral(".XXXXXX")))
    {
        if (!m_temp.open())
            throw OutputError(m_requested, systemWords(m_temp.errorString()));
        // Named now, while open: Qt may start it as an unnamed file, which
        // could no longer be given a name once closed.
        if (m_temp.fileName().isEmpty())
            throw OutputError(m_requested, OutputError::tr("sem arquivo temporário"));
        // A replaced file keeps its permissions; a new one gets the usual ones
        // rather than the temporary file's owner-only mode.
        struct stat existing {};
        const mode_t mode =
            ::stat(QFile::encodeName(m_target).constData(), &existing) == 0 ? (existing.st_mode & 07777)
                                                                             : defaultFileMode();
        ::fchmod(m_temp.handle(), mode);
        QIODevice::open(QIODevice::WriteOnly);
    }

    const QString& requested() const { return m_requested; }
    const QString& target() const { return m_target; }
    QString tempPath() const { return m_temp.fileName(); }

    // Everything written reaches the disk, or the reason why not.
    void complete()
    {
        if (m_error.isEmpty() && !m_temp.flush())
            m_error = systemWords(m_temp.errorString());
        if (m_error.isEmpty() && ::fsync(m_temp.handle()) != 0)
            m_error = systemReason(errno);
        m_temp.close();
        if (m_error.isEmpty() && m_temp.error() != QFileDevice::NoError)
            m_error = systemWords(m_temp.errorString());
        QIODevice::close();
        if (!m_error.isEmpty())
            throw OutputError(m_requested, m_error);
    }

    // After the rename there is no temporary file left to remove.
    void renamed() { m_temp.setAutoRemove(false); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (!m_error.isEmpty())
            return -1;
        const qint64 written = m_temp.write(data, size);
        if (written != size) {
            m_error = systemWords(m_temp.errorString());
            if (m_error.isEmpty())
                m_error = OutputError::tr("gravação incompleta");
            return -1;
        }
        return written;
    }

private:
    QString m_requested;
    QString m_target;
    QTemporaryFile m_temp;
    QString m_error;
};

OutputTransaction::OutputTransaction() = default;

// Uncommitted files go with their PendingFile: QTemporaryFile removes them.
OutputTransaction::~OutputTransaction() = default;

QIODevice& OutputTransaction::add(const QString& target)
{
    if (m_committed)
        throw std::logic_error("OutputTransaction: add after commit");
    if (target.isEmpty())
        throw OutputError({}, OutputError::tr("Não foi informado o nome do arquivo a gravar."));
    const QString resolved = resolveLinks(target);
    const QFileInfo info(resolved);
    if (info.isDir())
        throw OutputError(target, OutputError::tr("não é um arquivo comum, é uma pasta"));
    if (info.exists() && !info.isFile())
        throw OutputError(target, OutputError::tr("não é um arquivo comum"));
    for (const auto& file : m_files)
        if (file->target() == resolved)
            throw OutputError(target, OutputError::tr("o mesmo arquivo foi pedido duas vezes"));
    m_files.push_back(std::make_unique<PendingFile>(target, resolved));
    return *m_files.back();
}

void OutputTransaction::write(const QString& target, const QByteArray& content)
{
    add(target).write(content);
}

void OutputTransaction::commit()
{
    if (m_committed)
        throw std::logic_error("OutputTransaction: committed twice");
    for (const auto& file : m_files)
        file->complete();

    // A hard link keeps each previous file, so that a rename failing half way
    // can put back the ones already replaced. Where the file system has no
    // hard links the rename goes ahead without that second chance.
    struct Replacement {
        PendingFile* file;
        QByteArray target;
        QByteArray backup;
    };
    std::vector<Replacement> replacements;
    auto dropBackups = [&] {
        for (const Replacement& r : replacements)
            if (!r.backup.isEmpty())
                ::unlink(r.backup.constData());
    };
    for (const auto& file : m_files) {
        Replacement r{file.get(), QFile::encodeName(file->target()), {}};
        if (QFileInfo::exists(file->target())) {
            const QByteArray backup = QFile::encodeName(file->tempPath()) + ".anterior";
            if (::link(r.target.constData(), backup.constData()) == 0)
                r.backup = backup;
        }
        replacements.push_back(std::move(r));
    }
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        Replacement& r = replacements[i];
        if (::rename(QFile::encodeName(r.file->tempPath()).constData(), r.target.constData()) != 0) {
            const int error = errno;
            for (std::size_t j = 0; j < i; ++j) {
                const Replacement& done = replacements[j];
                if (!done.backup.isEmpty())
                    ::rename(done.backup.constData(), done.target.constData());
                else
                    ::unlink(done.target.constData());
            }
            dropBackups();
            throw OutputError(r.file->requested(), systemReason(error));
        }
        r.file->renamed();
    }
    dropBackups();
    m_committed = true;

    // The renames themselves reach the disk with their folders.
    for (const Replacement& r : replacements) {
        const int dir = ::open(QFile::encodeName(QFileInfo(r.file->target()).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
}

} // namespace zepra::files
