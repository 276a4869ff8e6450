#pragma once

#include "Chart.h"
#include "DisplayFormat.h"
#include "DrillKey.h"
#include "Style.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

namespace zepra::report {

class Band;
class Group;
class Pipeline;
class Report;
class ComponentVisitor;

// Something placed in a band. Positions are millimetres from the band's top
// left corner. The layout finds components by name ("ppLabel3",
// "ppDBCalc2") and may move, resize, show or hide them between runs and in
// before-print events.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const QString& name() const { return m_name; }
    virtual void accept(ComponentVisitor& visitor) const = 0;

    double left() const { return m_geometry.left(); }
    double top() const { return m_geometry.top(); }
    double width() const { return m_geometry.width(); }
    double height() const { return m_geometry.height(); }
    QRectF geometry() const { return m_geometry; }
    void setLeft(double mm) { m_geometry.moveLeft(mm); }
    void setTop(double mm) { m_geometry.moveTop(mm); }
    void setWidth(double mm) { m_geometry.setWidth(mm); }
    void setHeight(double mm) { m_geometry.setHeight(mm); }
    void setGeometry(double left, double top, double width, double height)
    {
        m_geometry = QRectF(left, top, width, height);
    }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    // A number for the program's own bookkeeping; the engine ignores it.
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    Band* band() const { return m_band; }

protected:
    explicit Component(QString name)
        : m_name(std::move(name))
    {
    }

private:
    friend class Band;
    QString m_name;
    QRectF m_geometry;
    bool m_visible = true;
    int m_tag = 0;
    Band* m_band = nullptr;
};

// What every component that prints a text shares.
class TextComponent : public Component {
public:
    const FontSpec& font() const { return m_font; }
    void setFont(const FontSpec& font) { m_font = font; }
    const QColor& textColour() const { return m_colour; }
    void setTextColour(const QColor& colour) { m_colour = colour; }
    HAlign alignment() const { return m_alignment; }
    void setAlignment(HAlign alignment) { m_alignment = alignment; }
    // The box takes the width of its text; a right-aligned box keeps its
    // right edge, a centred one its centre.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }
    // Breaks the text into lines at word boundaries within the box's width.
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    // With word wrap, the box grows downwards to hold every line.
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }
    // No value: transparent.
    const std::optional<QColor>& background() const { return m_background; }
    void setBackground(std::optional<QColor> colour) { m_background = std::move(colour); }

protected:
    using Component::Component;

private:
    FontSpec m_font;
    QColor m_colour = Qt::black;
    HAlign m_alignment = HAlign::Left;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_stretch = false;
    std::optional<QColor> m_background;
};

class Label final : public TextComponent {
public:
    explicit Label(QString name)
        : TextComponent(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }

private:
    QString m_caption;
};

// A text drawn from a field of the rows: which field, read through which
// pipeline (without one of its own, the pipeline of the report it belongs
// to), and how the value is shown.
class FieldComponent : public TextComponent {
public:
    const QString& dataField() const { return m_field; }
    void setDataField(const QString& field) { m_field = field; }
    Pipeline* pipeline() const { return m_pipeline; }
    void setPipeline(Pipeline* pipeline) { m_pipeline = pipeline; }
    const DisplayFormat& displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& pattern) { m_format = DisplayFormat(pattern); }
    bool blankWhenZero() const { return m_blankWhenZero; }
    void setBlankWhenZero(bool on) { m_blankWhenZero = on; }
    // A figure that a viewer may open: what it prints carries a DrillKey.
    const std::optional<DrillTarget>& drillTarget() const { return m_drill; }
    void setDrillTarget(DrillTarget target) { m_drill = std::move(target); }

protected:
    explicit FieldComponent(QString name)
        : TextComponent(std::move(name))
    {
    }

private:
    QString m_field;
    Pipeline* m_pipeline = nullptr;
    DisplayFormat m_format;
    bool m_blankWhenZero = false;
    std::optional<DrillTarget> m_drill;
};

// A field of the current row.
class DBText final : public FieldComponent {
public:
    explicit DBText(QString name)
        : FieldComponent(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    // Prints the value only when it differs from the one of the line before.
    bool suppressRepeatedValues() const { return m_suppressRepeats; }
    void setSuppressRepeatedValues(bool on) { m_suppressRepeats = on; }

private:
    bool m_suppressRepeats = false;
};

// The running sum of a field over the rows of its report. It restarts when
// its reset group starts a new value (any group, also one of an enclosing
// report), or, without one, when its report starts. A null adds nothing. It
// sums whether it is visible or not.
class DBCalc final : public FieldComponent {
public:
    explicit DBCalc(QString name)
        : FieldComponent(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    const Group* resetGroup() const { return m_resetGroup; }
    void setResetGroup(const Group* group) { m_resetGroup = group; }

private:
    const Group* m_resetGroup = nullptr;
};

// A value the engine knows: the page number, or the moment the report was
// generated.
class SystemVariable final : public TextComponent {
public:
    enum class Kind { PageNumber, PrintDateTime };

