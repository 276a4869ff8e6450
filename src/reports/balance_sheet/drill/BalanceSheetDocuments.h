#pragma once

#include "forms/drill/DocumentList.h"
#include "forms/drill/DocumentRequest.h"

#include <QString>

namespace zepra::report {
struct DrillKey;
}

namespace zepra::reports::balance_sheet {

// Whether a key the printed balance sheet carries names a line's amount,
// which opens into its documents.
bool opensIntoDocuments(const report::DrillKey& key);

// The documents behind a printed line, read with the company and base date
// of the run that printed it (a request DocumentRequest::atBaseDate makes):
// the rows of the line's branch before any sum
// (titles, receipts, bank movements, advances, stock of a material...), each
// with its part of the line's amount, and where the branch rounds the line's
// total, the difference rounding made; they add up to the printed amount.
// The rows come from the statement's own branches (see
// BalanceSheetStatement::lineDocuments), run in a report transaction of
// their own on the given alias.
//
// Throws InvalidStatementInput for a missing company or base date,
// std::invalid_argument for a key opensIntoDocuments refuses or a request
// for a period, and DbError.
forms::DocumentList balanceSheetDocuments(const forms::DocumentRequest& request,
                                          const QString& databaseAlias = QStringLiteral("Data_Base"));

} // namespace zepra::reports::balance_sheet
