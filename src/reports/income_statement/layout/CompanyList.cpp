/*
 * Supplies the company list statement, finds the list text of one company by its code, and formats
 * the period the header prints.
 */
#include "CompanyList.h"

#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"

namespace zepra::income_statement {

QStringList empresasStatement()
{
    return db::sqlResourceLines(QStringLiteral("income_statement_layout/empresas.sql"));
}

QString companyListText(double codigoEmpresa, const QString& databaseAlias)
{
    db::Query empresas(databaseAlias);
    empresas.setSql(empresasStatement());
    empresas.open();
    // Every row is scanned in turn, with no filter in the SQL. Codes compare as floating-point
    // numbers, so 1.0 matches a row whose CODIGO_EMPRESA is 1.
    for (; !empresas.eof(); empresas.next()) {
        if (empresas.field(QStringLiteral("CODIGO_EMPRESA")).asFloat() == codigoEmpresa)
            return empresas.field(QStringLiteral("RAZAO_SOCIAL")).asString();
    }
    // Reached when no row matches, including when the list is empty.
    return {};
}

QString periodText(const QString& dataInicial, const QString& dataFinal)
{
    return dataInicial + QStringLiteral(" a ") + dataFinal;
}

} // namespace zepra::income_statement
