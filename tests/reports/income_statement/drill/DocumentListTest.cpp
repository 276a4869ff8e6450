// The document list on its own: sorting by each column's values, the total,
// and the table the workbook writer gets.
#include "forms/drill/DocumentListDialog.h"
#include "forms/drill/DocumentListModel.h"
#include "platform/lang/LanguageDispatcher.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace zepra::forms {
namespace {

report::Decimal dec(const char* text)
{
    return *report::Decimal::parse(QString::fromLatin1(text));
}

DocumentList sample()
{
    return {QStringLiteral("Figura"),
            {{QStringLiteral("b"), QStringLiteral("PAGAMENTO"), QStringLiteral("10"), QDate(2026, 1, 31),
              QStringLiteral("2"), QStringLiteral("Beta"), dec("-0.05")},
             {QStringLiteral("a"), QStringLiteral("BAIXA"), QStringLiteral("9"), QDate(2026, 1, 1),
              QStringLiteral("10"), QStringLiteral("Alfa"), dec("1000.10")},
             {QStringLiteral("c"), QStringLiteral("SALDO"), QStringLiteral("A-1"), QDate(),
              QStringLiteral("2"), QStringLiteral("Gama"), dec("2.675")}}};
}

QStringList column(const DocumentListModel& model, int c)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, c).data().toString();
    return out;
}

TEST(DocumentListModel, SortsEachColumnByItsValues)
{
    struct Case {
        int column;
        Qt::SortOrder order;
        QStringList parties;
    };
    const Case cases[] = {
        {DocumentListModel::Amount, Qt::AscendingOrder, {"Beta", "Gama", "Alfa"}},
        {DocumentListModel::Amount, Qt::DescendingOrder, {"Alfa", "Gama", "Beta"}},
        // Numbers as numbers (9 before 10), a text after them as text.
        {DocumentListModel::Number, Qt::AscendingOrder, {"Alfa", "Beta", "Gama"}},
        // A balance without a date first.
        {DocumentListModel::Date, Qt::AscendingOrder, {"Gama", "Alfa", "Beta"}},
        // Company 2 before 10; the two of company 2 keep their order.
        {DocumentListModel::Company, Qt::AscendingOrder, {"Beta", "Gama", "Alfa"}},
        {DocumentListModel::Kind, Qt::AscendingOrder, {"Alfa", "Beta", "Gama"}},
    };
    for (const Case& c : cases) {
        DocumentListModel model(sample());
        model.sort(c.column, c.order);
        EXPECT_EQ(column(model, DocumentListModel::Party), c.parties) << c.column;
    }
}

TEST(DocumentListModel, ShowsAmountsAsPrintedAndASelectionFollowsItsRow)
{
    DocumentListModel model(sample());
    EXPECT_EQ(column(model, DocumentListModel::Amount),
              (QStringList{"-0,05", "1.000,10", "2,68"}));
    EXPECT_EQ(column(model, DocumentListModel::Date), (QStringList{"31/01/2026", "01/01/2026", ""}));
    QItemSelectionModel selection(&model);
    selection.select(model.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    model.sort(DocumentListModel::Amount, Qt::DescendingOrder);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(selection.selectedRows()[0].row(), 0);
    EXPECT_EQ(model.index(0, DocumentListModel::Party).data().toString(), QStringLiteral("Alfa"));
}

TEST(DocumentTable, CarriesEveryRowAndTheTotalAsASumOfThem)
{
    const DocumentList list = sample();
    EXPECT_EQ(list.total().toString(), QStringLiteral("1002.725"));
    const figures::FigureTable table = documentTable(list);
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[1][0].textValue(), QStringLiteral("BAIXA"));
    // Dates as dates and company codes as numbers, for a spreadsheet to sort
    // and filter; a balance without a date leaves its cell empty.
    // (The workbook read back in the window test shows the date itself.)
    EXPECT_NE(table.rows[1][2].kind(), figures::FigureCell::Kind::Text);
    EXPECT_NE(table.rows[1][2].kind(), figures::FigureCell::Kind::Empty);
    EXPECT_EQ(table.rows[2][2].kind(), figures::FigureCell::Kind::Empty);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(table.rows[row][3].kind(), figures::FigureCell::Kind::Number) << row;
        EXPECT_EQ(table.rows[row][3].numberStyle(), figures::NumberStyle::Code) << row;
        EXPECT_EQ(table.rows[row][3].value().toString(), list.lines[row].company) << row;
    }
    const figures::FigureCell& total = table.rows[3][5];
    EXPECT_EQ(total.kind(), figures::FigureCell::Kind::Sum);
    EXPECT_EQ(total.value().toString(), QStringLiteral("1002.725"));
    ASSERT_EQ(total.terms().size(), 1);
    EXPECT_EQ(total.terms()[0].firstRow, 0);
    EXPECT_EQ(total.terms()[0].lastRow, 2);

    // An empty list: a total of 0 and no range to sum.
    const figures::FigureTable empty = documentTable({QStringLiteral("Nada"), {}});
    ASSERT_EQ(empty.rows.size(), 1);
    EXPECT_TRUE(empty.rows[0][5].terms().isEmpty());
    EXPECT_TRUE(empty.rows[0][5].value().isZero());
}

