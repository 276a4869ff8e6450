/*
 * Bands own their components and look them up by name; each group builds its header and footer
 * bands against the report it belongs to.
 */
#include "Band.h"

#include "Report.h"

namespace zepra::report {

Band::Band(BandKind kind, QString name, Report& report)
    : m_kind(kind)
    , m_name(std::move(name))
    , m_report(report)
{
}

Component* Band::find(const QString& name) const
{
    for (const auto& c : m_components) {
        // Names match without regard to case; with duplicate names the first one added wins.
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

void Band::adopt(std::unique_ptr<Component> component)
{
    component->m_band = this;
    m_components.push_back(std::move(component));
}

Group::Group(QString name, Report& report, const QString& headerName, const QString& footerName)
    : m_name(std::move(name))
    , m_report(report)
    , m_header(BandKind::GroupHeader, headerName, report)
    , m_footer(BandKind::GroupFooter, footerName, report)
{
}

} // namespace zepra::report
