/*
 * Implements the layout builders. Each adds a component of the asked type to the band by name,
 * sets its geometry and the settings its kind needs, and returns it for further settings. Text
 * components share one helper that fills in a missing height with one line box of their font.
 * Rules get the standard thickness and weight, and boxes must be given a height.
 */
#include "LayoutKit.h"

#include "Band.h"
#include "Report.h"
#include "ReportError.h"
#include "Units.h"

#include <cmath>

namespace zepra::report {

namespace {

// The designer's screen resolution that line boxes are rounded to, fixed so that the height does
// not depend on the workstation's screen.
constexpr double kDesignerDotsPerInch = 96.0;
constexpr double kLineBoxPerEm = 1.25;

template <class T>
T& addText(Band& band, const QString& name, const Geometry& at, const FontSpec& font,
           HAlign alignment)
{
    auto& text = band.add<T>(name);
    text.setFont(font);
    text.setAlignment(alignment);
    // A missing height falls back to one line box of the font; a given height is kept as it is.
    text.setGeometry(at.left, at.top, at.width, at.height.value_or(lineBoxHeightMm(font)));
    return text;
}

} // namespace

double lineBoxHeightMm(const FontSpec& font)
{
    // For 8 pt, with 72 points and 25.4 mm to the inch: 8 × 96 / 72 = 10.667 px of em, × 1.25 =
    // 13.33, ceiling 14 px, and 14 × 25.4 / 96 = 3.7042 mm, kept as 3.704.
    const double emPixels = font.pointSize * kDesignerDotsPerInch / kPointsPerInch;
    const double pixels = std::ceil(emPixels * kLineBoxPerEm);
    // Rounding to whole micrometres keeps binary-fraction noise out of the heights that layouts
    // add up.
    const double micrometres = std::round(pixels * kMmPerInch / kDesignerDotsPerInch * 1000);
    return micrometres / 1000;
}

Label& addLabel(Band& band, const QString& name, const QString& caption, const Geometry& at,
                const FontSpec& font, HAlign alignment)
{
    auto& label = addText<Label>(band, name, at, font, alignment);
    label.setCaption(caption);
    return label;
}

DBText& addField(Band& band, const QString& name, const QString& dataField, const Geometry& at,
                 const FontSpec& font, HAlign alignment, const QString& format)
{
    auto& field = addText<DBText>(band, name, at, font, alignment);
    field.setDataField(dataField);
    field.setDisplayFormat(format);
    return field;
}

DBCalc& addSum(Band& band, const QString& name, const QString& dataField, const Geometry& at,
               const FontSpec& font, HAlign alignment, const QString& format,
               const Group* resetGroup)
{
    auto& sum = addText<DBCalc>(band, name, at, font, alignment);
    sum.setDataField(dataField);
    sum.setDisplayFormat(format);
    sum.setResetGroup(resetGroup);
    return sum;
}

SystemVariable& addSystemVariable(Band& band, const QString& name, SystemVariable::Kind variable,
                                  const Geometry& at, const FontSpec& font, HAlign alignment,
                                  const QString& format)
{
    auto& value = addText<SystemVariable>(band, name, at, font, alignment);
    value.setVariable(variable);
    // An empty format leaves the variable's own format untouched instead of clearing it.
    if (!format.isEmpty())
        value.setDisplayFormat(format);
    return value;
}

Line& addRule(Band& band, const QString& name, double left, double top, double length)
{
    auto& rule = band.add<Line>(name);
    // The thickness is the height of the rule's box; the drawn weight is set separately.
    rule.setGeometry(left, top, length, kRuleThicknessMm);
    rule.setWeightPt(kStandardLineWeightPt);
    return rule;
}

Line& addVerticalRule(Band& band, const QString& name, double left, double top, double length)
{
    auto& rule = band.add<Line>(name);
    rule.setOrientation(Line::Orientation::Vertical);
    rule.setGeometry(left, top, kRuleThicknessMm, length);
    rule.setWeightPt(kStandardLineWeightPt);
    return rule;
}

Line& addFullWidthRule(Band& band, const QString& name, double top)
{
    // Starts at the band's left edge and runs the printable width of the band's report.
    return addRule(band, name, 0, top, band.report().printableWidthMm());
}

Shape& addBox(Band& band, const QString& name, std::optional<QColor> fill,
              std::optional<QColor> outline, const Geometry& at)
{
    // A box has no line-box height to fall back to, so this throws before anything is added to the
    // band.
    if (!at.height)
        throw ReportError(QStringLiteral("A caixa %1 não tem altura.").arg(name));
    auto& box = band.add<Shape>(name);
    box.setFill(std::move(fill));
    box.setOutline(std::move(outline));
    box.setGeometry(at.left, at.top, at.width, *at.height);
    return box;
}

} // namespace zepra::report
