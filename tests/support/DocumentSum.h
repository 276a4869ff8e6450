#pragma once

// The drill-down's promise, checked by the server: the documents listed
// behind a printed figure add up to it exactly in PostgreSQL's numeric.

#include "forms/drill/DocumentList.h"
#include "platform/db/Query.h"
#include "platform/report/PageModel.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace zepra::test {

// Whether the list's amounts add up to `figure` (decimal text as the server
// wrote it, "" for null, which counts as 0), and the sum as the server wrote
// it.
inline std::pair<bool, QString> addsUpTo(const forms::DocumentList& list, const QString& figure)
{
    QStringList amounts;
    for (const forms::DocumentLine& line : list.lines)
        amounts << line.amount.toString();
    db::Query q;
    q.setSql(QStringLiteral("select case when coalesce(sum(v), 0) "
                            "= coalesce(cast(nullif(:figura, '') as numeric), 0) "
                            "then 'equal' else 'different' end, coalesce(sum(v), 0)::text "
                            "from unnest(cast(:valores as numeric[])) v"));
    q.setText(QStringLiteral("figura"), figure);
    q.setText(QStringLiteral("valores"), QLatin1Char('{') + amounts.join(QLatin1Char(',')) + QLatin1Char('}'));
    q.open();
    return {q.field(0).asString() == QLatin1String("equal"), q.field(1).asString()};
}

// The items of the pages that open into documents (those that carry a
// drill key), page after page.
inline std::vector<const report::DrawItem*> drillItems(const report::PageModel& model)
{
    std::vector<const report::DrawItem*> items;
    for (const report::Page& page : model.pages)
        for (const report::DrawItem& item : page.items)
            if (item.drill)
                items.push_back(&item);
    return items;
}

} // namespace zepra::test
