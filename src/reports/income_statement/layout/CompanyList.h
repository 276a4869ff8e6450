#pragma once

#include <QString>
#include <QStringList>

namespace zepra::income_statement {

// The companies the session's user may see, in code order, with the columns
// CODIGO_EMPRESA, RAZAO_SOCIAL (the list text: "( 01) NAME") and DESCRICAO
// (the plain name). The report's header prints the list text of the chosen
// company.
QStringList empresasStatement();

// The list text of one company; empty when the session's user may not see
// it. Database errors reach the caller.
QString companyListText(double codigoEmpresa,
                        const QString& databaseAlias = QStringLiteral("Data_Base"));

// The period as the report's header prints it: the two dates as they were
// given, joined by " a ".
QString periodText(const QString& dataInicial, const QString& dataFinal);

} // namespace zepra::income_statement
