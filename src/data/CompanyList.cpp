/*
 * Runs the company list statement from data/empresas.sql for two lookups: one company's list text,
 * found by scanning rows until a code matches, and the codes of every row in the order the query
 * returns them. prepareCompanyList only sets the statement, so each function here opens the query
 * itself.
 */
#include "CompanyList.h"

#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

namespace zepra::data {

void prepareCompanyList(db::Query& Q_Empresa)
{
    Q_Empresa.setSql(db::sqlResourceLines(QStringLiteral("data/empresas.sql")));
}

QString companyListText(double codigoEmpresa)
{
    db::Query Q_Empresa;
    prepareCompanyList(Q_Empresa);
    Q_Empresa.open();
    for (; !Q_Empresa.eof(); Q_Empresa.next()) {
        if (Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat() == codigoEmpresa)
            return Q_Empresa.field(QStringLiteral("RAZAO_SOCIAL")).asString();
    }
    return {};
}

QList<double> visibleCompanyCodes()
{
    db::Query Q_Empresa;
    prepareCompanyList(Q_Empresa);
    Q_Empresa.open();
    QList<double> codes;
    for (; !Q_Empresa.eof(); Q_Empresa.next())
        codes.append(Q_Empresa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    return codes;
}

} // namespace zepra::data
