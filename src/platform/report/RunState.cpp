/*
 * Keeps running sums for DBCalc components and the last key shown by each DBText. collect()
 * registers every calc of a report and, recursively, of its child reports, each starting at zero.
 * startReport, startGroup and addCurrentRow then reset or add per report. RepeatedValues tells
 * whether a text's key equals the one it showed last, and forgets a report's texts when that
 * report runs again.
 */
#include "RunState.h"

#include "Band.h"
#include "DisplayFormat.h"
#include "Pipeline.h"
#include "Report.h"

namespace zepra::report {

void SumTotals::collect(const Report& report)
{
    auto& calcs = m_byReport[&report];
    for (Band* band : report.bands()) {
        for (const auto& c : band->components()) {
            if (const auto* calc = dynamic_cast<const DBCalc*>(c.get())) {
                calcs.push_back(calc);
                m_sums[calc] = Decimal();
            }
        }
    }
    // Child reports are registered here too, so their sub-report runs find their calcs.
    for (const Report* child : report.childReports())
        collect(*child);
}

void SumTotals::startReport(const Report& report)
{
    const auto it = m_byReport.find(&report);
    // A report that was never collected has no sums, and nothing happens.
    if (it == m_byReport.end())
        return;
    for (const DBCalc* calc : it->second) {
        // Calcs tied to a group are reset by startGroup instead.
        if (!calc->resetGroup())
            m_sums[calc] = Decimal();
    }
}

void SumTotals::startGroup(const Group& group)
{
    for (auto& [calc, sum] : m_sums) {
        if (calc->resetGroup() == &group)
            sum = Decimal();
    }
}

void SumTotals::addCurrentRow(const Report& report)
{
    const auto it = m_byReport.find(&report);
    if (it == m_byReport.end())
        return;
    for (const DBCalc* calc : it->second) {
        // A calc's own pipeline takes precedence over the report's.
        Pipeline* pipeline = calc->pipeline() ? calc->pipeline() : report.pipeline();
        if (!pipeline)
            continue;
        const QVariant v = pipeline->value(calc->dataField());
        // Invalid or null values are skipped, not treated as errors.
        if (!v.isValid() || v.isNull())
            continue;
        const auto number = toDecimal(v);
        if (!number)
            throw ReportError(QStringLiteral("O campo %1 somado por %2 não é numérico.")
                                  .arg(calc->dataField(), calc->name()));
        m_sums[calc] += *number;
    }
}

Decimal SumTotals::value(const DBCalc& calc) const
{
    const auto it = m_sums.find(&calc);
    // A calc that was never collected counts as zero.
    return it == m_sums.end() ? Decimal() : it->second;
}

bool RepeatedValues::repeats(const DBText& text, const QString& key)
{
    auto [it, inserted] = m_last.try_emplace(&text, key);
    // The first key seen for a text is stored and is never a repeat.
    if (inserted)
        return false;
    const bool same = it->second == key;
    it->second = key;
    return same;
}

void RepeatedValues::forgetReport(const Report& report)
{
    // Drops every text whose band belongs to this report, so its next value counts as new.
    std::erase_if(m_last, [&report](const auto& entry) { return &entry.first->band()->report() == &report; });
}

} // namespace zepra::report
