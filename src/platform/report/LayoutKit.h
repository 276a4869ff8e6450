#pragma once

#include "Components.h"
#include "Style.h"

#include <QColor>
#include <QString>
#include <optional>

namespace zepra::report {

class Band;
class Group;

// The building blocks every layout places its components with, so that the
// reports share one rule, one line weight and one way of sizing a line of
// text. Each builder adds the component to the band and returns it for the
// settings only some components need (a pipeline, a colour, auto-size).
// Millimetres from the band's top left corner throughout.

// A rule is drawn along one edge of a box this thick, at the standard line
// weight (kStandardLineWeightPt).
inline constexpr double kRuleThicknessMm = 0.265;

// The height of one line of text in this font, as the report designer sizes
// a text box: the em and a quarter of it, rounded up to whole pixels of a
// 96 dpi screen and kept to the micrometre. 7 pt gives 3.175 mm, 8 pt
// 3.704 mm. It depends on the point size only, not on the fonts installed,
// so that a layout is the same on every workstation.
double lineBoxHeightMm(const FontSpec& font);

// Where a component goes. A text without a height takes one line box of its
// font (lineBoxHeightMm); a layout gives one where its design fixes the box.
struct Geometry {
    Geometry(double left, double top, double width, std::optional<double> height = std::nullopt)
        : left(left)
        , top(top)
        , width(width)
        , height(height)
    {
    }

    double left;
    double top;
    double width;
    std::optional<double> height;
};

Label& addLabel(Band& band, const QString& name, const QString& caption, const Geometry& at,
                const FontSpec& font, HAlign alignment = HAlign::Left);

// A field of the current row; an empty format prints the value's own text.
DBText& addField(Band& band, const QString& name, const QString& dataField, const Geometry& at,
                 const FontSpec& font, HAlign alignment = HAlign::Left, const QString& format = {});

// The running sum of a field, restarted by the reset group; without one it
// runs over the whole of its report.
DBCalc& addSum(Band& band, const QString& name, const QString& dataField, const Geometry& at,
               const FontSpec& font, HAlign alignment, const QString& format,
               const Group* resetGroup);

// The page number or the print moment; an empty format keeps the
// variable's own.
SystemVariable& addSystemVariable(Band& band, const QString& name, SystemVariable::Kind variable,
                                  const Geometry& at, const FontSpec& font,
                                  HAlign alignment = HAlign::Left, const QString& format = {});

// A solid rule of the standard weight, drawn from (left, top) to the right
// or, standing, downwards.
Line& addRule(Band& band, const QString& name, double left, double top, double length);
Line& addVerticalRule(Band& band, const QString& name, double left, double top, double length);
// A rule across the printable width of the band's report (for a
// sub-report, the width of its box).
Line& addFullWidthRule(Band& band, const QString& name, double top);

// A rectangle; either colour may be left out. Throws ReportError when the
// geometry has no height.
Shape& addBox(Band& band, const QString& name, std::optional<QColor> fill,
              std::optional<QColor> outline, const Geometry& at);

} // namespace zepra::report
