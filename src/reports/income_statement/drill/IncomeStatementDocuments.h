#pragma once

#include "forms/drill/DocumentList.h"
#include "forms/drill/DocumentRequest.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QString>

namespace zepra::report {
struct DrillKey;
}

namespace zepra::reports::income_statement {

// Whether a key the printed income statement carries names a figure that
// opens into its documents: an amount of the statement block, a cell of the
// family and group table, or an amount of an expense line.
bool opensIntoDocuments(const report::DrillKey& key);

// The request for the documents behind the figure `key` of the report that
// `ran` printed: its company and period.
forms::DocumentRequest documentRequest(const IncomeStatementRequest& ran, const report::DrillKey& key);

// The documents behind such a figure, read with the company and period of
// the run that printed it (see documentRequest), its expenses broken down by
// cost object or not as that run's were: for each branch of the statements
// that feeds the figure, its rows before any sum, each with the part of the
// figure it makes up (signed as it enters the figure, so that the list adds
// up to the printed value). The branches are the report statements' own
// (see statements::documentos), run in a report transaction of their own on
// the given alias.
//
// Throws InvalidIncomeStatementRequest for an incomplete request,
// std::invalid_argument for a key opensIntoDocuments refuses or a request
// at a base date, and DbError.
forms::DocumentList incomeStatementDocuments(
    const forms::DocumentRequest& request, bool quebrarObjetoCusto,
    const QString& databaseAlias = QStringLiteral("Data_Base"));

// The documents behind a figure that is the sum of the same figure of
// several reports (the companies' total of the companies side by side): each
// request's documents as above, one after the other, all read in one report
// transaction; the caption and the printed figure are the first request's
// key's. Throws as above, std::invalid_argument for no request.
forms::DocumentList incomeStatementDocuments(
    const QList<forms::DocumentRequest>& requests, bool quebrarObjetoCusto,
    const QString& databaseAlias = QStringLiteral("Data_Base"));

} // namespace zepra::reports::income_statement
