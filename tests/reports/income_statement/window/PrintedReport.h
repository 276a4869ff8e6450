#pragma once

// Reading a printed income statement back from its page model: the texts a
// component printed over all pages, and where.
#include "platform/report/PageModel.h"

#include <QStringList>
#include <optional>

namespace zepra::reports::income_statement::test {

// The left margin of the landscape page: components sit this far right of
// their positions in the layout.
inline constexpr double kMargin = 6.35;

// Every text the named component printed, page after page.
inline QStringList textsOf(const report::PageModel& model, const QString& name)
{
    QStringList texts;
    for (const report::Page& page : model.pages) {
        for (const report::DrawItem* item : page.findAll(name))
            texts << item->text();
    }
    return texts;
}

// The one text the component printed; empty when it printed none.
inline QString textOf(const report::PageModel& model, const QString& name)
{
    const QStringList texts = textsOf(model, name);
    return texts.isEmpty() ? QString() : texts.first();
}

inline int timesPrinted(const report::PageModel& model, const QString& name)
{
    return int(textsOf(model, name).size());
}

// Where the named component printed first (page coordinates, millimetres).
inline std::optional<QRectF> boundsOf(const report::PageModel& model, const QString& name)
{
    for (const report::Page& page : model.pages) {
        if (const report::DrawItem* item = page.find(name))
            return item->bounds();
    }
    return std::nullopt;
}

} // namespace zepra::reports::income_statement::test
