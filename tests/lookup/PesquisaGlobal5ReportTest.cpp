/*
 * Drives TF_PesquisaGlobal5Report through Open, with the caller's settings written into
 * parametrosPesquisa beforehand. The tests cover ticking rows for multi-selection, the texts Open
 * returns, and the active and inactive filter with its row colours. They also check that the
 * parameters go back to their defaults afterwards. The fixture looks up every widget by name at
 * construction and asserts them all in SetUp. Each test sets params and then calls open, which
 * runs the dialog modally while a DialogDriver performs the test's step inside the dialog's event
 * loop; Open returns nothing on cancel or when the dialog cannot open.
 */
#include "LookupTestSupport.h"
#include "ModelTesterLog.h"
#include "lookup/U_PesquisaGlobal5Report.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QToolButton>

using namespace zepra;
using namespace zepra::lookup;
using test::DialogDriver;

namespace {

// Puts SEL first and includes an ativo column, so the tick sits in grid column 0 and the active
// filter applies; rows come in code order.
const QString kMarcaveis =
    QStringLiteral("select sel, codigo, nome, ativo from produto order by codigo");

class PesquisaGlobal5ReportTest : public test::LookupFixture {
protected:
    void SetUp() override
    {
        test::LookupFixture::SetUp();
        // When the base fixture has skipped for lack of a database, the widgets go unchecked.
        if (IsSkipped())
            return;
        // A renamed or removed widget fails here fatally, so no test body dereferences a null
        // pointer.
        ASSERT_TRUE(grid && columns && operators && value && localiza && ok && pnlAtivo && ativos &&
                    inativos && multiplas && todos && nenhum && inverter);
    }

