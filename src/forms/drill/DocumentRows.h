#pragma once

#include "DocumentList.h"

#include <QString>
#include <QVariant>

namespace zepra::db {
class Query;
}

namespace zepra::forms {

// What the detail statements of both reports share: every branch's document
// rows carry the same document columns (the fields of documentColumns())
// beside their amounts, and a printed line is picked by the values its row
// held.

// The company of a document request as the statement parameter of that
// name: an exact numeric, as the reports' statements bind it, so that the
// comparison with the ERP's numeric codes uses their indexes.
void bindCompany(db::Query& query, const QString& parameter, const report::Decimal& codigoEmpresa);

// A value of the printed line as the statement parameter of that name:
// numbers as exact decimals, texts as texts, an empty value as null. Throws
// std::invalid_argument for anything else.
void bindLineValue(db::Query& query, const QString& field, const QVariant& value);

// A value of the printed line as text for a caption: numbers as the exact
// decimals the report read.
QString lineText(const QVariant& value);

// A branch as the list names it: its file's name without ".sql"
// ("relatorio_vendas").
QString branchName(const QString& resource);

// The document columns of the query's current row as a line of the list,
// read by `branch` (the branch's resource).
DocumentLine documentLine(const db::Query& query, const QString& branch, const report::Decimal& amount);

// The decimal text of a field as a Decimal; throws std::invalid_argument,
// naming the branch, when the server sent something else.
report::Decimal decimalField(const db::Query& query, const QString& column, const QString& branch);

} // namespace zepra::forms
