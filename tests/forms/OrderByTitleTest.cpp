// Ordering a consultation grid by a click on a column title.
#include "FormsTestSupport.h"
#include "TestWindows.h"

#include "forms/base/OrderByClause.h"

#include "platform/db/Query.h"

#include <QHeaderView>

#include <memory>

using namespace zepra;

namespace {

// The exact lines withOrderBy writes: the WHERE marker first, then the ORDER BY marker, then the
// clause.
const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Everything after the last line containing the ORDER BY marker is replaced. That line itself
// becomes the bare marker. With no marker at all, both markers are appended. Quotes inside the
// field name are doubled, so a" desc, "b is quoted as one identifier.
TEST(OrderByClause, ReplacesTheTailFromTheLastMarker)
{
    const QString select = QStringLiteral("select * from t");
    struct Case {
        const char* name;
        QStringList before;
        QString field;
        QStringList after;
    };
    const Case cases[] = {
        {"no marker yet: the WHERE marker comes first",
         {select},
         QStringLiteral("CODIGO_EMPRESA"),
         {select, kWhere, kOrderBy, QStringLiteral("ORDER BY \"CODIGO_EMPRESA\"")}},
        {"an earlier order is replaced",
         {select, kWhere, kOrderBy, QStringLiteral("ORDER BY \"A\"")},
         QStringLiteral("B"),
         {select, kWhere, kOrderBy, QStringLiteral("ORDER BY \"B\"")}},
        {"the marker anywhere in a line, and only the last one counts",
         {select, QStringLiteral("x /* Clausula ORDER BY */ y"), QStringLiteral("where 1 = 1"),
          QStringLiteral("-- /* Clausula ORDER BY */"), QStringLiteral("ORDER BY 1")},
         QStringLiteral("c"),
         {select, QStringLiteral("x /* Clausula ORDER BY */ y"), QStringLiteral("where 1 = 1"), kOrderBy,
          QStringLiteral("ORDER BY \"c\"")}},
        {"double quotes in the name are doubled",
         {select},
         QStringLiteral("a\" desc, \"b"),
         {select, kWhere, kOrderBy, QStringLiteral("ORDER BY \"a\"\" desc, \"\"b\"")}},
    };
    for (const Case& c : cases) {
        // Names the failing case in the report.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(forms::withOrderBy(c.before, c.field), c.after);
    }
}

// Each test gets a consultation window, shown and active, so that clicks on its header arrive.
// Nothing is built when the database test is skipped.
class TitleClick : public test::DataBaseTest {
protected:
    void SetUp() override
    {
        test::DataBaseTest::SetUp();
        if (IsSkipped())
            return;
        window = forms::Form::create<test::ConsultWindow>();
        ASSERT_TRUE(test::showActive(*window));
    }

    void clickTitle(int column)
    {
        // The centre of the section in viewport coordinates, which is where the header takes mouse
        // clicks.
        QHeaderView* header = window->grid->horizontalHeader();
        const QPoint inside(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inside);
    }

    // The field's values in the grid's current row order, as text.
    QStringList column(const QString& field) const
    {
        QStringList values;
        for (int row = 0; row < window->grid->rows().rowCount(); ++row)
            values << window->grid->rows().value(row, field).toString();
        return values;
    }

    std::unique_ptr<test::ConsultWindow> window;
};

// The rows start in neither order. Sorting by codigo and then by nome must rewrite the one clause,
// not add a second marker or ORDER BY line, and must leave no override cursor behind.
TEST_F(TitleClick, TwoColumnsOneAfterTheOtherLeaveOneMarkerAndOneOrder)
{
    db::Query query;
    query.setSql(QStringList{
        QStringLiteral("select codigo, nome"),
        QStringLiteral("from (values (2, 'b'), (1, 'c'), (3, 'a')) as t(codigo, nome)")});
    query.open();
    window->grid->setQuery(&query);

    clickTitle(0);
    EXPECT_EQ(column(QStringLiteral("codigo")), (QStringList{"1", "2", "3"}));
    clickTitle(1);

    EXPECT_EQ(column(QStringLiteral("nome")), (QStringList{"a", "b", "c"}));
    const QStringList sql = query.sql();
    EXPECT_EQ(sql.filter(kWhere).size(), 1);
    EXPECT_EQ(sql.filter(kOrderBy).size(), 1);
    EXPECT_EQ(sql.filter(QStringLiteral("ORDER BY \"")).size(), 1);
    EXPECT_EQ(sql.last(), QStringLiteral("ORDER BY \"nome\""));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(TitleClick, AFieldNameHoldingQuotesNamesOneColumnAndCannotReshapeTheOrder)
{
    // Were the name pasted in as it is, the clause would read
    // ORDER BY "v" desc, "codigo" and list v from 3 down.
    db::Query query;
    // The alias makes the third column's field name v" desc, "codigo. Quoted whole, it sorts by w,
    // so the rows run a, b, c and v reads 2, 3, 1.
    query.setSql(QStringLiteral("select v, codigo, w as \"v\"\" desc, \"\"codigo\" "
                                "from (values (1, 1, 'c'), (2, 2, 'a'), (3, 3, 'b')) as t(v, codigo, w)"));
    query.open();
    window->grid->setQuery(&query);
    ASSERT_EQ(window->grid->column(2).fieldName(), QStringLiteral("v\" desc, \"codigo"));

    clickTitle(2);

    EXPECT_EQ(column(QStringLiteral("v")), (QStringList{"2", "3", "1"}));
    EXPECT_EQ(query.sql().last(), QStringLiteral("ORDER BY \"v\"\" desc, \"\"codigo\""));
}

TEST_F(TitleClick, ADatabaseErrorReachesTheHandlerWithTheCursorRestored)
{
    // Collects what reaches the error handler while it lives.
    test::ErrorRecorder errors;
    db::Query query;
    // An order clause of its own, without the marker: the appended one
    // makes the statement invalid.
    query.setSql(QStringList{QStringLiteral("select g from generate_series(1, 3) g"), QStringLiteral("order by g desc")});
    query.open();
    window->grid->setQuery(&query);

    // The appended marker lines and ORDER BY follow "order by g desc", so the reopened statement
    // fails in the database.
    clickTitle(0);

    ASSERT_EQ(errors.errors().size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(query.sql().last(), QStringLiteral("ORDER BY \"g\"")); // the lines stay
    // After the failure the query is left closed, though its lines keep the new clause.
    EXPECT_FALSE(query.isActive());
}

} // namespace
