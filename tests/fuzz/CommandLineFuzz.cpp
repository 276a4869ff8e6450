// ctb-report's options, one argument per line: the command line either
// fails with a usage error or yields a company code that is a whole number
// of at least zero (printed whole) and valid dates.

#include "FuzzCheck.h"

#include "Command.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace zepra::cli;
using zepra::reports::InvalidArguments;
using zepra::reports::OptionSpec;
using zepra::reports::ReportArguments;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QStringList args =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    // Every option of the single income statement and balance sheet, none required.
    const QList<OptionSpec> options{{"empresa", "N", false, ""},   {"de", "D", false, ""},
                                    {"ate", "D", false, ""},       {"data-base", "D", false, ""},
                                    {"pdf", "FILE", false, ""},    {"json", "FILE", false, ""},
                                    {"objeto-custo", nullptr, false, ""}};
    try {
        const ReportArguments line = parseOptions(args, options);
        try {
            const double company = line.company();
            FUZZ_CHECK(company >= 0 && std::floor(company) == company);
            const QString text = companyText(company);
            FUZZ_CHECK(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('.')));
            FUZZ_CHECK(text.toLongLong() == qint64(company));
        } catch (const InvalidArguments&) {
        }
        for (const char* name : {"de", "ate", "data-base"}) {
            try {
                FUZZ_CHECK(line.date(QString::fromLatin1(name)).isValid());
            } catch (const InvalidArguments&) {
            }
        }
    } catch (const UsageError&) {
    }
    return 0;
}
