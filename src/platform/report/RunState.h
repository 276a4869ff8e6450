#pragma once

#include "Decimal.h"

#include <QString>

#include <unordered_map>
#include <vector>

namespace zepra::report {

class DBCalc;
class DBText;
class Group;
class Pipeline;
class Report;

// The sums of one generation. Each sum belongs to the report whose rows it
// adds up; it restarts when that report starts, or, with a reset group,
// each time that group starts a new value.
class SumTotals {
public:
    // Finds the sums of the report and of its sub-reports.
    void collect(const Report& mainReport);

    void startReport(const Report& report);
    void startGroup(const Group& group);
    // Adds the current row of the report's pipeline (or the sum's own) to
    // every sum of that report. Throws ReportError for a value that is not a
    // number.
    void addCurrentRow(const Report& report);

    Decimal value(const DBCalc& calc) const;

private:
    std::unordered_map<const Report*, std::vector<const DBCalc*>> m_byReport;
    std::unordered_map<const DBCalc*, Decimal> m_sums;
};

// What a text that suppresses repeated values printed last.
class RepeatedValues {
public:
    // True when key equals the key of the line before; remembers key.
    bool repeats(const DBText& text, const QString& key);
    // A report starting again has no line before.
    void forgetReport(const Report& report);

private:
    std::unordered_map<const DBText*, QString> m_last;
};

} // namespace zepra::report
