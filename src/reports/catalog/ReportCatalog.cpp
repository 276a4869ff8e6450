#include "Descriptors.h"

namespace zepra::reports {

const QList<const ReportDescriptor*>& reportCatalog()
{
    static const IncomeStatementDescriptor incomeStatement;
    static const ComparativeDescriptor comparative;
    static const BalanceSheetDescriptor balanceSheet;
    static const QList<const ReportDescriptor*> catalog{&incomeStatement, &comparative, &balanceSheet};
    return catalog;
}

} // namespace zepra::reports
