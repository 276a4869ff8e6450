/*
 * Each function builds one query on the default connection from a statement file under data/,
 * opens or executes it and converts a column to the type its callers expect. ParametrosSessao
 * alone names the alias, walks every row, and then deletes the rows with a second statement on the
 * same query.
 */
#include "SessionQueries.h"

#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

namespace zepra::data {

namespace {

QStringList statement(const char* file)
{
    return db::sqlResourceLines(QStringLiteral("data/") + QLatin1String(file));
}

// Only the letters a to z become capitals; accented letters stay as stored,
// as the ERP's own upper-casing of names always did.
QString asciiUpper(QString text)
{
    // Shifts only code points from a to z: "joão" becomes "JOãO".
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    }
    return text;
}

const QString kMarker = QStringLiteral("*BDE*");

} // namespace

QString NomeEmpresa(double codigo_empresa)
{
    // Codes of 0 or less return before any query runs.
    if (codigo_empresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query q;
    q.setSql(statement("nome_empresa.sql"));
    q.setFloat(QStringLiteral("empresa"), codigo_empresa);
    q.open();
    return asciiUpper(q.field(QStringLiteral("NOME")).asString());
}

QImage LogotipoEmpresa()
{
    // Every exception, from the query or from the field access, ends as a null image.
    try {
        db::Query q;
        q.setSql(statement("logotipo_empresa.sql"));
        q.open();
        const db::Field logo = q.field(QStringLiteral("LOGOTIPO"));
        if (q.eof() || logo.isNull())
            return {};
        // The blob is decoded as BMP data; bytes that do not decode give a null image.
        return QImage::fromData(logo.asBlob(), "BMP");
    } catch (...) {
        return {};
    }
}

QString UsuarioBanco()
{
    db::Query q;
    q.setSql(statement("usuario_banco.sql"));
    q.open();
    return q.field(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual()
{
    db::Query q;
    q.setSql(statement("empresa_atual.sql"));
    q.open();
    return QVariant(int(q.field(QStringLiteral("EMPRESA")).asInteger()));
}

QDateTime DataServidor()
{
    db::Query q;
    q.setSql(statement("data_servidor.sql"));
    q.open();
    return q.field(QStringLiteral("Data")).asDateTime();
}

QString ParametrosSessao()
{
    // The alias as the ERP has always spelled it here; aliases compare
    // without regard to case.
    db::Query q(QStringLiteral("data_base"));
    q.setSql(statement("parametros_sessao.sql"));
    q.open();
    QString text;
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.field(QStringLiteral("name")).asString();
        // The marker is removed wherever it occurs in the name, with case counted, before the
        // NAME=value line is built.
        name.remove(kMarker, Qt::CaseSensitive);
        text += name + QLatin1Char('=') + q.field(QStringLiteral("c_value")).asString() +
                QStringLiteral("\r\n");
    }
    // The same query object is reused for the delete once every row has been read.
    q.setSql(statement("apaga_parametros_sessao.sql"));
    q.exec();
    return text;
}

} // namespace zepra::data
