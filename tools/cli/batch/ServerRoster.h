#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace zepra::cli {

struct WorkerResult;

// The servers a batch spreads its reports over, and what becomes of a report
// whose server failed it. A server that cannot be reached, that ends the
// report's session (a restart) or that is no standby any more (promoted)
// is left out and the report goes to another; when there is no other, a
// report whose session ended or whose server went away runs once more when
// the server is back, and so does one that failed after it in the same
// round (it may have asked for the snapshot that went with the parent's
// session). A promoted server alone fails its reports: a batch meant for a
// replica does not read the ERP's primary instead.
class ServerRoster {
public:
    // `servers`: the batch's, in order; empty for the installation's report
    // server, named `defaultName`. `standbys`: those that were hot standbys
    // when the batch began.
    ServerRoster(QStringList servers, QSet<QString> standbys, QString defaultName, bool defaultIsStandby);

    // The server the k-th report of a round reads (empty: the
    // installation's), and what its worker is told of it.
    QString serverFor(int k) const;
    QStringList workerOptions(const QString& server) const;

    // Whether a report that ended so goes round again, after the message
    // this prints to standard error; false: it has ended for good.
    bool sendsAgain(int task, const QString& period, const QString& server, const WorkerResult& result);

    // The batch's shared snapshot can no longer be read: the reports that
    // fail from now on in this round run once more, each at a moment of
    // its own.
    void sharedMomentLost() { m_momentLost = true; }

    // Between two rounds: leaves out the servers that failed the round and,
    // when the only server went away, waits up to a minute for it to come
    // back. True when the round lost the parent's session with the server,
    // and with it the batch's shared snapshot.
    bool endRound();

private:
    bool othersThan(const QString& server) const;

    QStringList m_servers;
    QSet<QString> m_standbys;
    QString m_defaultName;
    bool m_defaultIsStandby = false;
    QStringList m_down;                  // this round's servers to leave out
    std::optional<QString> m_restarted;  // this round's only server, gone for a while
    bool m_momentLost = false;
    QSet<int> m_rerun;                   // reports already run once more
};

} // namespace zepra::cli
