/*
 * Opens a PostgreSQL connection through libpq from the installation's settings and prepares it as
 * an ERP session. It enables the role, runs two SQL resources, and writes the hand-over rows when
 * asked. Each statement is read from the Qt resources under :/sql/host/ and sent with text
 * parameters. A refused login is kept rather than thrown, so the caller can still hand the failed
 * connection on.
 */
#include "HostSession.h"

#include "platform/db/RoleActivation.h"

#include <libpq-fe.h>

#include <QFile>

#include <stdexcept>
#include <vector>

void HostSession::Finish::operator()(pg_conn* c) const
{
    PQfinish(c);
}

HostSession::HostSession(const Settings& settings)
    : m_settings(settings)
{
    // keys and values hold the UTF-8 bytes that the pointer arrays built below point into, so they
    // must stay alive until the connect call returns.
    std::vector<QByteArray> keys, values;
    auto add = [&](const char* k, const QString& v) {
        // Empty settings are left out, so libpq uses its own defaults for them.
        if (!v.isEmpty()) {
            keys.emplace_back(k);
            values.push_back(v.toUtf8());
        }
    };
    // A server text containing '=' goes in as dbname, which libpq expands as a connection string
    // because expand_dbname is 1 below; any other text names a service.
    add(settings.server.contains(QLatin1Char('=')) ? "dbname" : "service", settings.server);
    add("user", settings.user);
    add("application_name", QStringLiteral("zepra-host"));
    std::vector<const char*> k, v;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    // libpq reads both arrays up to their null terminators.
    k.push_back(nullptr);
    v.push_back(nullptr);
    m_conn.reset(PQconnectdbParams(k.data(), v.data(), 1));
    if (!m_conn)
        throw std::runtime_error(tr("Memória insuficiente para entrar no banco de dados.").toStdString());
    m_loggedIn = PQstatus(m_conn.get()) == CONNECTION_OK;
    if (!m_loggedIn)
        return;

    // Any failure while preparing the logged-in session is rethrown as one runtime_error that
    // carries the original text.
    try {
        zepra::db::enableErpRole(m_conn.get(), settings.rolePassword);
        exec("nls.sql", {});
        exec("set_company.sql", {settings.company});
    } catch (const std::exception& e) {
        throw std::runtime_error(
            tr("A sessão do ERP não pôde ser preparada: %1").arg(QString::fromUtf8(e.what()).trimmed()).toStdString());
    }
}

HostSession::~HostSession() = default;

bool HostSession::loggedIn() const
{
    return m_loggedIn;
}

bool HostSession::open() const
{
    return PQstatus(m_conn.get()) == CONNECTION_OK;
}

void HostSession::writeHandOver()
{
    exec("hand_over.sql", {m_settings.language, m_settings.company, m_settings.server,
                           m_settings.user});
}

void HostSession::exec(const char* resource, std::initializer_list<QString> params)
{
    std::vector<QByteArray> text;
    std::vector<const char*> values;
    for (const QString& p : params)
        text.push_back(p.toUtf8());
    for (const QByteArray& t : text)
        values.push_back(t.constData());
    QFile file(QStringLiteral(":/sql/host/") + QLatin1String(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            tr("O programa foi montado sem a instrução %1.").arg(QLatin1String(resource)).toStdString());
    const QByteArray sql = file.readAll();
    // Parameters are sent as text, with null types, lengths and formats and text results; an empty
    // list sends none.
    PGresult* res = PQexecParams(m_conn.get(), sql.constData(), int(values.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0);
    // Both a command and a query that returns rows count as success.
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK || PQresultStatus(res) == PGRES_TUPLES_OK;
    // Without a result (a connection gone) the reason is the connection's.
    const std::string message = ok ? std::string() : res ? PQresultErrorMessage(res) : PQerrorMessage(m_conn.get());
    // The message was copied into a std::string first, because PQresultErrorMessage points into
    // the result that is cleared here.
    PQclear(res);
    if (!ok)
        throw std::runtime_error(message);
}
