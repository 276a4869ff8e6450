#pragma once

#include "Band.h"
#include "Device.h"
#include "FormatSettings.h"
#include "PageSetup.h"
#include "ReportError.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace zepra::report {

class Pipeline;

// A banded report: page setup, a pipeline whose rows it prints, the page
// header and footer, groups (outermost first), detail and summary, and the
// device it prints to. A sub-report's report uses the same class; its page
// header and footer are not printed, and its width is its box's.
//
// The report is a description only; ReportGenerator lays it out.
class Report {
public:
    using Event = std::function<void(Report&)>;

    explicit Report(QString name = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    PageSetup& pageSetup() { return m_pageSetup; }
    const PageSetup& pageSetup() const { return m_pageSetup; }
    // The width the bands print in: the page's printable width, or the box
    // of the sub-report that holds this report.
    double printableWidthMm() const;

    // Without a pipeline the detail prints once.
    Pipeline* pipeline() const { return m_pipeline; }
    void setPipeline(Pipeline* pipeline) { m_pipeline = pipeline; }

    // One band of each of these kinds; throws ReportError when the kind is
    // a group band or already present.
    Band& addBand(BandKind kind, const QString& name, double heightMm);
    Band* band(BandKind kind) const;

    // Appended as the innermost group.
    Group& addGroup(const QString& name, const QString& headerName, const QString& footerName);
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

    // Runs at the start of every generation, before anything is laid out.
    void setBeforePrint(Event event) { m_beforePrint = std::move(event); }
    const Event& beforePrint() const { return m_beforePrint; }

    DeviceSettings& device() { return m_device; }
    const DeviceSettings& device() const { return m_device; }
    DeviceType deviceType() const { return m_device.type; }
    void setDeviceType(DeviceType type) { m_device.type = type; }

    // Separators and default formats; a sub-report prints with those of
    // its main report.
    const FormatSettings& formatSettings() const { return m_format; }
    void setFormatSettings(const FormatSettings& settings) { m_format = settings; }

    // With no rows to print, a report normally prints none of its bands (a
    // main report still gives one page with its page header and footer).
    // With this on, its group bands and summary print once, empty.
    bool printWhenEmpty() const { return m_printWhenEmpty; }
    void setPrintWhenEmpty(bool on) { m_printWhenEmpty = on; }

    // The sub-report that holds this report; none for a main report.
    const SubReport* owner() const { return m_owner; }

    // Looks through this report and its sub-reports; names compare without
    // regard to case.
    Component* findComponent(const QString& name) const;
    Band* findBand(const QString& name) const;
    Group* findGroup(const QString& name) const;
    // The named component as a T; throws ReportError when there is none.
    template <class T>
    T& component(const QString& name) const
    {
        if (auto* c = dynamic_cast<T*>(findComponent(name)))
            return *c;
        throw ReportError(QStringLiteral("O relatório %1 não tem o componente %2.").arg(m_name, name));
    }
    Band& bandNamed(const QString& name) const;

    // Every band in print order: page header, group headers, detail, group
    // footers (innermost first), summary, page footer.
    std::vector<Band*> bands() const;
    // The reports of the sub-reports placed in this report's bands.
    std::vector<Report*> childReports() const;

private:
    friend class SubReport;

    QString m_name;
    PageSetup m_pageSetup;
    Pipeline* m_pipeline = nullptr;
    std::unique_ptr<Band> m_pageHeader;
    std::unique_ptr<Band> m_detail;
    std::unique_ptr<Band> m_summary;
    std::unique_ptr<Band> m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    Event m_beforePrint;
    DeviceSettings m_device;
    FormatSettings m_format = FormatSettings::fromLocale(QLocale());
    bool m_printWhenEmpty = false;
    const SubReport* m_owner = nullptr;
};

} // namespace zepra::report
