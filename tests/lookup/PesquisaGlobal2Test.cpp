#include "LookupTestSupport.h"
#include "lookup/U_PesquisaGlobal2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace zepra;
using namespace zepra::lookup;
using test::DialogDriver;

namespace {

class PesquisaGlobal2Test : public test::LookupFixture {
protected:
    TF_PesquisaGlobal2 dialog;
};

// Where the dialog parts from TF_PesquisaGlobal5: Contendo first, the search
// button in the panel and always enabled, no pick of a single row, ROWID
// listed, and no ordering of its own.
TEST_F(PesquisaGlobal2Test, SearchesWithoutPickingAndKeepsRowid)
{
    auto* grid = test::find<QTableView>(dialog, "DBGrid1");
    auto* columns = test::find<QComboBox>(dialog, "ComboBox1");
    auto* operators = test::find<QComboBox>(dialog, "ComboBox2");
    auto* value = test::find<QLineEdit>(dialog, "Word_Search");
    auto* pesquisa = test::find<QPushButton>(dialog, "B_Pesquisa");
    ASSERT_TRUE(grid && columns && operators && value && pesquisa);
    EXPECT_EQ(test::find<QToolButton>(dialog, "B_Localiza"), nullptr);
    EXPECT_EQ(operators->itemText(0), QStringLiteral("Contendo"));

    const QString sql = QStringLiteral(
        "select ctid::text as \"ROWID\", codigo, nome from produto where codigo in (1, 2, 7)");
    QList<int> single;
    QList<int> sorted;
    DialogDriver driver(dialog, [&] {
        EXPECT_EQ(QApplication::focusWidget(), value);
        EXPECT_FALSE(grid->isColumnHidden(0));
        EXPECT_EQ(columns->count(), 3);
        EXPECT_EQ(columns->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(operators->currentText(), QStringLiteral("Contendo"));
        EXPECT_TRUE(pesquisa->isEnabled());
        value->setText(QStringLiteral("porca"));
        pesquisa->click();
        single = test::listedCodes(*grid, 1);
        EXPECT_TRUE(dialog.isVisible()); // one row is listed, not picked

        value->setText(QStringLiteral("parafuso"));
        QTest::keyClick(value, Qt::Key_Return); // the value box's Enter searches too
        test::clickTitle(*grid, 2);
        test::clickTitle(*grid, 2); // every click ascending
        sorted = test::listedCodes(*grid, 1);
        QTest::keyClick(grid, Qt::Key_Return);
    });
    const QVariant picked = dialog.Open(sql, 2, 3, 1, pgWordSearch);

    EXPECT_EQ(single, QList<int>{2});
    EXPECT_EQ(sorted, (QList<int>{7, 1})); // PARAFUSO SEXTAVADO before Parafuso
    EXPECT_EQ(picked.toInt(), 7);
    EXPECT_EQ(dialog.Query.sql().mid(4),
              (QStringList{
                  QStringLiteral("WHERE Upper(\"nome\"::text) LIKE '%PARAFUSO%' ESCAPE '' "),
                  QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY \"nome\"")}));
}

} // namespace