    explicit SystemVariable(QString name)
        : TextComponent(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    Kind variable() const { return m_kind; }
    void setVariable(Kind kind) { m_kind = kind; }
    // A date-time format ("dd/mm/yyyy hh:nn") for the print moment.
    const QString& displayFormat() const { return m_format; }
    void setDisplayFormat(const QString& pattern) { m_format = pattern; }

private:
    Kind m_kind = Kind::PageNumber;
    QString m_format = QStringLiteral("dd/mm/yyyy hh:nn:ss");
};

// A rule along the top edge (horizontal) or the left edge (vertical) of its
// box; its length is the box's width or height.
class Line final : public Component {
public:
    enum class Orientation { Horizontal, Vertical };

    explicit Line(QString name)
        : Component(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation o) { m_orientation = o; }
    double weightPt() const { return m_weight; }
    void setWeightPt(double points) { m_weight = points; }
    LineStyle style() const { return m_style; }
    void setStyle(LineStyle style) { m_style = style; }
    const QColor& colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }

private:
    Orientation m_orientation = Orientation::Horizontal;
    double m_weight = kStandardLineWeightPt;
    LineStyle m_style = LineStyle::Solid;
    QColor m_colour = Qt::black;
};

// A rectangle, filled and outlined, either of which may be left out.
class Shape final : public Component {
public:
    explicit Shape(QString name)
        : Component(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    const std::optional<QColor>& fill() const { return m_fill; }
    void setFill(std::optional<QColor> colour) { m_fill = std::move(colour); }
    const std::optional<QColor>& outline() const { return m_outline; }
    void setOutline(std::optional<QColor> colour) { m_outline = std::move(colour); }
    double outlineWeightPt() const { return m_outlineWeight; }
    void setOutlineWeightPt(double points) { m_outlineWeight = points; }

private:
    std::optional<QColor> m_fill = QColor(Qt::white);
    std::optional<QColor> m_outline = QColor(Qt::black);
    double m_outlineWeight = kStandardLineWeightPt;
};

class Image final : public Component {
public:
    explicit Image(QString name)
        : Component(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    // The image keeps its own copy.
    const QImage& picture() const { return m_picture; }
    void setPicture(const QImage& picture) { m_picture = picture; }
    // Stretch fills the box; with keepAspectRatio as far as the picture's
    // proportions allow. Centre places an unstretched or proportional
    // picture in the middle of the box.
    bool stretch() const { return m_stretch; }
    void setStretch(bool on) { m_stretch = on; }
    bool keepAspectRatio() const { return m_keepAspect; }
    void setKeepAspectRatio(bool on) { m_keepAspect = on; }
    bool centre() const { return m_centre; }
    void setCentre(bool on) { m_centre = on; }

private:
    QImage m_picture;
    bool m_stretch = true;
    bool m_keepAspect = false;
    bool m_centre = true;
};

class CheckBox final : public Component {
public:
    explicit CheckBox(QString name)
        : Component(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked) { m_checked = checked; }
    const QColor& colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }

private:
    bool m_checked = false;
    QColor m_colour = Qt::black;
};

// A report printed inside a band, over its own pipeline. Its box gives the
// left edge and width of its bands; the sub-reports of one band print one
// after another, each below the end of the one before.
class SubReport final : public Component {
public:
    explicit SubReport(QString name);
    ~SubReport() override;
    void accept(ComponentVisitor& visitor) const override;

    Report& report() { return *m_report; }
    const Report& report() const { return *m_report; }

private:
    std::unique_ptr<Report> m_report;
};

// A chart in its box: axes, gridlines, bars and lines, category and value
// labels and a legend, laid out as the page's own vector drawing and texts
// in the component's font, so that preview, paper and PDF show the same.
class Chart final : public Component {
public:
    explicit Chart(QString name)
        : Component(std::move(name))
    {
    }
    void accept(ComponentVisitor& visitor) const override;

    const ChartData& data() const { return m_data; }
    void setData(ChartData data) { m_data = std::move(data); }
    const FontSpec& font() const { return m_font; }
    void setFont(const FontSpec& font) { m_font = font; }

private:
    ChartData m_data;
    FontSpec m_font = FontSpec::arial(7);
};

class ComponentVisitor {
public:
    virtual ~ComponentVisitor() = default;
    virtual void visit(const Label&) = 0;
    virtual void visit(const DBText&) = 0;
    virtual void visit(const DBCalc&) = 0;
    virtual void visit(const SystemVariable&) = 0;
    virtual void visit(const Line&) = 0;
    virtual void visit(const Shape&) = 0;
    virtual void visit(const Image&) = 0;
    virtual void visit(const CheckBox&) = 0;
    virtual void visit(const SubReport&) = 0;
    virtual void visit(const Chart&) = 0;
};

} // namespace zepra::report
