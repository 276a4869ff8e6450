#pragma once

#include <QString>
#include <QVariantMap>

namespace zepra::report {

// Which printed figure a text shows, so that a viewer can open the rows
// behind it: the figure as the report's own code names it, and the values of
// the fields that pick its line (a group, an account...) as the row that
// printed it held them. Never printed, and left out of the page dumps.
struct DrillKey {
    QString figure;
    QVariantMap line;
    // The value the text printed, as its row held it (invalid for a key not
    // taken from a printed text): what the rows behind it added up to then.
    QVariant printed{};

    friend bool operator==(const DrillKey&, const DrillKey&) = default;
};

// What a field component asks of the layout: the figure it prints, and the
// fields of its row whose values pick the figure's line.
struct DrillTarget {
    QString figure;
    QStringList lineFields;
};

} // namespace zepra::report
