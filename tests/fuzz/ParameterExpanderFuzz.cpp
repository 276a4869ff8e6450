// Any SQL text: the expander never crashes, names each parameter once (in
// lower case), numbers no placeholder it did not name, and leaves a text
// without ':' exactly as it was.

#include "FuzzCheck.h"

#include "platform/db/ParameterExpander.h"

#include <QRegularExpression>
#include <QSet>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const zepra::db::ExpandedStatement out = zepra::db::expandParameters(sql);
    const QSet<QString> unique(out.parameterNames.begin(), out.parameterNames.end());
    FUZZ_CHECK(unique.size() == out.parameterNames.size());
    for (const QString& name : out.parameterNames) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(name == name.toLower());
    }
    FUZZ_CHECK(out.parameterNames.size() <= sql.count(QLatin1Char(':')));
    if (!sql.contains(QLatin1Char(':')))
        FUZZ_CHECK(out.text == sql);
    return 0;
}
