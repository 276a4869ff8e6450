#pragma once

#include "platform/report/Decimal.h"
#include "platform/report/DrillKey.h"

#include <QDate>

#include <optional>
#include <variant>

namespace zepra::forms {

// What opens the documents behind a printed figure, in either report: the
// company and the dates of the run that printed it, and the figure's key.
// The documents are read with the parameters the report ran with, whatever
// its window shows by then.
struct DocumentRequest {
    // A period with both days included: the income statement's.
    struct Period {
        QDate first;
        QDate last;
    };
    // The day a position is taken at: the balance sheet's.
    struct BaseDate {
        QDate day;
    };

    // The company's code, an exact number as the statements bind it (see
    // bindCompany); empty when none was chosen.
    std::optional<report::Decimal> codigoEmpresa;
    std::variant<Period, BaseDate> dates;
    report::DrillKey key;

    static DocumentRequest ofPeriod(std::optional<report::Decimal> codigoEmpresa, QDate first,
                                    QDate last, report::DrillKey key)
    {
        return {std::move(codigoEmpresa), Period{first, last}, std::move(key)};
    }

    static DocumentRequest atBaseDate(std::optional<report::Decimal> codigoEmpresa, QDate day,
                                      report::DrillKey key)
    {
        return {std::move(codigoEmpresa), BaseDate{day}, std::move(key)};
    }
};

} // namespace zepra::forms
