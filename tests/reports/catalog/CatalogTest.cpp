// The catalog's descriptors as the command line and a batch's workers use
// them, with no database: every refusal happens before a statement could be
// sent, and what a request gives back as arguments is the same request.

#include "reports/catalog/ReportDescriptor.h"
#include "reports/income_statement/comparative/MonthColumnText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using namespace zepra::reports;

// Looks up a descriptor by command and view, with an empty view for the plain report. A missing
// one throws instead of giving back null, so a misspelled command fails the test at once rather
// than crashing it.
const ReportDescriptor& report(const char* command, const char* view = "")
{
    const ReportDescriptor* found = findReport(QLatin1String(command), QLatin1String(view));
    if (!found)
        throw std::logic_error("no such report");
    return *found;
}

// Builds parsed arguments from name and value pairs. An empty value stands for a switch such as
// "objeto-custo", which the command line then writes without a value.
ReportArguments arguments(std::initializer_list<std::pair<const char*, const char*>> options)
{
    ReportArguments parsed;
    for (const auto& [name, value] : options)
        parsed.set(QLatin1String(name), QString::fromUtf8(value));
    return parsed;
}

// One request case: command and view pick the descriptor, and the request built from given must
// report company and periodKey.
struct RoundTrip {
    const char* command;
    const char* view;
    ReportArguments given;
    double company;
    const char* periodKey;
};

TEST(ReportRequests, GiveThemselvesBackAsTheArgumentsAWorkerReads)
{
    // The period key follows the kind of period. Whole months from de to ate give "2024-02", a
    // months range gives "2025-11_2026-02", and a base date gives the full date "2024-02-29".
    // Company 0 is accepted.
    const RoundTrip cases[] = {
        {"dre", "", arguments({{"empresa", "101"}, {"de", "01/02/2024"}, {"ate", "29/02/2024"}}), 101, "2024-02"},
        {"dre", "", arguments({{"empresa", "1"}, {"de", "31/12/2025"}, {"ate", "31/12/2025"}, {"objeto-custo", ""}}),
         1, "2025-12"},
        {"dre", "comparativo", arguments({{"empresa", "2"}, {"meses", "11/2025-02/2026"}}), 2, "2025-11_2026-02"},
        {"dre", "comparativo", arguments({{"empresa", "2"}, {"meses", "01/2026-12/2026"}, {"sem-av", ""}}), 2,
         "2026-01_2026-12"},
        {"balanco", "", arguments({{"empresa", "0"}, {"data-base", "29/02/2024"}}), 0, "2024-02-29"},
    };
    for (const RoundTrip& c : cases) {
        // Labels any failure with the request's own command line.
        SCOPED_TRACE(c.given.toCommandLine().join(QLatin1Char(' ')).toStdString());
        const ReportDescriptor& descriptor = report(c.command, c.view);
        const auto request = descriptor.request(c.given);
        EXPECT_EQ(request->company(), c.company);
        EXPECT_EQ(request->periodKey(), QLatin1String(c.periodKey));
        // Written out exactly as given, and read back to the same request.
        EXPECT_EQ(request->arguments().toCommandLine(), c.given.toCommandLine());
        EXPECT_EQ(descriptor.request(request->arguments())->arguments().toCommandLine(),
                  c.given.toCommandLine());
    }
}

// One refused request; saying is a fragment the message must contain, not the whole message.
struct Refusal {
    const char* command;
    const char* view;
    ReportArguments given;
    const char* saying;
};

