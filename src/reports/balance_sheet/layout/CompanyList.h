#pragma once

#include <QString>

namespace zepra::db {
class Query;
}

namespace zepra::reports::balance_sheet {

// `Q_Empresa`: the companies the session's user may see, in code order,
// with CODIGO_EMPRESA, RAZAO_SOCIAL (the text lists and report headers
// show: "( 01) NAME") and DESCRICAO (the plain name). Sets the statement
// on the query; the caller opens it.
void prepareCompanyList(db::Query& Q_Empresa);

// RAZAO_SOCIAL of that company as the user's list shows it; empty when the
// user may not see it (or it does not exist). Runs the list on "Data_Base".
QString companyListText(double codigoEmpresa);

} // namespace zepra::reports::balance_sheet
