#include "ReportWindows.h"

#include <QDialog>

#include <stdexcept>

namespace zepra::library {

QDialog* createReportWindow(Report report)
{
    switch (report) {
    case Report::IncomeStatement:
    case Report::BalanceSheet:
        break;
    }
    throw std::runtime_error("This report is not part of this build of the library");
}

} // namespace zepra::library