TEST(ReportRequests, AreRefusedWithAMessageThatNamesTheMistake)
{
    // Each case breaks one rule. Several companies without --saida, 31/02 as a date, a start after
    // the end, and a months range of one month or of thirteen. Month 13, a date not written
    // day/month/year, and a company that is not a code are refused too.
    const Refusal cases[] = {
        {"dre", "", arguments({{"de", "01/03/2026"}, {"ate", "31/03/2026"}}), "--empresa é obrigatório"},
        {"dre", "", arguments({{"empresa", "1,2"}, {"de", "01/03/2026"}, {"ate", "31/03/2026"}}), "precisam de --saida"},
        {"dre", "", arguments({{"empresa", "-1"}, {"de", "01/03/2026"}, {"ate", "31/03/2026"}}), "código de empresa"},
        {"dre", "", arguments({{"empresa", "1"}, {"de", "31/02/2026"}, {"ate", "31/03/2026"}}), "--de recebe uma data"},
        {"dre", "", arguments({{"empresa", "1"}, {"de", "01/04/2026"}, {"ate", "31/03/2026"}}), "anterior"},
        {"dre", "comparativo", arguments({{"empresa", "1"}, {"meses", "01/2026-01/2026"}}), "--meses"},
        {"dre", "comparativo", arguments({{"empresa", "1"}, {"meses", "01/2026-01/2027"}}), "--meses"},
        {"dre", "comparativo", arguments({{"empresa", "1"}, {"meses", "13/2025-02/2026"}}), "--meses"},
        {"balanco", "", arguments({{"empresa", "1"}, {"data-base", "2026-03-31"}}), "--data-base"},
        {"balanco", "", arguments({{"empresa", "x"}, {"data-base", "31/03/2026"}}), "código de empresa"},
        // Years no ERP has documents for are typing mistakes.
        {"dre", "", arguments({{"empresa", "1"}, {"de", "01/01/9999"}, {"ate", "31/01/9999"}}), "de 1900 a 2199"},
        {"balanco", "", arguments({{"empresa", "1"}, {"data-base", "31/12/0001"}}), "de 1900 a 2199"},
        {"dre", "comparativo", arguments({{"empresa", "1"}, {"meses", "01/9999-02/9999"}}), "de 1900 a 2199"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.given.toCommandLine().join(QLatin1Char(' ')).toStdString());
        // Only InvalidArguments counts as a refusal: a request that is built is a failure, and any
        // other exception leaves the test as an error.
        try {
            (void)report(c.command, c.view).request(c.given);
            ADD_FAILURE() << "accepted";
        } catch (const InvalidArguments& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.saying))) << e.message().toStdString();
        }
    }
}

// Turns each period into its command line as one text, so whole batches compare as lists. The
// expected texts put --ate before --de whatever order the options were given in.
QStringList periodTexts(const QList<ReportArguments>& periods)
{
    QStringList texts;
    for (const ReportArguments& period : periods)
        texts << period.toCommandLine().join(QLatin1Char(' '));
    return texts;
}

