#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace zepra::test {

// Takes the place of the desktop's handler of a URL scheme while it lives:
// QDesktopServices::openUrl then calls it at once, in the caller's thread,
// so a test can tell right after an action returns whether it opened
// anything, instead of waiting for a launched program that may be slow.
class UrlOpenRecorder : public QObject {
    Q_OBJECT

public:
    explicit UrlOpenRecorder(QString scheme)
        : m_scheme(std::move(scheme))
    {
        QDesktopServices::setUrlHandler(m_scheme, this, "record");
    }
    ~UrlOpenRecorder() override { QDesktopServices::unsetUrlHandler(m_scheme); }
    UrlOpenRecorder(const UrlOpenRecorder&) = delete;
    UrlOpenRecorder& operator=(const UrlOpenRecorder&) = delete;

    const QList<QUrl>& opened() const { return m_opened; }

public Q_SLOTS:
    void record(const QUrl& url) { m_opened << url; }

private:
    QString m_scheme;
    QList<QUrl> m_opened;
};

} // namespace zepra::test
