#include "ReportTransaction.h"

#include "Database.h"
#include "DbError.h"
#include "PgFailure.h"
#include "PgHandles.h"
#include "SqlResource.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zepra::db {

namespace {

constexpr auto kSavepoint = "zepra_report_statements";

// The innermost report transaction open on this thread; each one links to
// the one it was opened inside of.
thread_local ReportTransaction* t_innermost = nullptr;

// Runs one command; throws the layer's typed error when it fails.
void command(pg_conn* conn, const QByteArray& sql)
{
    detail::execChecked(conn, QString::fromUtf8(sql));
}

// The same for the end of the scope, where nothing may throw: a connection
// that broke meanwhile has no transaction left to end.
void commandQuietly(pg_conn* conn, const QByteArray& sql) noexcept
{
    const detail::ResultPtr res(PQexec(conn, sql.constData()));
}

// The one value a one-row statement of the build's .sql files returns; its
// parameters, if any, are booleans.
QString singleValue(pg_conn* conn, const QString& resource, std::initializer_list<bool> params = {})
{
    const QString statement = sqlResource(resource);
    QByteArrayList values;
    for (const bool p : params)
        values.append(p ? "t" : "f");
    const detail::ResultPtr res = detail::execChecked(conn, statement, values);
    if (PQntuples(res.get()) != 1)
        detail::throwStatementFailure(conn, res.get(), statement);
    return QString::fromUtf8(PQgetvalue(res.get(), 0, 0));
}

} // namespace

bool SharedSnapshot::isWellFormedId(const QString& id)
{
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{1,16}(-[0-9A-Fa-f]{1,16}){1,3}$"));
    return form.match(id).hasMatch();
}

QString momentText(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

ReportTransaction::ReportTransaction(const QString& databaseAlias)
    : ReportTransaction(databaseAlias, nullptr)
{
}

ReportTransaction::ReportTransaction(const QString& databaseAlias, const SharedSnapshot& snapshot)
    : ReportTransaction(databaseAlias, &snapshot)
{
}

ReportTransaction::ReportTransaction(const QString& databaseAlias, const SharedSnapshot* snapshot)
    : m_conn(Database::byAlias(databaseAlias).handle())
    , m_enclosing(t_innermost)
{
    // The identifier is spliced into the statement (SET TRANSACTION SNAPSHOT
    // takes no parameter), so only the server's own form gets there.
    if (snapshot && !SharedSnapshot::isWellFormedId(snapshot->id))
        throw UsageError(QStringLiteral("'%1' is not a snapshot identifier").arg(snapshot->id));
    switch (PQtransactionStatus(m_conn)) {
    case PQTRANS_IDLE:
        command(m_conn, beginStatement());
        m_scope = Scope::OwnTransaction;
        break;
    case PQTRANS_INTRANS:
        if (snapshot)
            throw UsageError(QStringLiteral(
                "a shared snapshot is read in a transaction of the report's own, and the session is "
                "already in a transaction"));
        command(m_conn, QByteArray("SAVEPOINT ") + kSavepoint);
        m_scope = Scope::Savepoint;
        break;
    case PQTRANS_UNKNOWN:
        // libpq has already seen the session end: no statement would reach
        // the server, so the report must not start as if it had a moment.
        detail::throwStatementFailure(m_conn, nullptr, QString::fromUtf8(beginStatement()));
    case PQTRANS_INERROR:
    case PQTRANS_ACTIVE:
        // Left to whoever owns the failed transaction or the statement in
        // flight: the report's statements meet their refusal.
        t_innermost = this;
        return;
    }
    try {
        if (snapshot) {
            // Before anything else of the transaction: the snapshot can only
            // be set before the first statement takes one of its own.
            const QByteArray set = "SET TRANSACTION SNAPSHOT '" + snapshot->id.toLatin1() + "'";
            const detail::ResultPtr res(PQexec(m_conn, set.constData()));
            if (!res || PQresultStatus(res.get()) != PGRES_COMMAND_OK) {
                const detail::PgFailure failure(m_conn, res.get());
                // A refusal is the snapshot's: its session has ended, or a
                // standby has dropped it. A lost session or a cancel is not.
                if (failure.sessionLost() || failure.cancelled())
                    failure.raise(QString::fromUtf8(set));
                throw SnapshotUnavailable(
                    QCoreApplication::translate("zepra::db::ReportTransaction", "o banco de dados como estava em %1 (instantâneo %2, compartilhado pela "
                                                                                "execução que iniciou este relatório) não pode mais ser lido: %3; o relatório "
                                                                                "não foi executado em outro momento")
                        .arg(momentText(snapshot->moment), snapshot->id, failure.message()),
                    failure.sqlState(), QString::fromUtf8(set));
            }
            m_moment = snapshot->moment;
        }
        applySettings();
        if (!snapshot)
            m_moment = readMoment();
    } catch (...) {
        end();
        throw;
    }
    t_innermost = this;
}

ReportTransaction::~ReportTransaction()
{
    end();
    t_innermost = m_enclosing;
}

void ReportTransaction::applySettings()
{
    for (const QString& setting : settings())
        command(m_conn, "SET LOCAL " + setting.toUtf8());
}

const ReportTransaction* ReportTransaction::enclosingOwnTransaction() const
{
    for (const ReportTransaction* t = m_enclosing; t; t = t->m_enclosing)
        if (t->m_conn == m_conn && t->m_scope == Scope::OwnTransaction)
            return t;
    return nullptr;
}

QDateTime ReportTransaction::readMoment() const
{
    if (m_scope == Scope::Savepoint)
        if (const ReportTransaction* own = enclosingOwnTransaction())
            return own->m_moment;
    const QString text = singleValue(m_conn, QStringLiteral("db/report_moment.sql"),
                                     {m_scope == Scope::OwnTransaction});
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        throw UsageError(QStringLiteral("the server wrote its clock as '%1'").arg(text));
    return moment;
}

SharedSnapshot ReportTransaction::exportSnapshot() const
{
    if (m_scope != Scope::OwnTransaction)
        throw UsageError(QStringLiteral("only a report transaction of its own shares its snapshot"));
    return {singleValue(m_conn, QStringLiteral("db/snapshot_export.sql")), m_moment};
}

void ReportTransaction::end() noexcept
{
    switch (m_scope) {
    case Scope::None:
        break;
    case Scope::OwnTransaction:
        commandQuietly(m_conn,
                       PQtransactionStatus(m_conn) == PQTRANS_INTRANS ? "COMMIT" : "ROLLBACK");
        break;
    case Scope::Savepoint:
        commandQuietly(m_conn, QByteArray("ROLLBACK TO SAVEPOINT ") + kSavepoint);
        commandQuietly(m_conn, QByteArray("RELEASE SAVEPOINT ") + kSavepoint);
        break;
    }
    m_scope = Scope::None;
}

QByteArray ReportTransaction::beginStatement()
{
    return "BEGIN ISOLATION LEVEL REPEATABLE READ, READ ONLY";
}

const QStringList& ReportTransaction::settings()
{
    static const QStringList list{QStringLiteral("jit = off")};
    return list;
}

} // namespace zepra::db