// A batch's periods come from one range or list option and become one set of arguments per period.
// Any other option, such as a switch, is copied into each of them.
TEST(BatchPeriods, AreWholeMonthsOrBaseDatesInTheOrderGiven)
{
    // Months across a year end and a leap February, the switch carried along.
    EXPECT_EQ(periodTexts(report("dre").periods(arguments({{"meses", "12/2023-02/2024"}, {"objeto-custo", ""}}))),
              (QStringList{QStringLiteral("--ate 31/12/2023 --de 01/12/2023 --objeto-custo"),
                           QStringLiteral("--ate 31/01/2024 --de 01/01/2024 --objeto-custo"),
                           QStringLiteral("--ate 29/02/2024 --de 01/02/2024 --objeto-custo")}));
    // One month is a batch too.
    EXPECT_EQ(report("dre").periods(arguments({{"meses", "03/2026-03/2026"}})).size(), 1);
    // Month ends, and dates as given with repeats dropped.
    EXPECT_EQ(periodTexts(report("balanco").periods(arguments({{"fins-de-mes", "01/2024-02/2024"}}))),
              (QStringList{QStringLiteral("--data-base 31/01/2024"), QStringLiteral("--data-base 29/02/2024")}));
    // The repeated 31/03/2026 is dropped, and the dates stay in the order given rather than
    // sorted.
    EXPECT_EQ(periodTexts(report("balanco").periods(arguments({{"datas", "31/03/2026,31/12/2025,31/03/2026"}}))),
              (QStringList{QStringLiteral("--data-base 31/03/2026"), QStringLiteral("--data-base 31/12/2025")}));
    // The balance sheet's batch takes one of its two forms.
    EXPECT_THROW(report("balanco").periods(arguments({})), InvalidArguments);
    EXPECT_THROW(report("balanco").periods(arguments({{"datas", "31/03/2026"}, {"fins-de-mes", "01/2026-02/2026"}})),
                 InvalidArguments);
    // One impossible date refuses the whole batch, not just that date.
    EXPECT_THROW(report("balanco").periods(arguments({{"datas", "31/03/2026,31/02/2026"}})), InvalidArguments);
    EXPECT_THROW(report("balanco").periods(arguments({{"datas", "31/03/2026,31/12/2200"}})), InvalidArguments);
    // A range reaching below 1900 or running backwards is refused for months as well.
    EXPECT_THROW(report("dre").periods(arguments({{"meses", "12/1899-01/1900"}})), InvalidArguments);
    EXPECT_THROW(report("dre").periods(arguments({{"meses", "03/2026-01/2026"}})), InvalidArguments);
    // The months view has no batch.
    EXPECT_FALSE(report("dre", "comparativo").batches());
}

// A month's column is written to text for a worker and read back. A figure with 25 decimal places
// must return with the same digits, so no step of the text may pass through a double.
TEST(MonthParts, ComeBackFromTheirWorkersDigitForDigit)
{
    using namespace zepra::reports::income_statement;
    using namespace zepra::reports::income_statement::comparative;
    MonthColumn column;
    column.month = QDate(2026, 2, 1);
    column.hasData = true;
    column.figures[size_t(BlockLine::ReceitasVendas)] = zepra::report::Decimal::parse(QStringLiteral("1234567.8912345678901234567"));
    column.figures[size_t(BlockLine::TotalDespesas)] = zepra::report::Decimal::parse(QStringLiteral("-0.01"));
    const MonthColumn back = monthColumnFromText(monthColumnText(column));
    EXPECT_EQ(back.month, column.month);
    EXPECT_TRUE(back.hasData);
    // Every line is checked, including the ones left unset, which must come back unset rather than
    // as zero.
    for (int line = 0; line < kBlockLineCount; ++line) {
        SCOPED_TRACE(line);
        ASSERT_EQ(back.figures[size_t(line)].has_value(), column.figures[size_t(line)].has_value());
        if (column.figures[size_t(line)]) {
            EXPECT_EQ(back.figures[size_t(line)]->toString(), column.figures[size_t(line)]->toString());
        }
    }
    // Empty text, an empty object, an array, a figure written as a number and a month that is no
    // date must all throw rather than give back a partial column.
    for (const char* garbage : {"", "{}", "[1]", R"({"mes":"2026-02-01","dados":true,"figuras":{"RECEITAS_VENDAS":1.5}})",
                                R"({"mes":"x","dados":true,"figuras":{}})"}) {
        SCOPED_TRACE(garbage);
        EXPECT_THROW(monthColumnFromText(QByteArray(garbage)), std::runtime_error);
    }
}

// A part is one company in one month: a two-month range or a missing company is refused.
TEST(MonthParts, AreOneMonthOfOneCompany)
{
    const ReportDescriptor& months = report("dre", "comparativo");
    EXPECT_EQ(months.part(arguments({{"empresa", "7"}, {"meses", "02/2026-02/2026"}}))->company(), 7);
    EXPECT_THROW(months.part(arguments({{"empresa", "7"}, {"meses", "02/2026-03/2026"}})), InvalidArguments);
    EXPECT_THROW(months.part(arguments({{"meses", "02/2026-02/2026"}})), InvalidArguments);
}

} // namespace
