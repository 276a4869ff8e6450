#pragma once

#include "Components.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zepra::report {

class Report;

enum class BandKind { PageHeader, PageFooter, Detail, Summary, GroupHeader, GroupFooter };

// A horizontal strip of a report that prints as a whole: once per page
// (page header and footer), once per row (detail), once per group value
// (group header and footer) or once at the end (summary).
class Band {
public:
    using Event = std::function<void(Band&)>;

    Band(BandKind kind, QString name, Report& report);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    Report& report() const { return m_report; }

    double height() const { return m_height; }
    void setHeight(double mm) { m_height = mm; }
    // A growing band is as high as its tallest content when that exceeds
    // its height; a fixed band keeps its height.
    bool growsWithContent() const { return m_grows; }
    void setGrowsWithContent(bool on) { m_grows = on; }
    // A hidden band prints nothing and takes no space.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // Detail bands: the fill behind every second line (the 2nd, 4th, ...
    // of each run of the report).
    const std::optional<QColor>& alternateFill() const { return m_alternateFill; }
    void setAlternateFill(std::optional<QColor> colour) { m_alternateFill = std::move(colour); }

    // Runs before the band is laid out, each time it prints, with the
    // report's data on the row the band prints for; it may change the
    // band's height and visibility and its components.
    void setBeforePrint(Event event) { m_beforePrint = std::move(event); }
    const Event& beforePrint() const { return m_beforePrint; }

    template <class T>
    T& add(const QString& name)
    {
        auto component = std::make_unique<T>(name);
        T& ref = *component;
        adopt(std::move(component));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    Component* find(const QString& name) const;

private:
    void adopt(std::unique_ptr<Component> component);

    BandKind m_kind;
    QString m_name;
    Report& m_report;
    double m_height = 0;
    bool m_grows = false;
    bool m_visible = true;
    std::optional<QColor> m_alternateFill;
    Event m_beforePrint;
    std::vector<std::unique_ptr<Component>> m_components;
};

// Rows that share the value of a break field print between the group's
// header and footer. With no break field the group holds every row of its
// report: the header prints at the start, the footer at the end.
class Group {
public:
    Group(QString name, Report& report, const QString& headerName, const QString& footerName);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const QString& name() const { return m_name; }
    Report& report() const { return m_report; }

    const QString& breakField() const { return m_breakField; }
    void setBreakField(const QString& field) { m_breakField = field; }
    // A group that fits on one page is not split across two: when it does
    // not fit in what is left of the page, it starts on the next one.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool on) { m_keepTogether = on; }
    // The header prints again at the top of every page the group runs onto.
    bool reprintHeaderOnSubsequentPages() const { return m_reprintHeader; }
    void setReprintHeaderOnSubsequentPages(bool on) { m_reprintHeader = on; }

    Band& header() { return m_header; }
    Band& footer() { return m_footer; }
    const Band& header() const { return m_header; }
    const Band& footer() const { return m_footer; }

private:
    QString m_name;
    Report& m_report;
    QString m_breakField;
    bool m_keepTogether = false;
    bool m_reprintHeader = false;
    Band m_header;
    Band m_footer;
};

} // namespace zepra::report
