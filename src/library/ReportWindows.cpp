/*
 * Builds a new, unshown window of the requested report. Before the caller takes ownership, a raw
 * pointer to the window is stored in that report's module-level reference, so the window can be
 * reached both through the returned pointer and through that reference.
 */
#include "ReportWindows.h"

#include "reports/balance_sheet/window/U_RBalancoPatrimonialFinanceiro.h"
#include "reports/income_statement/window/U_RDemonstrativoResultadoExercicio.h"

#include <QDialog>

#include <stdexcept>

namespace zepra::library {

std::unique_ptr<QDialog> createReportWindow(Report report)
{
    switch (report) {
    case Report::IncomeStatement: {
        using reports::income_statement::TF_RDemonstrativoResultadoExercicio;
        auto window = forms::Form::create<TF_RDemonstrativoResultadoExercicio>();
        reports::income_statement::F_RDemonstrativoResultadoExercicio = window.get();
        return window;
    }
    case Report::BalanceSheet: {
        using reports::balance_sheet::TF_RBalancoPatrimonialFinanceiro;
        auto window = forms::Form::create<TF_RBalancoPatrimonialFinanceiro>();
        reports::balance_sheet::F_RBalancoPatrimonialFinanceiro = window.get();
        return window;
    }
    }
    // Reached only for a Report value outside the two enumerators, such as one cast from an
    // integer.
    throw std::runtime_error("This report is not part of this build of the library");
}

} // namespace zepra::library
