/*
 * Builds the report catalog once, on first call, from four descriptors kept as function-local
 * statics that live until the program ends.
 */
#include "Descriptors.h"

namespace zepra::reports {

const QList<const ReportDescriptor*>& reportCatalog()
{
    static const IncomeStatementDescriptor incomeStatement;
    static const ComparativeDescriptor comparative;
    static const CompaniesDescriptor companies;
    static const BalanceSheetDescriptor balanceSheet;
    // The list's order is the order in which findReport tries the descriptors and the usage text
    // lists them.
    static const QList<const ReportDescriptor*> catalog{&incomeStatement, &comparative, &companies, &balanceSheet};
    return catalog;
}

} // namespace zepra::reports