    std::optional<QStringList> open(const std::function<void()>& step)
    {
        // The driver lives only for this call, so its step and watchdog cover a single Open.
        DialogDriver driver(dialog, step);
        return dialog.Open();
    }
    // With kMarcaveis, column 1 holds the codes because column 0 holds the tick.
    QList<int> listed() const { return test::listedCodes(*grid, 1); }
    QList<int> ticks() const
    {
        QList<int> values;
        for (const QVariant& v : test::columnValues(*grid, 0))
            values << v.toInt();
        return values;
    }
    void tick(int row) const
    {
        // Ticks through the model's check-state role without any mouse event, after which ticks()
        // reads 1 for that row.
        grid->model()->setData(grid->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    // A click on the row's check box, where the grid draws it.
    void clickBox(int row) const
    {
        // Builds the style option the view would use for this cell, with the check indicator
        // enabled, so that the style places the box where it is actually drawn.
        QStyleOptionViewItem option;
        option.initFrom(grid);
        option.rect = grid->visualRect(grid->model()->index(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            grid->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid);
        // Clicks the box's centre in viewport coordinates, the space visualRect uses.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, box.center());
    }

    TF_PesquisaGlobal5Report dialog;
    // A reference, so settings written before open reach the dialog and the checks after open see
    // what Open left in them.
    TParametrosPesquisa& params = dialog.parametrosPesquisa;
    // Looked up at fixture construction; any of these may be null until SetUp asserts them.
    QTableView* grid = test::find<QTableView>(dialog, "cxGrid1");
    QComboBox* columns = test::find<QComboBox>(dialog, "ComboBox1");
    QComboBox* operators = test::find<QComboBox>(dialog, "ComboBox2");
    QLineEdit* value = test::find<QLineEdit>(dialog, "Word_Search");
    QToolButton* localiza = test::find<QToolButton>(dialog, "B_Localiza");
    QToolButton* ok = test::find<QToolButton>(dialog, "B_OK");
    QFrame* pnlAtivo = test::find<QFrame>(dialog, "pnlAtivo");
    QCheckBox* ativos = test::find<QCheckBox>(dialog, "chkAtivos");
    QCheckBox* inativos = test::find<QCheckBox>(dialog, "chkInativos");
    QFrame* multiplas = test::find<QFrame>(dialog, "pnlMultiplasSelecao");
    QToolButton* todos = test::find<QToolButton>(dialog, "b_SelecionarTodos");
    QToolButton* nenhum = test::find<QToolButton>(dialog, "b_DesmarcarTodos");
    QToolButton* inverter = test::find<QToolButton>(dialog, "b_InverterSelecao");
};

// The values that each Open in these tests leaves in the parameters, whether it ends by a pick or
// by a cancel.
void expectDefaults(const TParametrosPesquisa& p)
{
    EXPECT_EQ(p.Sql, QString());
    EXPECT_EQ(p.ResultField, 1);
    EXPECT_EQ(p.DefaultField, 2);
    EXPECT_EQ(p.DefaultOperator, 3);
    EXPECT_EQ(p.nomeCampoAtivo, QString());
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
    EXPECT_FALSE(p.EscondeCheckAtivoInativo);
}

TEST_F(PesquisaGlobal5ReportTest, MultiSelectionReturnsTheTickedRowsInResultOrder)
{
    params.Sql = kMarcaveis;
    params.utilizaMultiplasSelecao = true;
    // Collects every complaint Qt's model tester makes about the grid's model throughout the run;
    // none may remain at the end.
    test::ModelTesterLog tester(grid->model());
    const auto picked = open([&] {
        EXPECT_FALSE(multiplas->isHidden());
        EXPECT_FALSE(pnlAtivo->isHidden()); // "ativo" is in the text
        EXPECT_TRUE(ativos->isChecked());
        EXPECT_FALSE(inativos->isChecked());
        EXPECT_TRUE(grid->isColumnHidden(3));
        EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QString());
        EXPECT_EQ(columns->count(), 2); // codigo, nome: no SEL, no ativo
        EXPECT_EQ(columns->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(operators->currentText(), QStringLiteral("Contendo"));
        // Codes 3 and 7 are absent because the filter starts with only Ativos ticked.
        EXPECT_EQ(listed(), (QList<int>{1, 2, 4, 5, 6, 8}));
        // The listing is 1, 2, 4, 5, 6, 8, so row 4 holds code 6, row 2 holds code 4 and row 0
        // holds code 1. Although they are ticked out of order, the picked codes still come back in
        // listing order.
        tick(4);     // 6
        clickBox(2); // 4
        tick(0);     // 1
        EXPECT_EQ(ticks(), (QList<int>{1, 0, 1, 0, 1, 0}));
        ok->click();
    });
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked,
              (QStringList{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6")}));
    // After Open the sel column of the table sums to 0, so no tick is left stored there.
    EXPECT_EQ(scalar(QStringLiteral("select sum(sel) from produto")), QStringLiteral("0"));
    expectDefaults(params);
    EXPECT_TRUE(tester.complaints.isEmpty())
        << tester.complaints.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, ASingleRowIsPickedAtOnceWithEveryColumn)
{
    // Multi-selection: the only row, every column, SEL first, as texts.
    params.Sql = QStringLiteral(
        "select sel, codigo, nome, preco, cadastro, ativo from produto where codigo = 1");
    params.utilizaMultiplasSelecao = true;
    // Because the query returns one row, the first search picks it and the step never runs;
    // reaching the step fails the test.
    const auto only = open([&] {
        ADD_FAILURE() << "the first search should have picked the row";
        dialog.reject();
    });
    ASSERT_TRUE(only.has_value());
    // Values come back as pt-BR texts, so 1.50 reads 1,5 and the date reads 31/01/2024.
    EXPECT_EQ(*only, (QStringList{QStringLiteral("0"), QStringLiteral("1"),
                                  QStringLiteral("Parafuso"), QStringLiteral("1,5"),
                                  QStringLiteral("31/01/2024"), QStringLiteral("1")}));

    // Single selection: every column of the current row; no active filter.
    params.Sql =
        QStringLiteral("select codigo, nome, preco, cadastro from produto order by codigo");
    const auto current = open([&] {
        EXPECT_TRUE(multiplas->isHidden());
        EXPECT_TRUE(pnlAtivo->isHidden());
        EXPECT_EQ(test::listedCodes(*grid, 0), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        // The current row decides the pick: row 3 is code 4, whichever column holds the cursor.
        grid->setCurrentIndex(grid->model()->index(3, 1));
        QTest::keyClick(grid, Qt::Key_Return);
    });
    ASSERT_TRUE(current.has_value());
    // 12.00 reads 12, and the null date becomes an empty string.
    EXPECT_EQ(*current, (QStringList{QStringLiteral("4"), QStringLiteral("O'Brien Ferragens"),
                                     QStringLiteral("12"), QString()}));
}

TEST_F(PesquisaGlobal5ReportTest, TickButtonsAndANewSearchThatDropsTheTicks)
{
    params.Sql = kMarcaveis;
    params.utilizaMultiplasSelecao = true;
    const auto picked = open([&] {
        const QList<int> all{1, 1, 1, 1, 1, 1};
        const QList<int> none{0, 0, 0, 0, 0, 0};
        grid->setCurrentIndex(grid->model()->index(2, 2));
        todos->click();
        EXPECT_EQ(ticks(), all);
        // Ticking all rows leaves the current row where it was.
        EXPECT_EQ(grid->currentIndex().row(), 2);
        inverter->click();
        EXPECT_EQ(ticks(), none);
        tick(1);
        inverter->click();
        // Inverting with only row 1 ticked leaves every row but row 1 ticked.
        EXPECT_EQ(ticks(), (QList<int>{1, 0, 1, 1, 1, 1}));
        nenhum->click();
        EXPECT_EQ(ticks(), none);

        todos->click();
        value->setText(QStringLiteral("r"));
        // A new search lists the rows again and drops every tick, even those set before it.
        localiza->click();
        EXPECT_EQ(listed(), (QList<int>{1, 2, 4, 5, 6})); // active rows holding an R
        EXPECT_EQ(ticks(), (QList<int>{0, 0, 0, 0, 0}));

        // A double click ticks its row and picks.
        const QPoint cell = grid->visualRect(grid->model()->index(2, 2)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell); // the first click of the two
        // The double click on row 2, code 4, ticks that row and picks, so only that code is
        // returned.
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell);
    });
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(*picked, QStringList{QStringLiteral("4")});
}

TEST_F(PesquisaGlobal5ReportTest, ActiveAndInactiveBoxesFilterAndColourTheRows)
{
    params.Sql = QStringLiteral("select codigo, nome, ativo from produto order by codigo");
    // Catches the message that refuses clearing both boxes.
    test::MessageCatcher messages;
    QList<QList<int>> listings;
    const auto picked = open([&] {
        listings << test::listedCodes(*grid);
        inativos->click(); // both
        listings << test::listedCodes(*grid);
        using Colors = TF_PesquisaGlobal5Report::CellColors;
        // Colours depend on row and selection: an inactive row reads red on white, and selecting
        // it turns that into white on dark blue.
        const Colors active = dialog.cxGrid1DBTableView1CustomDrawCell(0, false);
        const Colors inactive = dialog.cxGrid1DBTableView1CustomDrawCell(2, false);
        const Colors selected = dialog.cxGrid1DBTableView1CustomDrawCell(2, true);
        EXPECT_EQ(active.text, QColor(Qt::black));
        EXPECT_EQ(inactive.text, QColor(Qt::red));
        EXPECT_EQ(inactive.background, QColor(Qt::white));
        EXPECT_EQ(selected.text, QColor(Qt::white));
        EXPECT_EQ(selected.background, QColor(10, 36, 106));
        ativos->click(); // inactive only
        listings << test::listedCodes(*grid);
        inativos->click(); // neither: refused
        // Clearing the last box is refused with a message, and the listing stays as it was.
        listings << test::listedCodes(*grid);
        dialog.reject();
    });
    EXPECT_FALSE(picked.has_value());
    EXPECT_EQ(listings,
              (QList<QList<int>>{{1, 2, 4, 5, 6, 8}, {1, 2, 3, 4, 5, 6, 7, 8}, {3, 7}, {3, 7}}));
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.at(0).text,
              QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    EXPECT_EQ(messages.messages.at(0).icon, QMessageBox::Information);
    // The active filter is appended as the query's last line and, after the refusal, still selects
    // inactive rows.
    EXPECT_EQ(dialog.Query.sql().last(), QStringLiteral(" AND \"ativo\" = 0 "));
}

TEST_F(PesquisaGlobal5ReportTest, HiddenBoxesAndAnAtivoInsideAnotherWord)
{
    params.Sql = QStringLiteral("select codigo, nome, ativo from produto order by codigo");
    params.EscondeCheckAtivoInativo = true;
    open([&] {
        // Hiding affects only the two check boxes; the panel stays visible and the default
        // active-only filter still applies.
        EXPECT_FALSE(pnlAtivo->isHidden());
        EXPECT_TRUE(ativos->isHidden());
        EXPECT_TRUE(inativos->isHidden());
        EXPECT_EQ(test::listedCodes(*grid), (QList<int>{1, 2, 4, 5, 6, 8}));
        dialog.reject();
    });

    // "INATIVOS" switches the filter on with a column ATIVO the query lacks:
    // the search fails and is reported, the dialog stays.
    params.Sql = QStringLiteral("select codigo, nome as inativos_nome from produto");
    bool shown = false;
    open([&] {
        shown = true;
        EXPECT_FALSE(pnlAtivo->isHidden());
        // The failed search leaves the grid empty.
        EXPECT_EQ(grid->model()->rowCount(), 0);
        dialog.reject();
    });
    EXPECT_TRUE(shown);
    // The error reaches the fixture's exception handler exactly once and names the missing column.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.at(0).contains(QStringLiteral("ATIVO"))) << errors.at(0).toStdString();
}

TEST_F(PesquisaGlobal5ReportTest, CancelResetsTheParametersAndABareOpenFailsSilently)
{
    params.Sql = kMarcaveis;
    params.utilizaMultiplasSelecao = true;
    params.ResultField = 2;
    params.DefaultField = 1;
    params.nomeCampoAtivo = QStringLiteral("ATIVO");
    params.EscondeCheckAtivoInativo = true;
    // Escape in the value box cancels, and Open still resets every parameter set above.
    const auto cancelled = open([&] { QTest::keyClick(value, Qt::Key_Escape); });
    EXPECT_FALSE(cancelled.has_value());
    expectDefaults(params);

    test::MessageCatcher messages;
    bool shown = false;
    // With Sql empty after the reset, Open returns nothing and shows no dialog, no message box and
    // no error.
    const auto bare = open([&] {
        shown = true;
        dialog.reject();
    });
    EXPECT_FALSE(bare.has_value());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    expectDefaults(params);
}

} // namespace
