/*
 * Each accept calls the visitor overload for its own type; a sub-report creates the report it owns
 * and points that report back at it.
 */
#include "Components.h"

#include "Report.h"

namespace zepra::report {

void Label::accept(ComponentVisitor& v) const { v.visit(*this); }
void DBText::accept(ComponentVisitor& v) const { v.visit(*this); }
void DBCalc::accept(ComponentVisitor& v) const { v.visit(*this); }
void SystemVariable::accept(ComponentVisitor& v) const { v.visit(*this); }
void Line::accept(ComponentVisitor& v) const { v.visit(*this); }
void Shape::accept(ComponentVisitor& v) const { v.visit(*this); }
void Image::accept(ComponentVisitor& v) const { v.visit(*this); }
void CheckBox::accept(ComponentVisitor& v) const { v.visit(*this); }
void SubReport::accept(ComponentVisitor& v) const { v.visit(*this); }
void Chart::accept(ComponentVisitor& v) const { v.visit(*this); }

SubReport::SubReport(QString name)
    : Component(std::move(name))
    , m_report(std::make_unique<Report>())
{
    m_report->m_owner = this;
}

// Defaulted here, where Report is a complete type, so that the unique_ptr can destroy the report
// it holds.
SubReport::~SubReport() = default;

} // namespace zepra::report
