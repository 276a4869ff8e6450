/*
 * Checks that the four lookup dialogs retranslate their captions when a translator is installed or
 * removed at run time. It also checks that the operator combo's item data keeps the untranslated
 * operator name, which is what the search SQL is built from. A translator that wraps every text of
 * the zepra::lookup contexts in brackets makes each translated caption easy to recognise.
 * Installing it and then processing events lets the dialogs react to the language change, and
 * removing it brings the source texts back.
 */
#include "QtPrinters.h"
#include "lookup/U_PesquisaGlobal.h"
#include "lookup/U_PesquisaGlobal2.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "lookup/U_PesquisaGlobal5Report.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace zepra::lookup;

namespace {

// A language in which every text of the lookups reads "[text]".
class BracketTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Texts of other contexts return an empty string, which Qt treats as no translation, so
        // only the lookups' own captions gain brackets.
        if (!QByteArray(context).startsWith("zepra::lookup::"))
            return {};
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // The translator loads no file, so it reports itself non-empty to show that it has texts to
    // give.
    bool isEmpty() const override { return false; }
};

// When no child of that type and name exists, this yields a marker text naming it, so a missing
// widget fails the comparison with a readable message instead of a null dereference.
template <class T> QString textOf(const QObject& dialog, const char* name)
{
    const T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    return child ? child->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

TEST(LookupLanguage, CaptionsFollowTheInterfaceLanguageButTheSqlTheyWriteDoesNot)
{
    TF_PesquisaGlobal global;
    TF_PesquisaGlobal2 global2;
    TF_PesquisaGlobal5 global5;
    TF_PesquisaGlobal5Report report;
    const QList<QWidget*> dialogs{&global, &global2, &global5, &report};

    BracketTranslator language;
    // Installing the translator raises the language change, and processing events lets any posted
    // retranslation run before the captions are read.
    QCoreApplication::installTranslator(&language);
    QCoreApplication::processEvents();
    // Every dialog carries the same title, trailing blank included.
    for (QWidget* dialog : dialogs)
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("[Pesquisa ]"));
    EXPECT_EQ(textOf<QAbstractButton>(report, "B_OK"), QStringLiteral("[&OK]"));
    EXPECT_EQ(textOf<QAbstractButton>(report, "RadioMaiuscula"), QStringLiteral("[&Maiúsculas]"));
    EXPECT_EQ(textOf<QAbstractButton>(report, "chkInativos"), QStringLiteral("[Inativos]"));
    EXPECT_EQ(textOf<QAction>(global5, "Pesquisar1"), QStringLiteral("[&Localizar]"));
    EXPECT_EQ(textOf<QAbstractButton>(global2, "B_Pesquisa"), QStringLiteral("[&Pesquisar]"));
    EXPECT_EQ(textOf<QLabel>(global, "Label1"), QStringLiteral("[Modo de Pesquisa:]"));
    // The operator reads in the language; the item keeps the operator the
    // search writes into its SQL.
    const QComboBox* operators = report.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    EXPECT_EQ(operators->itemText(0), QStringLiteral("[Iniciado]"));
    EXPECT_EQ(operators->itemData(0).toString(), QStringLiteral("Iniciado"));
    EXPECT_EQ(operators->itemText(3), QStringLiteral("=")); // a comparison reads the same everywhere

    // Once the translator is removed the source texts return, so retranslation works in both
    // directions.
    QCoreApplication::removeTranslator(&language);
    QCoreApplication::processEvents();
    EXPECT_EQ(report.windowTitle(), QStringLiteral("Pesquisa "));
    EXPECT_EQ(textOf<QAbstractButton>(report, "RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
}

} // namespace
