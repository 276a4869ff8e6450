/*
 * Holds a report's description. The four single bands sit in their own slots, and groups sit in a
 * vector from outermost to innermost. Lookups search this report's bands first and then recurse
 * into the reports of its sub-reports. bands() gives the print order and is the base of
 * childReports and of the find methods.
 */
#include "Report.h"

namespace zepra::report {

Report::Report(QString name)
    : m_name(std::move(name))
{
}

Report::~Report() = default;

double Report::printableWidthMm() const
{
    // A report held by a sub-report prints in its owner's width rather than the page's.
    return m_owner ? m_owner->width() : m_pageSetup.printableWidthMm();
}

Band& Report::addBand(BandKind kind, const QString& name, double heightMm)
{
    std::unique_ptr<Band>* slot = nullptr;
    switch (kind) {
    case BandKind::PageHeader:
        slot = &m_pageHeader;
        break;
    case BandKind::PageFooter:
        slot = &m_pageFooter;
        break;
    case BandKind::Detail:
        slot = &m_detail;
        break;
    case BandKind::Summary:
        slot = &m_summary;
        break;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
        throw ReportError(QStringLiteral("As faixas de grupo pertencem ao grupo (%1).").arg(name));
    }
    // A second band of the same kind throws rather than replacing the first; the message names the
    // existing band.
    if (*slot)
        throw ReportError(QStringLiteral("O relatório %1 já tem a faixa %2.").arg(m_name, (*slot)->name()));
    *slot = std::make_unique<Band>(kind, name, *this);
    (*slot)->setHeight(heightMm);
    return **slot;
}

Band* Report::band(BandKind kind) const
{
    switch (kind) {
    case BandKind::PageHeader:
        return m_pageHeader.get();
    case BandKind::PageFooter:
        return m_pageFooter.get();
    case BandKind::Detail:
        return m_detail.get();
    case BandKind::Summary:
        return m_summary.get();
    case BandKind::GroupHeader:
    // Group bands belong to each Group, so none is returned here.
    case BandKind::GroupFooter:
        break;
    }
    return nullptr;
}

Group& Report::addGroup(const QString& name, const QString& headerName, const QString& footerName)
{
    m_groups.push_back(std::make_unique<Group>(name, *this, headerName, footerName));
    return *m_groups.back();
}

std::vector<Band*> Report::bands() const
{
    std::vector<Band*> all;
    const auto push = [&all](Band* b) {
        if (b)
            all.push_back(b);
    };
    push(m_pageHeader.get());
    // Headers go outermost first and footers are walked in reverse. Example: groups A and B give
    // header A, header B, detail, footer B, footer A.
    for (const auto& g : m_groups)
        push(&g->header());
    push(m_detail.get());
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        push(&(*it)->footer());
    push(m_summary.get());
    push(m_pageFooter.get());
    return all;
}

std::vector<Report*> Report::childReports() const
{
    std::vector<Report*> children;
    for (Band* b : bands()) {
        for (const auto& c : b->components()) {
            // Only SubReport components contribute; nested sub-reports are reached through the
            // recursion in the find methods.
            if (auto* sub = dynamic_cast<SubReport*>(c.get()))
                children.push_back(&sub->report());
        }
    }
    return children;
}

Component* Report::findComponent(const QString& name) const
{
    for (Band* b : bands()) {
        // The first match wins: this report's bands come before any sub-report, so the same name
        // in a sub-report is shadowed.
        if (Component* c = b->find(name))
            return c;
    }
    for (Report* child : childReports()) {
        if (Component* c = child->findComponent(name))
            return c;
    }
    return nullptr;
}

Band* Report::findBand(const QString& name) const
{
    for (Band* b : bands()) {
        if (b->name().compare(name, Qt::CaseInsensitive) == 0)
            return b;
    }
    for (Report* child : childReports()) {
        if (Band* b = child->findBand(name))
            return b;
    }
    return nullptr;
}

Group* Report::findGroup(const QString& name) const
{
    // Only this report's groups are searched here, then each sub-report's, in band order.
    for (const auto& g : m_groups) {
        if (g->name().compare(name, Qt::CaseInsensitive) == 0)
            return g.get();
    }
    for (Report* child : childReports()) {
        if (Group* g = child->findGroup(name))
            return g;
    }
    return nullptr;
}

Band& Report::bandNamed(const QString& name) const
{
    if (Band* b = findBand(name))
        return *b;
    // Unlike findBand, this throws when no band by that name exists in the report or its
    // sub-reports.
    throw ReportError(QStringLiteral("O relatório %1 não tem a faixa %2.").arg(m_name, name));
}

} // namespace zepra::report
