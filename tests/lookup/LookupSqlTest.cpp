/*
 * Checks the pure functions that build a lookup's search condition from an operator and the text
 * the user typed. The cases fix how a value stays inside its quoted literal and how blank or empty
 * input is written. They also fix how a column name is quoted and which characters each case mode
 * converts.
 */
#include "lookup/LookupSql.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace zepra::lookup;

namespace {

// One table row: the operator and typed value handed to Predicado, and the exact predicate it must
// return, trailing space included.
struct PredicateCase {
    const char* name;
    QString operador;
    QString valor;
    QString expected;
};

TEST(Predicado, QuotesTheValueAndNeverLetsItOutOfItsLiteral)
{
    const PredicateCase cases[] = {
        {"contendo", QStringLiteral("Contendo"), QStringLiteral("porca"),
         QStringLiteral("LIKE '%porca%' ESCAPE '' ")},
        {"iniciado", QStringLiteral("Iniciado"), QStringLiteral("por"),
         QStringLiteral("LIKE 'por%' ESCAPE '' ")},
        {"finalizado", QStringLiteral("Finalizado"), QStringLiteral("ca"),
         QStringLiteral("LIKE '%ca' ESCAPE '' ")},
        {"comparison", QStringLiteral(">="), QStringLiteral("10"), QStringLiteral(">= '10' ")},
        {"outer blanks and control characters go", QStringLiteral("="),
         QStringLiteral(" \t porca\r\n\x01"), QStringLiteral("= 'porca' ")},
        {"inner blanks stay", QStringLiteral("Contendo"), QStringLiteral(" a  b "),
         QStringLiteral("LIKE '%a  b%' ESCAPE '' ")},
        {"single quote doubled", QStringLiteral("="), QStringLiteral("O'Brien"),
         QStringLiteral("= 'O''Brien' ")},
        {"injection stays a literal", QStringLiteral("Contendo"),
         QStringLiteral("'; drop table x; --"),
         QStringLiteral("LIKE '%''; drop table x; --%' ESCAPE '' ")},
        {"backslash is an ordinary character", QStringLiteral("Finalizado"),
         QStringLiteral("C:\\temp\\"), QStringLiteral("LIKE '%C:\\temp\\' ESCAPE '' ")},
        {"empty text is null", QStringLiteral("="), QStringLiteral("  "),
         QStringLiteral("= NULL ")},
        {"empty pattern still matches every text", QStringLiteral("Contendo"), QString(),
         QStringLiteral("LIKE '%%' ESCAPE '' ")},
    };
    for (const PredicateCase& c : cases) {
        // Names the failing case in the report.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Predicado(c.operador, c.valor), c.expected);
    }
}

// A double quote inside the name is doubled, so the name cannot close the identifier early and
// everything after it stays part of the name.
TEST(QuotedIdentifier, DoublesInnerDoubleQuotes)
{
    EXPECT_EQ(quotedIdentifier(QStringLiteral("NOME")), QStringLiteral("\"NOME\""));
    EXPECT_EQ(quotedIdentifier(QStringLiteral("no\"me")), QStringLiteral("\"no\"\"me\""));
    EXPECT_EQ(quotedIdentifier(QStringLiteral("a\" ; drop table x; --")),
              QStringLiteral("\"a\"\" ; drop table x; --\""));
}

struct ConditionCase {
    const char* name;
    CaseMode mode;
    QString operador;
    QString typed;
    QString expected;
};

TEST(SearchConditionLine, CaseModesConvertOnlyPlainLetters)
{
    const QString column = QStringLiteral("nome");
    // Maiusculas wraps the column in Upper and Minusculas in Lower, each after a cast to text, and
    // converts the typed value the same way. Accented letters such as ç, ú, Ç and Ú keep their
    // case, so only plain A to Z change. Identico casts to text only for pattern operators, which
    // lets a comparison such as < use the column's own type.
    const ConditionCase cases[] = {
        {"capitals", CaseMode::Maiusculas, QStringLiteral("Contendo"), QStringLiteral("açúcar Bom"),
         QStringLiteral("WHERE Upper(\"nome\"::text) LIKE '%AçúCAR BOM%' ESCAPE '' ")},
        {"small letters", CaseMode::Minusculas, QStringLiteral("Iniciado"),
         QStringLiteral("AÇÚCAR Bom"),
         QStringLiteral("WHERE Lower(\"nome\"::text) LIKE 'aÇÚcar bom%' ESCAPE '' ")},
        {"identical pattern compares text", CaseMode::Identico, QStringLiteral("Finalizado"),
         QStringLiteral("Bom"), QStringLiteral("WHERE \"nome\"::text LIKE '%Bom' ESCAPE '' ")},
        {"identical comparison keeps the column's type", CaseMode::Identico, QStringLiteral("<"),
         QStringLiteral("10"), QStringLiteral("WHERE \"nome\" < '10' ")},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(searchConditionLine(column, c.mode, c.operador, c.typed), c.expected);
    }
}

TEST(TrimBlanks, RemovesEverythingUpToTheBlankAtBothEnds)
{
    // The length 9 keeps the leading NUL in the string. NUL to 0x1F and the blank are cut at both
    // ends, while DEL and the inner tab remain.
    EXPECT_EQ(trimBlanks(QString::fromUtf8("\0 \x1f"
                                           "a b\t\x7f"
                                           "\n",
                                           9)),
              QStringLiteral("a b\t\x7f"));
    // A text made only of such characters trims to an empty string.
    EXPECT_EQ(trimBlanks(QStringLiteral(" \r\n ")), QString());
}

} // namespace
