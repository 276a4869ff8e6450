/*
 * Drives the word-search lookup dialog through its own widgets, as a user would, against the
 * product table whose eight codes the first test lists. Pesquisa5 looks each widget up by object
 * name once, and the fixture's SetUp asserts that all of them were found. searchCodes wraps one
 * Open with a step that searches, then either sees the dialog close on a single match or reads the
 * listed codes and cancels. Most tests then check the statement left in dialog.Query. That
 * statement has seven lines: the caller's query inside a subselect, the WHERE line at index 4 and
 * the ORDER BY line last.
 */
#include "LookupTestSupport.h"
#include "lookup/LookupStatement.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "platform/db/DbError.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace zepra;
using namespace zepra::lookup;
using test::DialogDriver;

namespace {

// The caller's query for most tests; its columns are codigo, then nome.
const QString kProdutos = QStringLiteral("select codigo, nome from produto");

// The dialog's components, as a screen's user meets them.
struct Pesquisa5 {
    // Looks every widget up by its object name; a name that is not found leaves that pointer null,
    // for complete() to catch.
    explicit Pesquisa5(TF_PesquisaGlobal5& dialog)
        : dialog(dialog)
        , grid(test::find<QTableView>(dialog, "DBGrid1"))
        , panel(test::find<QFrame>(dialog, "Panel1"))
        , columns(test::find<QComboBox>(dialog, "ComboBox1"))
        , operators(test::find<QComboBox>(dialog, "ComboBox2"))
        , value(test::find<QLineEdit>(dialog, "Word_Search"))
        , localiza(test::find<QToolButton>(dialog, "B_Localiza"))
        , ok(test::find<QToolButton>(dialog, "B_OK"))
        , maiusculas(test::find<QRadioButton>(dialog, "RadioMaiuscula"))
        , minusculas(test::find<QRadioButton>(dialog, "RadioMinuscula"))
        , identico(test::find<QRadioButton>(dialog, "RadioIdentico"))
        , pesquisar(test::find<QAction>(dialog, "Pesquisar1"))
    {
    }
    bool complete() const
    {
        // True only when each of the eleven lookups succeeded; SetUp asserts it, so no test
        // dereferences a null widget.
        return grid && panel && columns && operators && value && localiza && ok && maiusculas &&
               minusculas && identico && pesquisar;
    }
    // Sets the panel as the user would and presses "&Localizar".
    void search(QRadioButton* mode, const QString& operador, const QString& typed) const
    {
        mode->click();
        // findText gives -1 for an operator the combo lacks, which leaves no operator selected
        // instead of failing here.
        operators->setCurrentIndex(operators->findText(operador));
        value->setText(typed);
        // The button is disabled while the value box is empty, as the first test checks, so an
        // empty value reaches the search only through the F3 action.
        if (localiza->isEnabled())
            localiza->click();
        else
            pesquisar->trigger(); // F3: the empty box disables the button, not the search
    }

    // Held by reference: the fixture declares ui after dialog, so the dialog is built before these
    // lookups run and outlives them.
    TF_PesquisaGlobal5& dialog;
    QTableView* grid;
    QFrame* panel;
    QComboBox* columns;
    QComboBox* operators;
    QLineEdit* value;
    QToolButton* localiza;
    QToolButton* ok;
    QRadioButton* maiusculas;
    QRadioButton* minusculas;
    QRadioButton* identico;
    QAction* pesquisar;
};

// Each test gets a fresh dialog, whose widgets ui looks up once.
class PesquisaGlobal5Test : public test::LookupFixture {
protected:
    void SetUp() override
    {
        test::LookupFixture::SetUp();
        // When the base fixture skipped the test, the body will not run, so the widget check is
        // left out.
        if (IsSkipped())
            return;
        ASSERT_TRUE(ui.complete());
    }

