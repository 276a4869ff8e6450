#pragma once

#include <QList>
#include <QString>

namespace zepra::db {
class Query;
}

namespace zepra::data {

// `Q_Empresa`: the companies the session's user may see, in code order,
// with the columns CODIGO_EMPRESA, RAZAO_SOCIAL (the list text the company
// lists and the report headers show: "( 01) NAME") and DESCRICAO (the plain
// name). Sets the statement on the query; the caller opens it.
void prepareCompanyList(db::Query& Q_Empresa);

// The list text (RAZAO_SOCIAL) of one company; empty when the session's
// user may not see it or it does not exist. Runs the list on "Data_Base";
// database errors reach the caller.
QString companyListText(double codigoEmpresa);

// The codes of the companies the session's user may see, in code order.
// Runs the list on "Data_Base"; database errors reach the caller.
QList<double> visibleCompanyCodes();

} // namespace zepra::data
