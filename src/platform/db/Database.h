#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

struct pg_conn;

namespace zepra::db {

class Dataset;

// A named connection to the ERP database. Queries find it by its alias
// (compared without regard to case). It either adopts a connection that
// someone else opened and owns (the host's session) or, when a query needs it
// while it holds none, logs in by itself from its parameter list and the
// installation settings and then runs its after-connect hook. It never closes
// a connection it did not open.
class Database {
public:
    explicit Database(const QString& alias); // throws UsageError if the alias is taken
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    static Database* find(const QString& alias);
    static Database& byAlias(const QString& alias); // throws UsageError for an unknown alias
    // Whether the alias registry exists: only while some database does.
    static bool aliasRegistryAllocated();

    const QString& alias() const { return m_alias; }

    // The parameter list: "NAME=value" lines. Names compare without regard
    // to case and the first matching line counts. The list cannot change
    // while the connection is open, as with the platform this replaces.
    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines);
    QString param(const QString& name) const;
    bool hasParam(const QString& name) const;

    // Uses a connection opened and owned by someone else. A null handle
    // leaves the database closed. Checks the session's string-literal mode,
    // on which the lookup dialogs' quoting depends.
    void adopt(pg_conn* handle);
    // Forgets an adopted handle (never closing it) or logs out a connection
    // of its own. Attached datasets stay as they are.
    void release();
    // Closes every attached dataset, then releases the connection.
    void close();

    bool isConnected() const;
    bool isAdopted() const { return m_adopted != nullptr; }

    // The live connection; logs in by itself first when closed.
    pg_conn* handle();

    // Runs after each login of its own (not on adoption). If it throws, the
    // error reaches the caller of handle(); the connection stays logged in.
    void setAfterConnect(std::function<void(Database&)> hook) { m_afterConnect = std::move(hook); }

    // Closes every attached dataset, the last attached first.
    void closeDatasets();

    // Datasets register themselves while open.
    void attach(Dataset* dataset);
    void detach(Dataset* dataset);
    std::size_t attachedCount() const { return m_datasets.size(); }

private:
    void login();
    static void requireStandardStrings(pg_conn* conn);

    QString m_alias;
    QStringList m_params;
    pg_conn* m_adopted = nullptr;
    struct OwnConnection;
    std::unique_ptr<OwnConnection> m_own;
    std::function<void(Database&)> m_afterConnect;
    std::vector<Dataset*> m_datasets;
};

// Something that holds rows fetched through a Database and can be closed by it.
class Dataset {
public:
    virtual ~Dataset() = default;
    virtual void close() = 0;
};

} // namespace zepra::db