    // The codes one search finds: the one it picks at once, or those it lists.
    QList<int> searchCodes(QRadioButton* mode, const QString& operador, const QString& typed)
    {
        QList<int> listed;
        DialogDriver driver(dialog, [&] {
            ui.search(mode, operador, typed);
            // A search that finds exactly one row closes the dialog and Open returns that row.
            // Otherwise, zero rows included, the dialog stays up, so the listed codes are read and
            // the dialog is cancelled, which makes Open return null.
            if (dialog.isVisible()) {
                listed = test::listedCodes(*ui.grid);
                dialog.reject();
            }
        });
        const QVariant picked =
            dialog.Open(kProdutos, 1, 2, 1, pgWordSearch, QStringLiteral("codigo"));
        EXPECT_TRUE(driver.ran());
        // Example: "porca" finds only code 2, so picked holds 2 and the result is {2}; "ar" lists
        // 1, 3, 6 and 7, picked is null and the listed codes are returned.
        return picked.isNull() ? listed : QList<int>{picked.toInt()};
    }

    // Index 4 of the seven-line statement is the WHERE line, right after the WHERE marker.
    QString conditionLine() const { return dialog.Query.sql().value(4); }

    TF_PesquisaGlobal5 dialog;
    Pesquisa5 ui{dialog};
};

TEST_F(PesquisaGlobal5Test, WordSearchFindingOneRowClosesTheDialogAndReturnsIt)
{
    // Before any typing: focus is in the value box, nome is the search column, Contendo is the
    // operator, all eight codes are listed, and the search button stays disabled until a character
    // is typed.
    DialogDriver driver(dialog, [&] {
        EXPECT_EQ(QApplication::focusWidget(), ui.value);
        EXPECT_EQ(ui.columns->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(ui.operators->currentText(), QStringLiteral("Contendo"));
        EXPECT_EQ(test::listedCodes(*ui.grid), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_FALSE(ui.localiza->isEnabled());
        QTest::keyClicks(ui.value, QStringLiteral("porca"));
        EXPECT_TRUE(ui.localiza->isEnabled());
        ui.localiza->click();
    });
    // The first argument picks the returned column, counted from 1 (here codigo); the last
    // argument names the column of the ORDER BY line.
    const QVariant picked = dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, QStringLiteral("codigo"));

    EXPECT_TRUE(driver.ran());
    // Only code 2 holds "porca", so the dialog closed on it without OK, and the code comes back as
    // a qlonglong.
    EXPECT_EQ(picked, QVariant(qlonglong(2)));
    EXPECT_FALSE(dialog.isVisible());
    // The dialog's query is closed once Open returns, yet its statement text stays for the check
    // below.
    EXPECT_FALSE(dialog.Query.isActive());
    // In a fresh dialog the column is wrapped in Upper and the value is upper-cased, so "porca"
    // becomes '%PORCA%'.
    EXPECT_EQ(dialog.Query.sql(),
              (QStringList{QStringLiteral("SELECT * FROM ("), kProdutos, QStringLiteral(") T"),
                           kWhereMarker,
                           QStringLiteral("WHERE Upper(\"nome\"::text) LIKE '%PORCA%' ESCAPE '' "),
                           kOrderByMarker, QStringLiteral("ORDER BY \"codigo\"")}));
}

TEST_F(PesquisaGlobal5Test, ValuesHoldingQuotesSearchForThemselves)
{
    struct Case {
        QString operador;
        QString typed;
        int code;
        QString condition;
    };
    const Case cases[] = {
        {QStringLiteral("Contendo"), QStringLiteral("O'Brien"), 4,
         QStringLiteral("WHERE \"nome\"::text LIKE '%O''Brien%' ESCAPE '' ")},
        {QStringLiteral("="), QStringLiteral("O'Brien Ferragens"), 4,
         QStringLiteral("WHERE \"nome\" = 'O''Brien Ferragens' ")},
        {QStringLiteral("Contendo"), QStringLiteral("'; drop table x; --"), 5,
         QStringLiteral("WHERE \"nome\"::text LIKE '%''; drop table x; --%' ESCAPE '' ")},
        {QStringLiteral("Iniciado"), QStringLiteral("C:\\temp\\"), 8,
         QStringLiteral("WHERE \"nome\"::text LIKE 'C:\\temp\\%' ESCAPE '' ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(searchCodes(ui.identico, c.operador, c.typed), QList<int>{c.code});
        EXPECT_EQ(conditionLine(), c.condition);
        EXPECT_EQ(dialog.Query.sql().size(), 7); // the statement keeps its shape
    }
    // A value shaped like a statement stays inside its literal: table x must still exist
    // afterwards, and no error may have reached the fixture's error list.
    EXPECT_EQ(scalar(QStringLiteral("select to_regclass('x') is not null")), QStringLiteral("t"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PesquisaGlobal5Test, CaseChoicesConvertTheValueAndTheColumn)
{
    struct Case {
        const char* name;
        QRadioButton* mode;
        QString operador;
        QString typed;
        QList<int> codes;
    };
    // Maiusculas and minusculas bring value and column to one case, so parafuso and PARAFUSO each
    // find codes 1 and 7, while identico with Iniciado and Parafuso finds only 1. Small accented
    // letters typed are not raised, but AÇÚ meets the column's Upper on code 6. The empty value
    // goes through F3 and finds nothing, so the list is empty.
    const Case cases[] = {
        {"capitals find mixed case",
         ui.maiusculas,
         QStringLiteral("Contendo"),
         QStringLiteral("parafuso"),
         {1, 7}},
        {"small letters find mixed case",
         ui.minusculas,
         QStringLiteral("Contendo"),
         QStringLiteral("PARAFUSO"),
         {1, 7}},
        {"identical keeps the case",
         ui.identico,
         QStringLiteral("Iniciado"),
         QStringLiteral("Parafuso"),
         {1}},
        {"accented letters typed small stay small",
         ui.maiusculas,
         QStringLiteral("Contendo"),
         QStringLiteral("açú"),
         {}},
        {"accented capitals meet the column's Upper",
         ui.maiusculas,
         QStringLiteral("Contendo"),
         QStringLiteral("AÇÚ"),
         {6}},
        {"ending", ui.minusculas, QStringLiteral("Finalizado"), QStringLiteral("CA"), {2}},
        {"empty value with = matches no row", ui.maiusculas, QStringLiteral("="), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchCodes(c.mode, c.operador, c.typed), c.codes);
    }
}

TEST_F(PesquisaGlobal5Test, ColumnNameHoldingADoubleQuoteIsQuotedInWhereAndOrderBy)
{
    // The second column is named no"me, whose double quote must be doubled wherever it is quoted
    // as an identifier.
    const QString sql = QStringLiteral("select codigo, nome as \"no\"\"me\" from produto");
    QList<int> byName;
    QList<int> byCode;
    DialogDriver driver(dialog, [&] {
        // The first listing follows the column given as Open's last argument, the name column.
        byName = test::listedCodes(*ui.grid);
        // Clicking the codigo title sorts by code and rewrites only the ORDER BY line; clicking
        // the name title then brings back the first order.
        test::clickTitle(*ui.grid, 0);
        byCode = test::listedCodes(*ui.grid);
        EXPECT_EQ(dialog.Query.sql().last(), QStringLiteral("ORDER BY \"codigo\""));
        test::clickTitle(*ui.grid, 1);
        EXPECT_EQ(test::listedCodes(*ui.grid), byName);
        // The column list shows the name unquoted, as the result set names it.
        EXPECT_EQ(ui.columns->currentText(), QStringLiteral("no\"me"));
        ui.search(ui.maiusculas, QStringLiteral("Contendo"), QStringLiteral("porca"));
    });
    const QVariant picked = dialog.Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral("no\"me"));

    EXPECT_EQ(byName, (QList<int>{5, 3, 8, 4, 7, 1, 2, 6})); // byte order of the names
    EXPECT_EQ(byCode, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // "porca" in capitals matches code 2 alone, so the dialog closed on it.
    EXPECT_EQ(picked.toInt(), 2);
    EXPECT_EQ(conditionLine(),
              QStringLiteral("WHERE Upper(\"no\"\"me\"::text) LIKE '%PORCA%' ESCAPE '' "));
    EXPECT_EQ(dialog.Query.sql().last(), QStringLiteral("ORDER BY \"no\"\"me\""));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PesquisaGlobal5Test, EveryTitleClickSortsAscendingAndKeepsTheCondition)
{
    QList<QList<int>> listings;
    DialogDriver driver(dialog, [&] {
        ui.search(ui.maiusculas, QStringLiteral("Contendo"), QStringLiteral("ar"));
        listings << test::listedCodes(*ui.grid);
        // Both clicks on the same title give the same listing: each click sorts ascending, with no
        // toggle to descending, and the search condition stays in force.
        test::clickTitle(*ui.grid, 1);
        listings << test::listedCodes(*ui.grid);
        test::clickTitle(*ui.grid, 1);
        listings << test::listedCodes(*ui.grid);
        dialog.reject();
    });
    EXPECT_TRUE(dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, QStringLiteral("codigo")).isNull());

    // PARAFUSO, ARRUELA, PARAFUSO SEXTAVADO, AÇÚCAR
    EXPECT_EQ(listings, (QList<QList<int>>{{1, 3, 6, 7}, {3, 7, 1, 6}, {3, 7, 1, 6}}));
    // From the WHERE marker on, the statement keeps the search condition and orders by nome.
    EXPECT_EQ(dialog.Query.sql().mid(3),
              (QStringList{kWhereMarker,
                           QStringLiteral("WHERE Upper(\"nome\"::text) LIKE '%AR%' ESCAPE '' "),
                           kOrderByMarker, QStringLiteral("ORDER BY \"nome\"")}));
}

TEST_F(PesquisaGlobal5Test, OkOnAnEmptyResultReturnsNull)
{
    DialogDriver driver(dialog, [&] {
        ui.search(ui.maiusculas, QStringLiteral("Contendo"), QStringLiteral("nada disso"));
        // No row matches, yet the dialog stays open; OK then closes it with no row to return.
        EXPECT_EQ(ui.grid->model()->rowCount(), 0);
        ui.ok->click();
    });
    const QVariant picked = dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, QString());
    EXPECT_TRUE(driver.ran());
    // OK on an empty grid makes Open return an invalid QVariant, not a typed null.
    EXPECT_FALSE(picked.isValid());
}

TEST_F(PesquisaGlobal5Test, ListOnlyStyleHidesTheSearchAndPicksWithEnter)
{
    DialogDriver driver(dialog, [&] {
        EXPECT_TRUE(ui.panel->isHidden());
        EXPECT_TRUE(ui.localiza->isHidden());
        EXPECT_FALSE(ui.pesquisar->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), ui.grid);
        QTest::keyClick(ui.grid, Qt::Key_F3); // nothing to search with
        EXPECT_TRUE(dialog.isVisible());
        // With the grid in code order, row index 2 is code 3; the first argument 2 makes Enter
        // return its nome.
        ui.grid->setCurrentIndex(ui.grid->model()->index(2, 1));
        QTest::keyClick(ui.grid, Qt::Key_Return);
    });
    const QVariant picked = dialog.Open(kProdutos, 2, 1, 1, pgSingle, QStringLiteral("codigo"));
    EXPECT_EQ(picked.toString(), QStringLiteral("Arruela Lisa"));
}

TEST_F(PesquisaGlobal5Test, KeysSearchPickAndCancel)
{
    auto open = [&] {
        return dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, QStringLiteral("codigo"));
    };
    {
        // Enter in the value box searches and moves to the grid; Enter there picks.
        DialogDriver driver(dialog, [&] {
            ui.value->setText(QStringLiteral("ar"));
            QTest::keyClick(ui.value, Qt::Key_Return);
            EXPECT_EQ(test::listedCodes(*ui.grid), (QList<int>{1, 3, 6, 7}));
            EXPECT_EQ(QApplication::focusWidget(), ui.grid);
            // Down from the first row (code 1) moves to code 3, the second one listed, which
            // Return then picks.
            QTest::keyClick(ui.grid, Qt::Key_Down);
            QTest::keyClick(ui.grid, Qt::Key_Return);
        });
        EXPECT_EQ(open().toInt(), 3);
    }
    {
        DialogDriver driver(dialog, [&] {
            ui.value->setText(QStringLiteral("porca"));
            // F3 in the value box also searches; "porca" finds one row, so the dialog closes on
            // code 2 with no further key.
            QTest::keyClick(ui.value, Qt::Key_F3);
        });
        EXPECT_EQ(open().toInt(), 2);
    }
    {
        // Escape in the value box cancels; driver.ran() confirms that the null came after the step
        // ran.
        DialogDriver driver(dialog, [&] { QTest::keyClick(ui.value, Qt::Key_Escape); });
        EXPECT_TRUE(open().isNull());
        EXPECT_TRUE(driver.ran());
    }
}

TEST_F(PesquisaGlobal5Test, RowidColumnIsHiddenAndLeftOutOfTheColumnList)
{
    // The first column is named ROWID; the test expects it hidden and left out of the column list,
    // which then holds only codigo and nome.
    const QString sql = QStringLiteral("select ctid::text as \"ROWID\", codigo, nome from produto");
    DialogDriver driver(dialog, [&] {
        EXPECT_TRUE(ui.grid->isColumnHidden(0));
        EXPECT_EQ(ui.columns->count(), 2);
        EXPECT_EQ(ui.columns->currentText(), QStringLiteral("nome")); // 3rd of all columns
        ui.search(ui.maiusculas, QStringLiteral("Contendo"), QStringLiteral("ar"));
        EXPECT_TRUE(ui.grid->isColumnHidden(0)); // after every open
        ui.ok->click();
    });
    // The first argument counts the hidden ROWID too, so 2 returns codigo, and OK on the first row
    // found gives 1.
    const QVariant picked = dialog.Open(sql, 2, 3, 3, pgWordSearch, QStringLiteral("codigo"));
    EXPECT_EQ(picked.toInt(), 1);
}

TEST_F(PesquisaGlobal5Test, FailuresOfTheCallersQueryAndOfASearch)
{
    {
        // The step would reject if it ran, but the caller's query fails inside Open before the
        // dialog shows, so it must not run.
        DialogDriver never(dialog, [&] { dialog.reject(); });
        EXPECT_THROW(
            dialog.Open(QStringLiteral("select * from nao_existe"), 1, 1, 1, pgWordSearch, {}),
            db::DbError);
        EXPECT_FALSE(never.ran());
        EXPECT_FALSE(dialog.Query.isActive());
    }

    // A value the column cannot take reaches the error handler; the dialog stays.
    DialogDriver driver(dialog, [&] {
        ui.columns->setCurrentIndex(0); // codigo
        // Comparing the integer codigo with "abc" fails on the server. The error goes to the
        // fixture's error list, the grid is left empty, and the dialog stays up for another try.
        ui.search(ui.identico, QStringLiteral("<"), QStringLiteral("abc"));
        EXPECT_EQ(errors.size(), 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(ui.grid->model()->rowCount(), 0);
        ui.columns->setCurrentIndex(1);
        // Back on nome, a search that finds only Porca closes the dialog, and Open returns 2.
        ui.search(ui.identico, QStringLiteral("Iniciado"), QStringLiteral("Porca"));
    });
    EXPECT_EQ(dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, {}).toInt(), 2);
}

TEST_F(PesquisaGlobal5Test, TheNextOpenKeepsTheCaseChoiceAndTheValue)
{
    {
        DialogDriver driver(dialog, [&] {
            // The first showing only chooses minusculas, types "para" and cancels.
            ui.minusculas->click();
            QTest::keyClicks(ui.value, QStringLiteral("para"));
            dialog.reject();
        });
        dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, {});
    }
    DialogDriver driver(dialog, [&] {
        EXPECT_TRUE(ui.minusculas->isChecked());
        EXPECT_EQ(ui.value->text(), QStringLiteral("para"));
        // On the next open the kept value is selected whole, so typing replaces it; the box is not
        // empty, so the search button starts enabled.
        EXPECT_EQ(ui.value->selectedText(), QStringLiteral("para"));
        EXPECT_TRUE(ui.localiza->isEnabled());
        dialog.reject();
    });
    dialog.Open(kProdutos, 1, 2, 3, pgWordSearch, {});
    EXPECT_TRUE(driver.ran());
}

} // namespace
