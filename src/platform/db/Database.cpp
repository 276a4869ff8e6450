#include "Database.h"

#include "DbError.h"
#include "InstallationSettings.h"
#include "PgFailure.h"
#include "PgHandles.h"

#include <QHash>

#include <algorithm>

namespace zepra::db {

namespace {

// Made with the first database and freed with the last one, never by the C++
// run time's static destructors: databases owned by the library may outlive
// those when the library is unloaded at process exit, and a library loaded
// and unloaded again must not leave the old registry behind.
QHash<QString, Database*>* s_registry = nullptr;

QHash<QString, Database*>& registry()
{
    if (!s_registry)
        s_registry = new QHash<QString, Database*>();
    return *s_registry;
}

QString key(const QString& alias)
{
    return alias.toLower();
}

// Name and value of a "NAME=value" line; a line without "=" is all name.
std::pair<QString, QString> splitParam(const QString& line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {line, {}};
    return {line.left(eq), line.mid(eq + 1)};
}

} // namespace

struct Database::OwnConnection {
    detail::ConnectionPtr conn;
};

Database::Database(const QString& alias)
    : m_alias(alias)
{
    auto& reg = registry();
    if (reg.contains(key(alias)))
        throw UsageError(QStringLiteral("Duplicate database name '%1'").arg(alias));
    reg.insert(key(alias), this);
}

Database::~Database()
{
    closeDatasets();
    release();
    registry().remove(key(m_alias));
    if (s_registry->isEmpty()) {
        delete s_registry;
        s_registry = nullptr;
    }
}

bool Database::aliasRegistryAllocated()
{
    return s_registry != nullptr;
}

Database* Database::find(const QString& alias)
{
    return registry().value(key(alias), nullptr);
}

Database& Database::byAlias(const QString& alias)
{
    Database* db = find(alias);
    if (!db)
        throw UsageError(QStringLiteral("Unknown database alias '%1'").arg(alias));
    return *db;
}

void Database::setParams(const QStringList& lines)
{
    if (isConnected())
        throw UsageError(QStringLiteral("Cannot perform this operation on an open database"));
    m_params = lines;
}

QString Database::param(const QString& name) const
{
    for (const QString& line : m_params) {
        const auto [n, v] = splitParam(line);
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}

bool Database::hasParam(const QString& name) const
{
    return std::any_of(m_params.begin(), m_params.end(), [&](const QString& line) {
        return splitParam(line).first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void Database::adopt(pg_conn* handle)
{
    release();
    if (!handle)
        return;
    if (PQstatus(handle) != CONNECTION_OK)
        throw ConnectionLost(QStringLiteral("The connection handed over is not open: %1")
                          .arg(QString::fromUtf8(PQerrorMessage(handle)).trimmed()));
    requireStandardStrings(handle);
    m_adopted = handle;
}

void Database::release()
{
    m_adopted = nullptr;
    m_own.reset();
}

void Database::close()
{
    closeDatasets();
    release();
}

bool Database::isConnected() const
{
    return m_adopted != nullptr || (m_own && m_own->conn);
}

pg_conn* Database::handle()
{
    if (m_adopted)
        return m_adopted;
    if (!m_own)
        login();
    return m_own->conn.get();
}

void Database::login()
{
    // The parameter list speaks the names the ERP's configuration uses; the
    // installation settings fill what it leaves out. When they must name the
    // server, a settings file that is missing, unreadable or without the
    // entry is an error before any connection is tried, never a silent fall
    // back to whatever database libpq's defaults name.
    QString server = param(QStringLiteral("SERVER NAME"));
    const InstallationSettings settings =
        server.isEmpty() ? InstallationSettings::loadChecked() : InstallationSettings::load();
    if (server.isEmpty())
        server = settings.requiredServer();
    QString user = param(QStringLiteral("USER NAME"));
    if (user.isEmpty())
        user = settings.user;
    const QString password = param(QStringLiteral("PASSWORD"));

    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    auto add = [&](const char* k, const QString& v) {
        if (!v.isEmpty()) {
            keys.emplace_back(k);
            values.push_back(v.toUtf8());
        }
    };
    // A server with "=" in it is a connection string; otherwise a service.
    if (server.contains(QLatin1Char('=')))
        add("dbname", server);
    else
        add("service", server);
    add("user", user);
    add("password", password);
    add("application_name", QStringLiteral("zepractb"));

    std::vector<const char*> k;
    std::vector<const char*> v;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);

    detail::ConnectionPtr conn(PQconnectdbParams(k.data(), v.data(), /*expand_dbname=*/1));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK)
        detail::throwLoginFailure(conn.get(), m_alias);
    requireStandardStrings(conn.get());
    m_own = std::make_unique<OwnConnection>();
    m_own->conn = std::move(conn);
    // Logged in from here on, whatever the hook does: a failing hook fails
    // the query that triggered the login, later queries run without it.
    if (m_afterConnect)
        m_afterConnect(*this);
}

void Database::requireStandardStrings(pg_conn* conn)
{
    const char* mode = PQparameterStatus(conn, "standard_conforming_strings");
    if (!mode || qstrcmp(mode, "on") != 0)
        throw ConnectionError(QStringLiteral("The database session must use standard_conforming_strings=on"));
}

void Database::closeDatasets()
{
    while (!m_datasets.empty()) {
        Dataset* last = m_datasets.back();
        last->close(); // detaches itself
        if (!m_datasets.empty() && m_datasets.back() == last)
            m_datasets.pop_back();
    }
}

void Database::attach(Dataset* dataset)
{
    if (std::find(m_datasets.begin(), m_datasets.end(), dataset) == m_datasets.end())
        m_datasets.push_back(dataset);
}

void Database::detach(Dataset* dataset)
{
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), dataset), m_datasets.end());
}

} // namespace zepra::db
