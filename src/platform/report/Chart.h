#pragma once

#include "Decimal.h"
#include "Style.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zepra::report {

// One series of a chart: a value per category, drawn as bars or as a line
// through the categories.
struct ChartSeries {
    enum class Kind { Bars, Line };

    QString name; // in the legend
    Kind kind = Kind::Bars;
    // One per category; an empty value draws nothing at that category.
    QList<std::optional<Decimal>> values;
    QColor colour;
    // Bars of the series that share a stack (0 or more) pile up into one bar
    // per category, positives upwards and negatives downwards from zero;
    // series without one (-1) each have a bar of their own beside the others.
    int stack = -1;
};

// What a chart shows: the categories along the horizontal axis (months,
// dates), the series over them, and how the value axis reads.
struct ChartData {
    QString title;
    QStringList categories;
    QList<ChartSeries> series;
    // The value axis's labels, in the engine's display format.
    QString valueFormat = QStringLiteral("#,0");
};

} // namespace zepra::report
