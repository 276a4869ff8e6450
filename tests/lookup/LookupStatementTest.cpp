/*
 * Checks how a lookup wraps the caller's SQL into a list of lines, ending with one marker line for
 * the condition and one for the ordering. Later searches and column clicks rewrite that list: each
 * replacement goes after its own marker and takes the place of whatever an earlier call left
 * there. A list without the markers is refused. A separate function works on a single query text
 * and toggles its ordering direction by reading a comment it wrote itself.
 */
#include "lookup/LookupStatement.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zepra::lookup;

namespace {

// A two-line text, which shows that the caller's SQL stays one list entry with its line break
// inside it.
const QString kCaller = QStringLiteral("select codigo, nome\nfrom produto");

TEST(WrappedQuery, WrapsTheCallersTextBetweenTheMarkers)
{
    // Without an ordering column the list ends at the ORDER BY marker; a column adds one quoted
    // ORDER BY line after that marker.
    EXPECT_EQ(wrappedQuery(kCaller),
              (QStringList{QStringLiteral("SELECT * FROM ("), kCaller, QStringLiteral(") T"),
                           kWhereMarker, kOrderByMarker}));
    EXPECT_EQ(wrappedQuery(kCaller, QStringLiteral("   ")).size(), 5); // blank: no ordering
    // The column name is trimmed before quoting, and its inner double quote is doubled.
    EXPECT_EQ(wrappedQuery(kCaller, QStringLiteral(" no\"me ")).last(),
              QStringLiteral("ORDER BY \"no\"\"me\""));
    // The report form differs only in its T.* select list and the spaces around it.
    EXPECT_EQ(wrappedReportQuery(kCaller),
              (QStringList{QStringLiteral("SELECT T.*  FROM ("), kCaller, QStringLiteral(") T "),
                           kWhereMarker, kOrderByMarker}));
}

TEST(ReplaceCondition, ReplacesTheOldConditionAndKeepsTheOrdering)
{
    // The ordering line is already in place, so the condition has to go between the two markers
    // without disturbing it.
    QStringList lines = wrappedQuery(kCaller, QStringLiteral("codigo"));
    replaceCondition(lines, QStringLiteral("WHERE a"));
    // The second call replaces the first condition rather than adding a line, so only WHERE b
    // remains.
    replaceCondition(lines, QStringLiteral("WHERE b"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("SELECT * FROM ("), kCaller, QStringLiteral(") T"),
                                  kWhereMarker, QStringLiteral("WHERE b"), kOrderByMarker,
                                  QStringLiteral("ORDER BY \"codigo\"")}));

    replaceOrdering(lines, QStringLiteral("nome"));
    replaceOrdering(lines, QStringLiteral("preco"));
    EXPECT_EQ(lines.mid(3), (QStringList{kWhereMarker, QStringLiteral("WHERE b"), kOrderByMarker,
                                         QStringLiteral("ORDER BY \"preco\"")}));

    // A list without the markers has nowhere to take the line, so both calls throw logic_error.
    QStringList foreign{QStringLiteral("select 1")};
    EXPECT_THROW(replaceCondition(foreign, QStringLiteral("WHERE a")), std::logic_error);
    EXPECT_THROW(replaceOrdering(foreign, QStringLiteral("a")), std::logic_error);
}

struct SortCase {
    const char* name;
    QString text; // the query's lines, each followed by a line break
    QString column;
    QString expected;
};

TEST(ReorderedStatement, AlternatesTheDirectionAndKeepsTheCondition)
{
    // Each ordering the function writes ends with a comment naming its direction. The function
    // reads that comment to flip ASC to DESC and back for the same column, while a different
    // column starts at ASC. A WHERE line is kept with its parameter and its keyword in lower case.
    // A caller's own ORDER BY on the clicked column, having no direction comment, is dropped and
    // nothing replaces it. The final line break vanishes, and text before a removed ordering keeps
    // an extra blank.
    const SortCase cases[] = {
        {"no condition, no ordering", QStringLiteral("select * from t\n"), QStringLiteral("nome"),
         QStringLiteral("select * from t\n order by \"nome\" ASC /* ORDER ASC */")},
        {"condition kept, parameter included",
         QStringLiteral("select * from t\nWHERE upper(nome) like :WordSearch\n"),
         QStringLiteral("nome"),
         QStringLiteral(
             "select * from t\n where upper(nome) like :WordSearch order by \"nome\" ASC "
             "/* ORDER ASC */")},
        {"ascending becomes descending",
         QStringLiteral("select * from t order by \"nome\" ASC /* ORDER ASC */\n"),
         QStringLiteral("nome"),
         QStringLiteral("select * from t  order by \"nome\" DESC /* ORDER DESC */")},
        {"descending becomes ascending",
         QStringLiteral("select * from t where a = 1 order by \"nome\" DESC /* ORDER DESC */\n"),
         QStringLiteral("nome"),
         QStringLiteral("select * from t  where a = 1 order by \"nome\" ASC /* ORDER ASC */")},
        {"another column starts ascending",
         QStringLiteral("select * from t order by \"nome\" ASC /* ORDER ASC */\n"),
         QStringLiteral("codigo"),
         QStringLiteral("select * from t  order by \"codigo\" ASC /* ORDER ASC */")},
        {"the caller's own ordering by that column is dropped",
         QStringLiteral("select * from t order by \"nome\"\n"), QStringLiteral("nome"),
         QStringLiteral("select * from t ")},
        {"a double quote in the name is doubled", QStringLiteral("select * from t\n"),
         QStringLiteral("no\"me"),
         QStringLiteral("select * from t\n order by \"no\"\"me\" ASC /* ORDER ASC */")},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reorderedStatement(c.text, c.column), c.expected);
    }
}

} // namespace