// The dialog shows the rows in the order the statement read them until a
// column heading is clicked.
TEST(DocumentListDialog, KeepsTheStatementsOrderUntilAHeadingIsClicked)
{
    DocumentListDialog dialog(sample(), {});
    EXPECT_EQ(column(dialog.model(), DocumentListModel::Kind),
              (QStringList{"PAGAMENTO", "BAIXA", "SALDO"}));
    dialog.table()->horizontalHeader()->setSortIndicator(DocumentListModel::Kind, Qt::AscendingOrder);
    EXPECT_EQ(column(dialog.model(), DocumentListModel::Kind),
              (QStringList{"BAIXA", "PAGAMENTO", "SALDO"}));
}

// The list's own texts, on screen and in its workbook, follow the interface
// language; the documents themselves are the ERP's data and stay as read.
TEST(DocumentListDialog, SpeaksTheInterfaceLanguage)
{
    struct Caso {
        int language;
        const char* title;
        const char* partyColumn;
        const char* total;
        const char* close;
        const char* totalRow;
    };
    const Caso casos[] = {
        {lang::LanguageDispatcher::English, "Documents - Figura", "Customer / Supplier / Account",
         "3 documents    Total: 1.002,73", "&Close", "TOTAL"},
        {lang::LanguageDispatcher::Spanish, "Documentos - Figura", "Cliente / Proveedor / Cuenta",
         "3 documentos    Total: 1.002,73", "&Cerrar", "TOTAL"},
        {lang::LanguageDispatcher::Portuguese, "Documentos - Figura", "Cliente / Fornecedor / Conta",
         "3 documento(s)    Total: 1.002,73", "&Fechar", "TOTAL"},
    };
    lang::LanguageDispatcher dispatcher;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.language);
        dispatcher.setActiveLanguage(caso.language);
        DocumentListDialog dialog(sample(), {});
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(caso.title));
        EXPECT_EQ(dialog.model().headerData(DocumentListModel::Party, Qt::Horizontal).toString(),
                  QString::fromUtf8(caso.partyColumn));
        EXPECT_EQ(dialog.totalLabel()->text(), QString::fromUtf8(caso.total));
        const QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(buttons);
        QStringList closing;
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
                closing << button->text();
        }
        EXPECT_EQ(closing, QStringList{QString::fromUtf8(caso.close)});

        const figures::FigureTable table = documentTable(sample());
        ASSERT_EQ(table.columns.size(), 6);
        EXPECT_EQ(table.columns[4].caption, QString::fromUtf8(caso.partyColumn));
        EXPECT_EQ(table.rows.back()[4].textValue(), QString::fromUtf8(caso.totalRow));
        EXPECT_EQ(table.rows[0][0].textValue(), QStringLiteral("PAGAMENTO")) << "the ERP's data as read";
    }
}

} // namespace
} // namespace zepra::forms
