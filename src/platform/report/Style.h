#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace zepra::report {

// A font as the layout names it; sizes in points, so that it means the same
// on every device.
struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pointSize = 10.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static FontSpec arial(double points, bool bold = false, bool italic = false)
    {
        return FontSpec{QStringLiteral("Arial"), points, bold, italic, false};
    }

    QFont toQFont() const
    {
        QFont f(family);
        f.setPointSizeF(pointSize);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        // The same outlines on screen, paper and PDF: hinting would move
        // glyphs by device pixels and break the widths measured in the model.
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class HAlign { Left, Right, Centre };
enum class LineStyle { Solid, Dotted, Dashed };

// The weight of rules and outlines unless a layout says otherwise.
inline constexpr double kStandardLineWeightPt = 0.75;

} // namespace zepra::report
