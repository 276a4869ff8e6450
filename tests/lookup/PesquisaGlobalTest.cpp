/*
 * Exercises the older lookup dialog. The caller puts the statement, with its :WordSearch
 * parameter, into Query and sets WordSearch and ResultField before a plain Open. The fixture finds
 * each widget by object name as the dialog is built, and SetUp asserts that all were found. open()
 * wraps one showing with a DialogDriver step. The tests cover how each search mode fills the
 * parameter, what OK and cancel return and keep, and how a title click rewrites the statement text
 * to sort, including the message shown when that rewrite fails.
 */
#include "LookupTestSupport.h"
#include "lookup/U_PesquisaGlobal.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace zepra;
using namespace zepra::lookup;
using test::DialogDriver;

namespace {

// The typed value reaches this statement only through :WordSearch, compared with upper(nome).
const QString kComPesquisa = QStringLiteral(
    "select codigo, nome from produto where upper(nome) like :WordSearch order by codigo");

class PesquisaGlobalTest : public test::LookupFixture {
protected:
    void SetUp() override
    {
        test::LookupFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(grid && panel && value && pesquisa && ok && conteudo && iniciado &&
                    finalizado && pesquisar);
    }

    // Opens the dialog with Query holding sql; step acts while it shows.
    QVariant open(const QString& sql, bool wordSearch, int resultField,
                  const std::function<void()>& step)
    {
        // All three are set before Open reads them; ResultField counts columns from 1.
        dialog.Query.setSql(sql);
        dialog.WordSearch = wordSearch;
        dialog.ResultField = resultField;
        DialogDriver driver(dialog, step);
        const QVariant picked = dialog.Open();
        EXPECT_TRUE(driver.ran());
        return picked;
    }

