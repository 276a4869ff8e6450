#pragma once

// The balance sheet as a reader sees it: the body of every page as lines of
// text, so that a test states a whole printout in a few readable strings.
#include "platform/report/PageModel.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

namespace zepra::reports::balance_sheet::test {

// Page header and footer of the letter portrait frame, in millimetres from
// the top of the paper: the body lies between them.
inline constexpr double kBodyTop = 6.35 + 31.75;
inline constexpr double kBodyBottom = 279.4 - 6.35 - 4.498;
// Where the dotted rule under a subtotal lies below its line's top (its
// box's top; the stroke runs half its weight lower).
inline constexpr double kSubtotalRuleDrop = 3.175;
inline constexpr double kRuleHalfWeight = 0.75 * 25.4 / 72 / 2;

// The texts of each printed line of the body, left to right, joined by
// " | "; sums in brackets ("[1.750,25]"), a line with the dotted subtotal
// rule under it ends in " ~". Empty texts (a suppressed caption, a null
// amount) print nothing and are left out.
inline std::vector<std::string> printedLines(const report::Page& page)
{
    struct Line {
        double top;
        std::vector<const report::DrawItem*> texts;
        bool ruled = false;
    };
    std::vector<Line> lines;
    const auto lineAt = [&lines](double top) -> Line* {
        for (Line& line : lines) {
            if (qAbs(line.top - top) < 0.001)
                return &line;
        }
        return nullptr;
    };
    for (const report::DrawItem& item : page.items) {
        const double top = item.bounds().top();
        if (!item.asText() || top < kBodyTop || top >= kBodyBottom || item.text().isEmpty())
            continue;
        if (Line* line = lineAt(top))
            line->texts.push_back(&item);
        else
            lines.push_back(Line{top, {&item}});
    }
    for (const report::DrawItem* rule : page.findAll(QStringLiteral("ppLine2"))) {
        if (Line* line = lineAt(rule->bounds().top() - kRuleHalfWeight - kSubtotalRuleDrop))
            line->ruled = true;
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });

    std::vector<std::string> out;
    for (Line& line : lines) {
        std::sort(line.texts.begin(), line.texts.end(), [](const report::DrawItem* a, const report::DrawItem* b) {
            return a->bounds().left() < b->bounds().left();
        });
        QStringList parts;
        for (const report::DrawItem* text : line.texts)
            parts << (text->source.startsWith(QLatin1String("ppDBCalc")) ? QStringLiteral("[%1]").arg(text->text())
                                                                          : text->text());
        out.push_back((parts.join(QStringLiteral(" | ")) + (line.ruled ? QStringLiteral(" ~") : QString())).toStdString());
    }
    return out;
}

inline std::vector<std::string> printedLines(const report::PageModel& model)
{
    std::vector<std::string> out;
    for (const report::Page& page : model.pages) {
        const std::vector<std::string> lines = printedLines(page);
        out.insert(out.end(), lines.begin(), lines.end());
    }
    return out;
}

} // namespace zepra::reports::balance_sheet::test
