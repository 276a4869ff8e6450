// The drill-down reads the database as it is when a figure is opened; the
// report printed it as it was when the report ran. When the two no longer
// agree, the document list says so, with both figures and the difference.
#include "StatementTest.h"

#include "forms/drill/DocumentChangeNotice.h"
#include "forms/drill/DocumentListDialog.h"
#include "platform/lang/LanguageDispatcher.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"
#include "reports/income_statement/drill/IncomeStatementDocuments.h"
#include "reports/income_statement/layout/IncomeStatementReport.h"
#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <QImage>

namespace zepra::reports::income_statement::test {
namespace {

using forms::DocumentChangeNotice;
using forms::DocumentList;

// Parses test amounts from text so each keeps the scale it was written with; the parsed value is
// dereferenced unchecked, so every text passed here must parse.
report::Decimal dec(const char* text)
{
    return *report::Decimal::parse(QString::fromLatin1(text));
}

// Every line gets the same party, kind, number, date and company, so only the amounts and the
// printed figure vary between cases.
DocumentList listOf(std::optional<report::Decimal> printed, std::initializer_list<const char*> amounts)
{
    // Caption, no lines yet, then the figure the report printed (nullopt when none is known).
    DocumentList list{QStringLiteral("Figura"), {}, printed};
    for (const char* amount : amounts)
        list.lines.append({QStringLiteral("b"), QStringLiteral("PAGAMENTO"), QStringLiteral("1"), QDate(2026, 1, 2),
                           QStringLiteral("2"), QStringLiteral("Beta"), dec(amount)});
    return list;
}

// Printed 1000 against documents of 1000.05 + 100 = 1100.05, so the difference is 1100.05 - 1000 =
// 100.05; only the wording changes per language, while the amounts keep the "1.000,00" style in
// all three.
TEST(DocumentChangeNotice, NamesThePrintedFigureTheTotalNowAndTheDifference)
{
    struct Case {
        int language;
        const char* notice;
    };
    const Case cases[] = {
        {lang::LanguageDispatcher::Portuguese,
         "Os documentos mudaram desde a emissão do relatório: o valor impresso é 1.000,00; os documentos "
         "somam agora 1.100,05, uma diferença de 100,05."},
        {lang::LanguageDispatcher::English,
         "The documents have changed since the report was issued: the printed amount is 1.000,00; the "
         "documents now add up to 1.100,05, a difference of 100,05."},
        {lang::LanguageDispatcher::Spanish,
         "Los documentos cambiaron desde la emisión del informe: el valor impreso es 1.000,00; los "
         "documentos suman ahora 1.100,05, una diferencia de 100,05."},
    };
    // One dispatcher drives the language, and each dialog is built after the switch so it reads
    // its texts in that language.
    lang::LanguageDispatcher dispatcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        dispatcher.setActiveLanguage(c.language);
        forms::DocumentListDialog dialog(listOf(dec("1000"), {"1000.05", "100"}), {});
        // The notice is dereferenced on the next lines, so a missing one must stop this case here.
        ASSERT_TRUE(dialog.changeNotice());
        EXPECT_TRUE(dialog.changeNotice()->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.changeNotice()->text(), QString::fromUtf8(c.notice));
    }
    // Puts Portuguese back, the language the dialog text at the end of this file is checked
    // against.
    dispatcher.setActiveLanguage(lang::LanguageDispatcher::Portuguese);
}

// Equal totals compare by value, so "1100.0500" matches 1100.05; with no printed figure there is
// nothing to compare; an empty list totals 0, matching a printed 0.
TEST(DocumentChangeNotice, StaysHiddenWhileTheDocumentsAddUpOrNoFigureIsKnown)
{
    struct Case {
        const char* name;
        DocumentList list;
    };
    const Case cases[] = {
        {"the same figure", listOf(dec("1100.05"), {"1000.05", "100"})},
        {"the same figure written with another scale", listOf(dec("1100.0500"), {"1000.05", "100"})},
        {"no printed figure", listOf(std::nullopt, {"1000.05", "100"})},
        {"an empty list behind a zero", listOf(dec("0"), {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.list.changeSincePrinted());
        EXPECT_TRUE(DocumentChangeNotice::text(c.list).isEmpty());
        // The dialog still owns a notice widget when there is no change, which is why it can be
        // dereferenced here unchecked.
        forms::DocumentListDialog dialog(c.list, {});
        EXPECT_FALSE(dialog.changeNotice()->isVisibleTo(&dialog));
    }
    // Every document gone: the whole printed figure is the difference.
    EXPECT_EQ(listOf(dec("-12.5"), {}).changeSincePrinted()->toString(), QStringLiteral("12.5"));
}

// Runs the statement chain against the fixture database, then books more on the same account after
// the run, so the printed key stays fixed while the documents behind it change.
class DocumentsChangedSinceThePrint : public StatementTest {
protected:
    // Company 2 in January: a sale, and 0.01 of expense on account 3004.
    void SetUp() override
    {
        StatementTest::SetUp();
        // With no server, or a failed base setup, there is no fixture to add rows to.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_fx->almoxarifado(4, 2);
        const int material = m_fx->material({.familia = 1, .grupo = 1});
        m_fx->entradaEstoque(4, material, QDate(2025, 12, 15), "10");
        m_fx->custoMedio(material, 2, QDate(2025, 12, 1), "2.50");
        m_fx->tituloReceber({.empresa = 2, .emissao = jan(5), .valor = "1000", .empenho = 1101});
        // Kept so that expense() can book later movements on this same account.
        m_conta = m_fx->contaCorrente({.empresa = 2});
        expense("0.01", jan(13));
    }

    // Each call adds a debit on account 3004, the line whose printed figure the test opens.
    void expense(const char* valor, QDate data)
    {
        m_fx->movimento({.contaCorrente = m_conta, .tipo = "D", .data = data, .valor = valor, .empenho = 3004});
    }

    // The key of the printed expense line of account 3004, as the preview
    // hands it to the drill-down.
    static report::DrillKey printedKey(IncomeStatementChain& chain)
    {
        // Generates the pages as the preview does, with a blank image, and takes the drill key of
        // the first item whose figure is SALDO on the line of account 3004.
        IncomeStatementReport printed(chain, [] { return QImage(); });
        printed.applyOptions(false);
        const report::PageModel model = report::ReportGenerator().generate(printed.ppReport());
        for (const report::Page& page : model.pages)
            for (const report::DrawItem& item : page.items)
                if (item.drill && item.drill->figure == QLatin1String("SALDO")
                    && report::toDecimal(item.drill->line.value(QStringLiteral("CODIGO_EMPENHO"))) == dec("3004"))
                    return *item.drill;
        // Records the failure but still returns an empty key, so the caller carries on instead of
        // crashing.
        ADD_FAILURE() << "no printed line of account 3004";
        return {};
    }

    const IncomeStatementRequest m_january{.codigoEmpresa = 2, .dataInicial = jan(1), .dataFinal = jan(31)};
    int m_conta = 0;
};

TEST_F(DocumentsChangedSinceThePrint, TheListSaysSoWithBothFiguresAndTheDifference)
{
    IncomeStatementChain chain;
    // The report must be ready before printedKey can find a printed line.
    ASSERT_EQ(chain.run(m_january), IncomeStatementChain::Outcome::Ready);
    const report::DrillKey key = printedKey(chain);

    // Read before any change: the 0.01 debit prints as -0.01, and the documents read now still add
    // up to it, so there is no change to report.
    const DocumentList asPrinted = incomeStatementDocuments(documentRequest(m_january, key), m_january.quebrarObjetoCusto);
    ASSERT_TRUE(asPrinted.printed);
    EXPECT_EQ(asPrinted.printed->toString(), QStringLiteral("-0.01"));
    EXPECT_FALSE(asPrinted.changeSincePrinted());

    // The ERP books 7 more on the account after the report ran.
    expense("7", jan(14));
    // After the 7 debit: two lines, total -0.01 + -7 = -7.01, change = -7.01 - (-0.01) = -7.
    const DocumentList now = incomeStatementDocuments(documentRequest(m_january, key), m_january.quebrarObjetoCusto);
    EXPECT_EQ(now.lines.size(), 2);
    EXPECT_EQ(now.total().toString(), QStringLiteral("-7.01"));
    ASSERT_TRUE(now.changeSincePrinted());
    EXPECT_EQ(now.changeSincePrinted()->toString(), QStringLiteral("-7"));
    // The list is read after the chain ran, so its own moment is never earlier than the chain's.
    EXPECT_LE(chain.moment(), now.moment) << "the list is read at a moment of its own";

    forms::DocumentListDialog dialog(now, {});
    EXPECT_TRUE(dialog.changeNotice()->isVisibleTo(&dialog));
    // The change of -7 is shown with two decimals and a comma, as "-7,00".
    EXPECT_EQ(dialog.changeNotice()->text(),
              QStringLiteral("Os documentos mudaram desde a emissão do relatório: o valor impresso é -0,01; os "
                             "documentos somam agora -7,01, uma diferença de -7,00."));
}

} // namespace
} // namespace zepra::reports::income_statement::test