    TF_PesquisaGlobal dialog;
    // These default member initialisers run after dialog, declared above, is built.
    QTableView* grid = test::find<QTableView>(dialog, "DBGrid1");
    QFrame* panel = test::find<QFrame>(dialog, "Panel1");
    QLineEdit* value = test::find<QLineEdit>(dialog, "Word_Search");
    QPushButton* pesquisa = test::find<QPushButton>(dialog, "B_Pesquisa");
    QToolButton* ok = test::find<QToolButton>(dialog, "B_OK");
    QRadioButton* conteudo = test::find<QRadioButton>(dialog, "RadioConteudo");
    QRadioButton* iniciado = test::find<QRadioButton>(dialog, "RadioIniciadoPor");
    QRadioButton* finalizado = test::find<QRadioButton>(dialog, "RadioFinalizadoPor");
    QAction* pesquisar = test::find<QAction>(dialog, "Pesquisar1");
};

TEST_F(PesquisaGlobalTest, TheSearchSetsTheParameterForEachMode)
{
    struct Case {
        const char* name;
        QRadioButton* mode;
        QString typed;
        QList<int> codes;
    };
    // " parafuso " in small letters with its blanks still finds codes 1 and 7 against upper(nome),
    // and an empty box finds every row.
    const Case cases[] = {
        {"content, small letters typed", conteudo, QStringLiteral(" parafuso "), {1, 7}},
        {"start", iniciado, QStringLiteral("po"), {2}},
        {"end", finalizado, QStringLiteral("lisa"), {3}},
        {"a quote is a character of the value", conteudo, QStringLiteral("o'brien"), {4}},
        {"the empty box matches every row", conteudo, QString(), {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> listed;
        // Each case opens afresh, so every case starts from the full listing.
        open(kComPesquisa, true, 1, [&] {
            EXPECT_TRUE(value->text().isEmpty()); // emptied at every show
            EXPECT_EQ(test::listedCodes(*grid), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
            c.mode->click();
            value->setText(c.typed);
            pesquisa->click();
            listed = test::listedCodes(*grid);
            dialog.reject();
        });
        EXPECT_EQ(listed, c.codes);
    }
}

TEST_F(PesquisaGlobalTest, OkReturnsTheResultFieldAndKeepsTheRow)
{
    // ResultField 2 makes OK return nome instead of codigo.
    const QVariant picked = open(kComPesquisa, true, 2, [&] {
        EXPECT_FALSE(panel->isHidden());
        EXPECT_TRUE(pesquisar->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), value);
        value->setText(QStringLiteral("o"));
        QTest::keyClick(value, Qt::Key_Return); // search, then the grid
        EXPECT_EQ(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Down);
        ok->click();
    });
    EXPECT_EQ(picked.toString(), QStringLiteral("Porca")); // 2nd of Parafuso, Porca, ...
    // GetResults counts from 1 over the picked row's columns; 3 is past the two columns and gives
    // an invalid value.
    EXPECT_EQ(dialog.GetResults(1).toInt(), 2);
    EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("Porca"));
    EXPECT_FALSE(dialog.GetResults(3).isValid());
    // Query itself stays on the picked row after the dialog closes.
    EXPECT_EQ(dialog.Query.field(QStringLiteral("nome")).asString(), QStringLiteral("Porca"));

    // Cancel: null, and the kept values stay; without word search no panel.
    const QVariant cancelled = open(QStringLiteral("select codigo from produto"), false, 1, [&] {
        EXPECT_TRUE(panel->isHidden());
        EXPECT_FALSE(pesquisar->isEnabled());
        EXPECT_EQ(grid->model()->rowCount(), 8);
        // Escape on the grid cancels; the values GetResults kept from the earlier pick are not
        // cleared.
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    EXPECT_TRUE(cancelled.isNull());
    EXPECT_EQ(dialog.GetResults(2).toString(), QStringLiteral("Porca"));
}

TEST_F(PesquisaGlobalTest, OrdenaPorColunaSortsAscendingThenDescending)
{
    // A quoted name with a double quote in it, and the search still in force.
    const QString sql = QStringLiteral(
        "select codigo, nome as \"no\"\"me\" from produto where upper(nome) like :WordSearch");
    QList<QList<int>> listings;
    QStringList texts;
    open(sql, true, 1, [&] {
        value->setText(QStringLiteral("ar"));
        pesquisa->click();
        // Three clicks on the same title sort ascending, then descending, then ascending again.
        for (int click = 0; click < 3; ++click) {
            test::clickTitle(*grid, 1);
            listings << test::listedCodes(*grid);
            texts << dialog.Query.sql().join(QLatin1Char('\n'));
        }
        dialog.reject();
    });
    // Arruela Lisa, PARAFUSO SEXTAVADO, Parafuso, açúcar
    EXPECT_EQ(listings, (QList<QList<int>>{{3, 7, 1, 6}, {6, 1, 7, 3}, {3, 7, 1, 6}}));
    // The order clause goes after the caller's condition, with the name's double quote doubled and
    // a comment naming the direction; the two blanks before where are part of the expected
    // rewritten text.
    EXPECT_EQ(
        texts.at(0),
        QStringLiteral("select codigo, nome as \"no\"\"me\" from produto  where upper(nome) like "
                       ":WordSearch order by \"no\"\"me\" ASC /* ORDER ASC */"));
    EXPECT_TRUE(
        texts.at(1).endsWith(QStringLiteral(" order by \"no\"\"me\" DESC /* ORDER DESC */")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PesquisaGlobalTest, AFailingSortPutsTheTextBackAndSaysErroNoFiltro)
{
    // The first "where" of the text is inside a literal: the rewrite breaks it.
    const QString sql =
        QStringLiteral("select codigo, nome, 'somewhere' as onde from produto order by codigo");
    // Catches the message box, so the test need not answer it.
    test::MessageCatcher messages;
    QList<int> after;
    open(sql, false, 1, [&] {
        test::clickTitle(*grid, 1);
        after = test::listedCodes(*grid);
        dialog.reject();
    });
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.at(0).text, QStringLiteral("Erro no filtro!"));
    EXPECT_EQ(messages.messages.at(0).icon, QMessageBox::Critical);
    // After the failure Query holds the caller's text again as its single line, and the rows stay
    // in code order.
    EXPECT_EQ(dialog.Query.sql(), QStringList{sql});
    EXPECT_EQ(after, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString(); // silent end
}

} // namespace
