/*
 * Checks that expandParameters turns each :name placeholder in plain SQL text into a numbered $n
 * placeholder and collects the distinct names, lower-cased, in order of first use. Text inside
 * string literals, escape strings, quoted identifiers, comments and dollar quotes is left as it
 * is. A table of ExpansionCase values drives one parameterised test. A second fixture opens Query
 * against a live server to confirm the same rules once the values are bound.
 */
#include "platform/db/DbError.h"
#include "platform/db/ParameterExpander.h"
#include "platform/db/Query.h"

#include "DatabaseTest.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using namespace zepra::db;
using zepra::test::TestDatabase;

namespace {

// One case: the input SQL, the rewritten text, and the names that $1, $2 and so on stand for,
// where the name at index i is bound to $(i+1).
struct ExpansionCase {
    const char* name;
    const char* sql;
    const char* expected;
    QStringList parameters;
};

// Lets gtest print a failing case by its name rather than dumping the struct's bytes.
void PrintTo(const ExpansionCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParameterExpansion : public ::testing::TestWithParam<ExpansionCase> {};

// Checks both outputs. QStringList equality is ordered, so names must come out in order of first
// appearance, each listed only once.
TEST_P(ParameterExpansion, RewritesOnlyPlainText)
{
    const auto& c = GetParam();
    const ExpandedStatement e = expandParameters(QString::fromUtf8(c.sql));
    EXPECT_EQ(e.text.toStdString(), c.expected);
    EXPECT_EQ(e.parameterNames, c.parameters);
}

// The lambda uses each case's name as the test suffix, so every name must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterExpansion,
    ::testing::Values(
        ExpansionCase{"OneNameManyTimes", "select :a + :b + :a", "select $1 + $2 + $1", {"a", "b"}},
        ExpansionCase{"MixedCase", "where x = :Empresa or y = :EMPRESA", "where x = $1 or y = $1",
                      {"empresa"}},
        ExpansionCase{"InsideStringLiteral", "select ':a', 'it''s :b', :c",
                      "select ':a', 'it''s :b', $1", {"c"}},
        ExpansionCase{"InsideEscapeString", "select E'\\' :a', :b", "select E'\\' :a', $1", {"b"}},
        ExpansionCase{"InsideQuotedIdentifier", "select 1 as \":a\", :b", "select 1 as \":a\", $1",
                      {"b"}},
        ExpansionCase{"LineComment", "select :a -- :b\n, :c", "select $1 -- :b\n, $2", {"a", "c"}},
        ExpansionCase{"BlockCommentNested", "select /* :a /* :b */ :c */ :d",
                      "select /* :a /* :b */ :c */ $1", {"d"}},
        ExpansionCase{"Casts", "select :d::date, '1'::numeric", "select $1::date, '1'::numeric",
                      {"d"}},
        ExpansionCase{"DollarQuote", "select $q$ :a $q$, :b", "select $q$ :a $q$, $1", {"b"}},
        ExpansionCase{"NoParameters", "select 1 from zepra.dual", "select 1 from zepra.dual", {}},
        ExpansionCase{"NameWithDigitsAndUnderscore", "x = :data_base_1", "x = $1",
                      {"data_base_1"}},
        ExpansionCase{"TimeLiteralIsNotAParameter", "select '10:30'::time", "select '10:30'::time",
                      {}},
        // A placeholder never joins the character before it: "$$1" would open
        // a dollar quote, "x$1" would be one identifier.
        ExpansionCase{"DollarRightBeforeParameter", "select $:a", "select $ $1", {"a"}},
        ExpansionCase{"NameRightBeforeParameter", "select x:a", "select x $1", {"a"}},
        // A "$$" that never closes quotes nothing: what follows is expanded.
        ExpansionCase{"UnclosedDollarQuote", "select $$ :b", "select $$ $1", {"b"}},
        ExpansionCase{"ClosedEmptyDollarQuote", "select $$ :a $$, :b", "select $$ :a $$, $1", {"b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rules, confirmed by what a real server answers.
class ParameterBinding : public zepra::test::DatabaseTest {};

// A total of 21 is 7 + 7 + 7, so :N binds the same value as :n. The quoted literal, the quoted
// column name, both comments and the date cast pass through untouched. A value set for a name
// absent from the text causes no error.
TEST_F(ParameterBinding, EveryOccurrenceTakesTheOneValue)
{
    Query q;
    q.setSql(QStringLiteral("select :n + :N + :n as total, ':n' as lit, 1 as \":n\" -- :n\n"
                            ", /* :n */ '2024-03-16'::date as d"));
    q.setInteger(QStringLiteral("n"), 7);
    q.setText(QStringLiteral("unused"), QStringLiteral("set but absent from the text"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("TOTAL")).asInteger(), 21);
    EXPECT_EQ(q.field(QStringLiteral("lit")).asString(), QStringLiteral(":n"));
    EXPECT_EQ(q.field(QStringLiteral(":n")).asInteger(), 1);
    EXPECT_EQ(q.field(QStringLiteral("d")).asDate(), QDate(2024, 3, 16));
}

// With no placeholders, the statement opens and returns its single row.
TEST_F(ParameterBinding, StatementWithoutParameters)
{
    Query q;
    q.setSql(QStringLiteral("select 1 as one"));
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("one")).asInteger(), 1);
}

// Opening with a placeholder that was never given a value throws a DbError naming that
// placeholder. The query is left inactive afterwards.
TEST_F(ParameterBinding, ParameterNeverSetIsNamedInTheError)
{
    Query q;
    q.setSql(QStringLiteral("select :empresa as e"));
    try {
        q.open();
        FAIL() << "expected an error";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("empresa"))) << e.message().toStdString();
    }
    EXPECT_FALSE(q.isActive());
}

} // namespace
