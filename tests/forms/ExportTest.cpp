// Export of a query to a workbook and of a report to PDF, checked by
// reading the files back with a real spreadsheet program.
#include "FormsTestSupport.h"
#include "Patience.h"
#include "SpreadsheetReader.h"
#include "TestWindows.h"
#include "UrlOpenRecorder.h"

#include "forms/export/FieldText.h"
#include "forms/export/SheetWriters.h"
#include "forms/print/U_RelatorioExportar.h"

#include "platform/db/Query.h"
#include "platform/lang/LanguageDispatcher.h"
#include "platform/report/Report.h"
#include "platform/xlsx/Workbook.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QMap>
#include <QFontMetrics>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <QDirIterator>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

#include <iostream>

#include <memory>

using namespace zepra;
using test::SheetCell;
using test::SheetRows;
using test::textCell;
using test::valueCell;

namespace {

// The text of the box an export shows once it has written its file, compared whole with what each
// test's message box script recorded.
const QString kExportado = QStringLiteral("Relatório exportado com sucesso");
// The question an export asks when its target already exists; every test that answers No expects
// the old contents byte for byte afterwards.
const QString kSobrescrever = QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
// The text the export showed for every failure, as if the spreadsheet
// program were missing; it is never the reason a file was not written.
const QString kProgramaAusente = QStringLiteral("Office ou OpenOffice");
// The title of the question exportar_excel2 asks after writing, whose Yes opens the workbook;
// answering No keeps a test from launching anything.
const QString kConcluido = QStringLiteral(".:: Processo Concluído ::.");

// The regional settings the library sets at load.
class BrazilianLocale {
public:
    // Brazilian Portuguese as the default locale, so a comma is the decimal separator and a dot a
    // group separator, which the typing of cells by their text depends on.
    BrazilianLocale() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    ~BrazilianLocale() { QLocale::setDefault(m_saved); }

private:
    // Default-constructed before the constructor body runs, so it holds the default locale in
    // effect before the Brazilian one, which the destructor puts back.
    QLocale m_saved;
};

// An unreadable or missing file reads as empty, the same as an empty one; the launch test relies
// on that while it waits for the log to fill.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below a folder, recursively.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    // Hidden and system files are listed too, so a temporary or dot-named file left behind by a
    // failed write makes the before and after lists differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorted so two listings of the same files compare equal whatever order the iterator walked
    // them in.
    files.sort();
    return files;
}

// What the system answers when a file is created in `folder`, found without
// the library: its own words for the error, empty when it let it through.
QString systemRefusal(const QString& folder)
{
    // A file name of the test's own inside the folder, so the probe does not touch the export's
    // target.
    const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".sonda")));
    // O_EXCL makes the call fail rather than reuse a file already there, so a success proves the
    // folder accepts new files and errno on failure is the kernel's own reason, such as ENOTDIR
    // for a path that runs through a regular file.
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    // strerror follows LC_MESSAGES, so the text is read in the local 8-bit encoding.
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.constData());
    // An empty reason means the folder is writable; writeFailure would then end in ": ." and no
    // test expects that.
    return {};
}

// The message of an export whose file could not be written: which file, and
// the system's reason.
QString writeFailure(const QString& target)
{
    // The expected message is built from the target's parent folder. For
    // ".../arquivo/planilha.xlsx" the probe goes into ".../arquivo", a regular file, and the
    // reason is that folder's refusal; separators are the platform's native ones, as the export
    // shows them.
    return QStringLiteral("Erro ao gerar a planilha.\nNão foi possível gravar o arquivo \"%1\": %2.")
        .arg(QDir::toNativeSeparators(target), systemRefusal(QFileInfo(target).absolutePath()));
}

// The system's words as the C library gives them, while it lives.
class SystemMessagesInC {
public:
    // Passing nullptr only asks for the current setting; the answer is copied into a std::string
    // because the buffer setlocale returns may be overwritten by the next call.
    SystemMessagesInC()
        : m_saved(std::setlocale(LC_MESSAGES, nullptr))
    {
        // The "C" messages fix the wording of strerror for the test's lifetime, so the reason
        // computed here and the one the export reports come from the same catalogue.
        std::setlocale(LC_MESSAGES, "C");
    }
    // Puts back the setting read at construction.
    ~SystemMessagesInC() { std::setlocale(LC_MESSAGES, m_saved.c_str()); }

private:
    std::string m_saved;
};

// Plants a file with known bytes, used as the previous version an export must not overwrite or as
// a file standing where a folder is expected.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT here returns only from this helper; the calling test goes on and fails on
    // its own later checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// ------------------------------------------------------------ pure rules

TEST(CellByText, TypesACellByWhatItsTextReadsAs)
{
    // cellByText reads separators by the default locale, so the cases below hold only under the
    // Brazilian one.
    const BrazilianLocale locale;
    struct Case {
        QString text;
        forms::CellByText expected;
    };
    // Leading zeros are dropped ("007" is 7), dates are day first ("1/2/2026" is the first of
    // February), an impossible date, a date with a time, "inf" and grouped numbers stay text, and
    // a null text becomes an empty cell (monostate).
    const Case cases[] = {
        {QStringLiteral("007"), 7.0},
        {QStringLiteral("1234,5"), 1234.5},
        {QStringLiteral("-3"), -3.0},
        {QStringLiteral("1.234,5"), QStringLiteral("1.234,5")}, // group separators: not a number
        {QStringLiteral("1234.5"), QStringLiteral("1234.5")},   // not the regional decimal separator
        {QStringLiteral("31/01/2026"), QDate(2026, 1, 31)},
        {QStringLiteral("1/2/2026"), QDate(2026, 2, 1)},
        {QStringLiteral("31/01/2026 10:30"), QStringLiteral("31/01/2026 10:30")},
        {QStringLiteral("31/02/2026"), QStringLiteral("31/02/2026")},
        {QStringLiteral("inf"), QStringLiteral("inf")},
        {QStringLiteral("Pago"), QStringLiteral("Pago")},
        {QString(), std::monostate{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // SCOPED_TRACE names the failing case by its text, since all cases share this one EXPECT.
        EXPECT_EQ(forms::cellByText(c.text), c.expected);
    }
}

// The expected values show the rule: a column grows only when a length exceeds its current width,
// to the title's length plus 3 (12 gives 15) or a value's length plus 10 (9 gives 19, then 20
// gives 30); 6 against 8.43 and 19 or 12 against 19 change nothing.
TEST(GrowingColumnWidths, GrowOnlyPastTheirCurrentWidth)
{
    // Two columns, each starting at the standard width of 8.43.
    forms::GrowingColumnWidths widths(2);
    widths.fitTitle(0, 6); // shorter than the standard 8.43
    EXPECT_DOUBLE_EQ(widths.width(0), 8.43);
    EXPECT_FALSE(widths.widened(0));
    widths.fitTitle(1, 12);
    EXPECT_DOUBLE_EQ(widths.width(1), 15);
    widths.fitValue(0, 9);
    EXPECT_DOUBLE_EQ(widths.width(0), 19);
    widths.fitValue(0, 19); // not longer than the width: unchanged
    widths.fitValue(0, 12);
    EXPECT_DOUBLE_EQ(widths.width(0), 19);
    widths.fitValue(0, 20);
    EXPECT_DOUBLE_EQ(widths.width(0), 30);
}

// ------------------------------------------------------------ with the database

class Export : public test::DataBaseTest {
protected:
    void SetUp() override
    {
        test::DataBaseTest::SetUp();
        // Without a database the base fixture skips the test, and the export window is never
        // created.
        if (IsSkipped())
            return;
        // Each test gets a fresh export window; the database tests call its exportar_excel and
        // exportar_excel2 directly.
        window = forms::Form::create<forms::TF_Print_Form5>();
    }

    // A path inside the fixture's temporary folder, removed with the fixture.
    QString path(const QString& name) const { return folder.filePath(name); }

    void open(db::Query& query, const QString& sql)
    {
        query.setSql(sql);
        query.open();
    }

    // Declared first, so the locale is in place before any test body runs and is restored only
    // after the window and the folder are gone.
    const BrazilianLocale locale;
    QTemporaryDir folder;
    test::ErrorRecorder errors;
    std::unique_ptr<forms::TF_Print_Form5> window;
};

// Text that is a number, a date or a date with its time; a date column,
// an amount, a null and plain text.
const QString kMixed = QStringLiteral(
    "select codigo as \"CODIGO\", data_texto as \"DATA_TEXTO\", momento as \"MOMENTO\", vencimento as "
    "\"VENCIMENTO\", valor as \"VALOR\", obs as \"OBS\", situacao as \"SITUACAO\" from (values "
    "('007', '31/01/2026', '31/01/2026 10:30', date '2026-02-15', 1234.50, null::text, 'Pago'), "
    "('12', 'x', '', date '2026-03-01', -2, 'nota', '1.234,5')) as t(codigo, data_texto, momento, vencimento, "
    "valor, obs, situacao)");

// exportar_excel types each cell by its text: "007" becomes 7, a date text a date, an empty text
// or a null an empty cell, while "31/01/2026 10:30" and "1.234,5" stay text.
TEST_F(Export, ExcelPathTypesEachCellByItsText)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    db::Query query;
    open(query, kMixed);
    const QString file = path(QStringLiteral("excel.xlsx"));
    {
        test::MessageBoxScript script;
        // A column count of 0 exports every field, as the seven columns below show.
        window->exportar_excel(query, file, 0);
        EXPECT_EQ(script.texts(), QStringList{kExportado});
    }
    // The export reads the query through and leaves it at its end rather than back at the first
    // row.
    EXPECT_TRUE(query.eof()); // left after the last row

    const SheetRows expected{
        {textCell("CODIGO"), textCell("DATA_TEXTO"), textCell("MOMENTO"), textCell("VENCIMENTO"),
         textCell("VALOR"), textCell("OBS"), textCell("SITUACAO")},
        {valueCell("7"), valueCell("31/01/2026"), textCell("31/01/2026 10:30"), valueCell("15/02/2026"),
         valueCell("1234.5"), valueCell(""), textCell("Pago")},
        {valueCell("12"), textCell("x"), valueCell(""), valueCell("01/03/2026"), valueCell("-2"), textCell("nota"),
         textCell("1.234,5")},
    };
    EXPECT_EQ(test::SpreadsheetReader::firstSheet(file), expected);
}

TEST_F(Export, ExcelPathExportsTheFirstColumnsAndNothingForAnEmptyQuery)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    db::Query query;
    open(query, kMixed);
    const QString three = path(QStringLiteral("three.xlsx"));
    test::MessageBoxScript script;
    // With a column count of 3 only the first three fields are exported: the title row and two
    // data rows, three cells each.
    window->exportar_excel(query, three, 3);
    const SheetRows rows = test::SpreadsheetReader::firstSheet(three);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows)
        EXPECT_EQ(row.size(), 3u);

    // No row: not even the titles.
    db::Query empty;
    open(empty, QStringLiteral("select 1 as a, 'x' as b where false"));
    const QString none = path(QStringLiteral("empty.xlsx"));
    // With no rows nothing is written to the sheet, not even the title row.
    window->exportar_excel(empty, none, 0);
    EXPECT_TRUE(test::SpreadsheetReader::firstSheet(none).empty());

    // More columns than fields is refused before anything is written.
    EXPECT_THROW(window->exportar_excel(query, path(QStringLiteral("six.xlsx")), 8), std::exception);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("six.xlsx"))));
}

// exportar_excel2 types by the field's type, not its text: the text "007" stays text, and nulls
// become 0 in numeric fields, the spreadsheet's day zero (30/12/1899) in date and time fields, and
// an empty cell in text fields.
TEST_F(Export, WriterPathTypesByFieldAndWritesNullsAsZeroDayZeroAndEmptyText)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    db::Query query;
    open(query, QStringLiteral(
                    "select preco as \"PRECO\", qtd as \"QTD\", dia as \"DIA\", momento as \"MOMENTO\", "
                    "nome as \"NOME\", valor as \"VALOR\", codigo as \"CODIGO\" from (values "
                    "(1.5::float8, 42::int4, date '2026-01-31', timestamp '2026-01-31 10:30:00', 'abc', 12.30::numeric(10,2), '007'), "
                    "(null, null, null, null, null, null, null)) as t(preco, qtd, dia, momento, nome, valor, codigo)"));
    const QString file = path(QStringLiteral("writer.xlsx"));
    {
        // No to the completion question, so the workbook is not opened.
        test::MessageBoxScript script({QMessageBox::No});
        window->exportar_excel2(query, file);
        ASSERT_EQ(script.seen().size(), 1u);
        EXPECT_EQ(script.seen().front().title, kConcluido);
    }
    EXPECT_TRUE(query.eof());

    const SheetRows expected{
        {textCell("PRECO"), textCell("QTD"), textCell("DIA"), textCell("MOMENTO"), textCell("NOME"),
         textCell("VALOR"), textCell("CODIGO")},
        {valueCell("1.5"), valueCell("42"), valueCell("31/01/2026"), valueCell("31/01/2026 10:30:00"),
         textCell("abc"), valueCell("12.3"), textCell("007")},
        {valueCell("0"), valueCell("0"), valueCell("30/12/1899"), valueCell("30/12/1899 00:00:00"), valueCell(""),
         valueCell("0"), valueCell("")},
    };
    EXPECT_EQ(test::SpreadsheetReader::firstSheet(file), expected);
    // The writer names its only sheet "Relatório".
    EXPECT_EQ(test::SpreadsheetReader::sheetNames(file), QStringList{QStringLiteral("Relatório")});
}

TEST_F(Export, WriterPathWritesTheTitlesOfAnEmptyQuery)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    db::Query query;
    // Unlike exportar_excel, the writer path writes the title row even when the query has no rows.
    open(query, QStringLiteral("select 1 as \"A\", 'x' as \"B\" where false"));
    const QString file = path(QStringLiteral("titles.xlsx"));
    test::MessageBoxScript script({QMessageBox::No});
    window->exportar_excel2(query, file);
    EXPECT_EQ(test::SpreadsheetReader::firstSheet(file), (SheetRows{{textCell("A"), textCell("B")}}));
}

TEST_F(Export, CompletionQuestionOpensTheWorkbookOnlyOnYes)
{
    db::Query query;
    open(query, QStringLiteral("select 1 as a"));
    const QString file = path(QStringLiteral("aberto.xlsx"));
    // The absolute file URL is what the desktop handler is expected to receive, whatever the form
    // of the path passed in.
    const QUrl fileUrl = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    {
        // Without LibreOffice the workbook goes to the desktop's handler,
        // which records the call before the export returns: a No that opened
        // anything shows here at once, however slow a launched program is.
        test::ControlledPath noOffice;
        test::UrlOpenRecorder desktop(QStringLiteral("file"));
        {
            test::MessageBoxScript no({QMessageBox::No});
            window->exportar_excel2(query, file);
            EXPECT_EQ(no.seen().size(), 1u); // the question only: nothing failed
        }
        EXPECT_TRUE(QFile::exists(file));
        // No handed nothing to the desktop.
        EXPECT_TRUE(desktop.opened().isEmpty());
        {
            test::MessageBoxScript yes({QMessageBox::Yes});
            window->exportar_excel2(query, file);
            EXPECT_EQ(yes.seen().size(), 1u);
        }
        // Yes handed it exactly one URL, the written workbook's.
        EXPECT_EQ(desktop.opened(), QList<QUrl>{fileUrl});
    }
    {
        // LibreOffice on the PATH comes before the desktop. The No is asked
        // first, so a launch of its own would have started before the Yes's
        // one: the log holds the Yes's line alone.
        test::ControlledPath controlled;
        const QString launches = controlled.addRecordingProgram(QStringLiteral("soffice"));
        test::UrlOpenRecorder desktop(QStringLiteral("file"));
        {
            test::MessageBoxScript no({QMessageBox::No});
            window->exportar_excel2(query, file);
            EXPECT_EQ(no.seen().size(), 1u);
        }
        {
            test::MessageBoxScript yes({QMessageBox::Yes});
            window->exportar_excel2(query, file);
            EXPECT_EQ(yes.seen().size(), 1u);
        }
        // The launched program writes its log on its own time, so the test waits up to kPatienceMs
        // for the first line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !contents(launches).isEmpty(); }, test::kPatienceMs));
        // Trimmed to drop the trailing newline; a single line equal to the absolute path shows the
        // No launched nothing.
        EXPECT_EQ(contents(launches).trimmed(), QFile::encodeName(QFileInfo(file).absoluteFilePath()));
        // With soffice found, the desktop handler is not used at all.
        EXPECT_TRUE(desktop.opened().isEmpty());
    }
    {
        // Nothing can open it: the warning, and the file stays.
        test::ControlledPath nothing;
        // Yes to the completion question, then Ok to the warning that nothing could open the file.
        test::MessageBoxScript script({QMessageBox::Yes, QMessageBox::Ok});
        window->exportar_excel2(query, file);
        ASSERT_EQ(script.seen().size(), 2u);
        EXPECT_EQ(script.seen().at(1).title, QStringLiteral(".:: Advertência ::."));
        EXPECT_TRUE(QFile::exists(file));
    }
}

TEST_F(Export, TheOverwriteQuestionsNoWritesNothing)
{
    db::Query query;
    open(query, QStringLiteral("select 1 as a"));
    const QString file = path(QStringLiteral("existente.xlsx"));
    // Contents that are not a workbook, so any overwrite would show in the comparison.
    writeFile(file, "conteúdo anterior");

    test::MessageBoxScript script({QMessageBox::No});
    // The overwrite question comes before anything is written; with No the export ends without
    // another box.
    window->exportar_excel(query, file, 0);

    EXPECT_EQ(script.texts(), QStringList{kSobrescrever});
    EXPECT_EQ(contents(file), QByteArray("conteúdo anterior"));
}

TEST_F(Export, AFileThatCannotBeWrittenShowsTheMessageAndLeavesNothingBehind)
{
    const SystemMessagesInC systemMessages;
    db::Query query;
    open(query, QStringLiteral("select 1 as a"));
    const QString readOnly = path(QStringLiteral("somente-leitura"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // Read and search for the owner only: a user other than root cannot create files in it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A regular file named like a folder, so any path below it fails with "Not a directory".
    writeFile(path(QStringLiteral("arquivo")), "não é uma pasta");
    // Root writes into read-only folders, so for root the read-only folder
    // is one the kernel keeps anyone from creating files in.
    const bool root = geteuid() == 0;
    struct Case {
        const char* name;
        QString target;
    };
    const Case cases[] = {
        {root ? "read-only folder (sysfs, read-only even for root)" : "read-only folder",
         root ? QStringLiteral("/sys/planilha.xlsx") : readOnly + QStringLiteral("/planilha.xlsx")},
        {"folder that is a file", path(QStringLiteral("arquivo/planilha.xlsx"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A snapshot of every file, so the check after the exports catches a temporary or partial
        // file left in any subfolder.
        const QStringList before = filesBelow(folder.path());
        {
            test::MessageBoxScript script;
            window->exportar_excel2(query, c.target);
            // exportar_excel2 reports the failure in a box with the system's reason instead of
            // throwing.
            EXPECT_EQ(script.texts(), QStringList{writeFailure(c.target)});
        }
        // exportar_excel throws for the same target instead of showing a box.
        EXPECT_THROW(window->exportar_excel(query, c.target, 0), std::exception);
        // The throw must not leave the wait cursor set on the window.
        EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor); // the wait cursor is gone
        EXPECT_FALSE(QFileInfo::exists(c.target));
        EXPECT_EQ(filesBelow(folder.path()), before);
    }
    // Gives the folder its write permission back before the fixture's temporary folder is removed.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The window is still usable.
    test::MessageBoxScript script({QMessageBox::No});
    // After both failures a save to a writable path still succeeds.
    window->exportar_excel2(query, path(QStringLiteral("depois.xlsx")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("depois.xlsx"))));
}

TEST_F(Export, AFailureWhileWritingKeepsTheExistingFileAsItWas)
{
    db::Query query;
    // Longer than a spreadsheet cell may hold: the writer refuses the row.
    open(query, QStringLiteral("select 'curto' as a union all select repeat('x', 40000)"));
    const QString file = path(QStringLiteral("anterior.xlsx"));
    writeFile(file, "versão anterior");

    test::MessageBoxScript script;
    window->exportar_excel2(query, file);

    // The writer's refusal, with the cell it refused.
    ASSERT_EQ(script.texts().size(), 1);
    const QString shown = script.texts().constFirst();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Erro ao gerar a planilha.\n"))) << shown.toStdString();
    // Row 1 holds the titles and row 2 "curto", so the refused cell is row 3, column 1.
    EXPECT_TRUE(shown.contains(QStringLiteral("linha 3, coluna 1"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(kProgramaAusente));
    EXPECT_EQ(contents(file), QByteArray("versão anterior"));
    // The only file left is the original: the partly written workbook was not moved over it nor
    // left beside it.
    EXPECT_EQ(filesBelow(folder.path()), QStringList{file});
}

// ------------------------------------------------------------ the dialog

// A report of one page whose header reads "Relatório de teste".
class OnePageReport {
public:
    OnePageReport()
        : report(QStringLiteral("teste"))
    {
        // A page header band 10 high with one label, enough for a one-page PDF whose text
        // pdftotext can find.
        report::Band& header = report.addBand(report::BandKind::PageHeader, QStringLiteral("cabecalho"), 10);
        auto& title = header.add<report::Label>(QStringLiteral("titulo"));
        title.setCaption(QStringLiteral("Relatório de teste"));
        title.setGeometry(0, 0, 80, 5);
    }
    report::Report report;
};

class ExportDialog : public Export {
protected:
    void SetUp() override
    {
        Export::SetUp();
        if (IsSkipped())
            return;
        dialog = forms::Form::create<forms::TF_RelatorioExportar>();
        open(query, QStringLiteral("select 1 as \"A\", 'um' as \"B\""));
        // Raw pointers to fixture members declared before the dialog, so the dialog is destroyed
        // first and never outlives them.
        dialog->Q_Registro = &query;
        dialog->ppRelatorio = &pdf.report;
        // The dialog must be active for focus and keyboard checks in the tests below.
        ASSERT_TRUE(test::showActive(*dialog));
    }

    void save(const QString& format, const QString& target)
    {
        // The format is typed into the combo's edit text rather than chosen by index, so a text
        // that names no item can be tried too.
        dialog->cxComboFormaExportar->setEditText(format);
        dialog->caminho->setText(target);
        // B_Localiza is the Save button; it exports to the path in caminho.
        dialog->B_Localiza->click();
    }

    db::Query query;
    OnePageReport pdf;
    std::unique_ptr<forms::TF_RelatorioExportar> dialog;
};

TEST_F(ExportDialog, OpensOnExcelWithItsHiddenExportWindow)
{
    // Excel is the initial format, and the dialog creates the hidden export window as the global
    // F_Print_Form5.
    EXPECT_EQ(dialog->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    EXPECT_EQ(forms::currentWindowName(), QStringLiteral("F_RelatorioExportar"));
    ASSERT_NE(dialog->exportador(), nullptr);
    EXPECT_EQ(forms::F_Print_Form5, dialog->exportador());
    EXPECT_FALSE(dialog->exportador()->isVisible());
    EXPECT_EQ(dialog->B_Localiza->text(), QStringLiteral("Sa&lvar"));
    EXPECT_FALSE(dialog->b_detalhe->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->b_imprime->isVisibleTo(dialog.get()));

    QPointer<forms::TF_Print_Form5> exporter = dialog->exportador();
    dialog.reset();
    EXPECT_TRUE(forms::currentWindowName().isEmpty());
    // The export window is released with a deferred delete, so deferred deletes run before the
    // QPointer is checked.
    test::processDeferredDeletes();
    EXPECT_TRUE(exporter.isNull());
    EXPECT_TRUE(forms::F_Print_Form5.isNull());
}

TEST_F(ExportDialog, AnEmptyPathShowsTheMessageAndKeepsTheDialogOpen)
{
    test::MessageBoxScript script;
    save(QStringLiteral("Excel"), QString());
    EXPECT_EQ(script.texts(),
              QStringList{QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!")});
    EXPECT_TRUE(dialog->isVisible());
    // The control that has the focus whenever the dialog is active (the
    // offscreen platform does not give the activation back after the box).
    EXPECT_EQ(dialog->focusWidget(), dialog->caminho);
    // Nothing was written anywhere in the folder.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(ExportDialog, ExcelWritesAWorkbookAtThePathAsTyped)
{
    ZEPRA_REQUIRE_SPREADSHEET_READER();
    const QString target = path(QStringLiteral("sem-extensao"));
    {
        test::MessageBoxScript script({QMessageBox::No});
        save(QStringLiteral("Excel"), target);
    }
    EXPECT_TRUE(dialog->isVisible());
    // The Excel path writes the workbook at the path as typed, adding no extension.
    EXPECT_EQ(test::SpreadsheetReader::firstSheet(target),
              (SheetRows{{textCell("A"), textCell("B")}, {valueCell("1"), textCell("um")}}));
}

TEST_F(ExportDialog, AWorkbookThatCannotBeWrittenSaysWhyAndNotThatTheSpreadsheetProgramIsMissing)
{
    const SystemMessagesInC systemMessages;
    writeFile(path(QStringLiteral("arquivo")), "não é uma pasta");
    const QString target = path(QStringLiteral("arquivo/planilha.xlsx"));
    {
        test::MessageBoxScript script;
        save(QStringLiteral("Excel"), target);
        ASSERT_EQ(script.seen().size(), 1u);
        // Compared as std::string so a mismatch prints both texts in full.
        EXPECT_EQ(script.seen().front().text.toStdString(), writeFailure(target).toStdString());
        EXPECT_EQ(script.seen().front().title.toStdString(), "Erro");
        EXPECT_FALSE(script.seen().front().text.contains(kProgramaAusente));
    }
    EXPECT_TRUE(dialog->isVisible());
    // Only the planted file is there: nothing was created beside it.
    EXPECT_EQ(filesBelow(folder.path()), QStringList{path(QStringLiteral("arquivo"))});
}

// pdfinfo's "Page size:" line of a PDF file; empty without pdfinfo.
QString pdfPageSize(const QString& file)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return {};
    QProcess info;
    info.start(pdfinfo, {file});
    // A timeout after 30 seconds returns empty, which the caller handles like a missing pdfinfo.
    if (!info.waitForFinished(30000))
        return {};
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral("Page size:")))
            return line.simplified();
    }
    return {};
}

TEST_F(ExportDialog, PdfKeepsOneExtensionGoesOnA4AndAsksBeforeOverwriting)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    // A ".pdf" in any case is kept as it is; any other or no extension gets ".pdf" appended, so
    // "notas.2026" becomes "notas.2026.pdf".
    const Case cases[] = {
        {"sem-extensao", "sem-extensao.pdf"},
        {"dre-2026-03.pdf", "dre-2026-03.pdf"},
        {"DRE-2026-03.PDF", "DRE-2026-03.PDF"},
        {"notas.2026", "notas.2026.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = path(QString::fromUtf8(c.typed));
        const QString written = path(QString::fromUtf8(c.written));
        {
            test::MessageBoxScript script;
            save(QStringLiteral("PDF"), typed);
            EXPECT_EQ(script.texts(), QStringList{kExportado});
        }
        ASSERT_TRUE(contents(written).startsWith("%PDF"));
        // No written name ends in a doubled extension, in any case.
        EXPECT_EQ(filesBelow(folder.path()).filter(QStringLiteral(".pdf.pdf"), Qt::CaseInsensitive), QStringList());
        if (const QString size = pdfPageSize(written); !size.isEmpty())
            EXPECT_EQ(size, QStringLiteral("Page size: 595 x 842 pts (A4)"));
        else
            std::cout << "[  NOTE    ] pdfinfo is not on the PATH: the paper is not checked\n";
    }
    // The file from the second case, reused for the text check and the overwrite question.
    const QString written = path(QStringLiteral("dre-2026-03.pdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        std::cout << "[  NOTE    ] pdftotext is not on the PATH: the PDF's text is not checked\n";
    } else {
        QProcess text;
        // The "-" argument sends the text to standard output instead of a file.
        text.start(pdftotext, {written, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Relatório de teste")));
    }

    // The second save asks; No leaves the first file as it was.
    writeFile(written, "marca");
    {
        test::MessageBoxScript script({QMessageBox::No});
        // The marker written over it is not a PDF, so an overwrite would show in its contents.
        save(QStringLiteral("PDF"), written);
        EXPECT_EQ(script.texts(), QStringList{kSobrescrever});
    }
    EXPECT_EQ(contents(written), QByteArray("marca"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ExportDialog, ChoosingAnotherFormatChangesThePathsExtension)
{
    struct Case {
        const char* typed;
        int format; // 0 Excel, 1 PDF
        const char* after;
    };
    // Only a final ".xlsx" or ".pdf", in any case, is swapped, the new one written in lower case
    // ("X.XLSX" becomes "X.pdf"); no extension, another one, ".xlsx.bak" and an empty path are
    // left alone.
    const Case cases[] = {
        {"/tmp/x.xlsx", 1, "/tmp/x.pdf"},
        {"/tmp/x.pdf", 0, "/tmp/x.xlsx"},
        {"/tmp/X.XLSX", 1, "/tmp/X.pdf"},
        {"/tmp/x", 1, "/tmp/x"},
        {"/tmp/x.csv", 1, "/tmp/x.csv"},
        {"/tmp/x.xlsx.bak", 1, "/tmp/x.xlsx.bak"},
        {"", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Selecting the other format first makes the next setCurrentIndex a real change; QComboBox
        // emits no change signal for the index it already has.
        dialog->cxComboFormaExportar->setCurrentIndex(c.format == 0 ? 1 : 0);
        dialog->caminho->setText(QString::fromUtf8(c.typed));
        dialog->cxComboFormaExportar->setCurrentIndex(c.format);
        EXPECT_EQ(dialog->caminho->text(), QString::fromUtf8(c.after));
    }
    // Saved as PDF after the switch: one file, "x.pdf".
    dialog->cxComboFormaExportar->setCurrentIndex(0);
    dialog->caminho->setText(path(QStringLiteral("x.xlsx")));
    dialog->cxComboFormaExportar->setCurrentIndex(1);
    test::MessageBoxScript script;
    // No answers are scripted; the PDF export's success box is simply recorded.
    dialog->B_Localiza->click();
    EXPECT_EQ(filesBelow(folder.path()), QStringList{path(QStringLiteral("x.pdf"))});
}

TEST_F(ExportDialog, TheFileChooserOpensInTheDocumentsFolderWithTheOpenersName)
{
    // Run from a folder of the test's own, which the chooser must not offer.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The expected folder is worked out the same way the chooser is expected to choose it: the
    // documents folder when it exists as a folder, else the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expectedFolder =
        QDir(!documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath()).absolutePath();
    // Released so the only export dialog is the one exportar_relatorio opens.
    dialog.reset();
    // The title of the window that opens the export is the name offered, with the extension of the
    // chosen format.
    window->setWindowTitle(QStringLiteral("Balanço Patrimonial (Financeiro)"));
    QDir(folder.path()).mkpath(QStringLiteral("sub"));

    struct Offered {
        QString folder;
        QString name;
    };
    std::vector<Offered> offered;
    // The dialog as a report window opens it; each showing of the chooser
    // is read and cancelled.
    test::whenModal<forms::TF_RelatorioExportar>([&](forms::TF_RelatorioExportar* opened) {
        const test::ModalWatcher chooser(
            [&](QWidget* modal) {
                auto* ask = static_cast<QFileDialog*>(modal);
                auto* name = ask->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                offered.push_back({ask->directory().absolutePath(), name ? name->text() : QString()});
                ask->reject();
            },
            test::ModalDriver::ofType<QFileDialog>());
        // Index 1 is PDF, so the first chooser offers ".pdf" and the second, after index 0,
        // ".xlsx".
        opened->cxComboFormaExportar->setCurrentIndex(1);
        opened->b_arquivo->click();
        opened->cxComboFormaExportar->setCurrentIndex(0);
        opened->b_arquivo->click();
        // Once a path is typed, the chooser opens on it.
        opened->caminho->setText(path(QStringLiteral("sub/balanco.xlsx")));
        opened->b_arquivo->click();
        // Closing the dialog lets the modal exportar_relatorio call return.
        opened->B_Sair->click();
    });
    window->exportar_relatorio(&query, &pdf.report, 0);
    QDir::setCurrent(before);

    ASSERT_EQ(offered.size(), 3u);
    EXPECT_EQ(offered[0].folder, expectedFolder);
    // The working folder, set to the test's own folder above, is never what is offered.
    EXPECT_NE(offered[0].folder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(offered[0].name, QStringLiteral("Balanço Patrimonial (Financeiro).pdf"));
    EXPECT_EQ(offered[1].folder, expectedFolder);
    EXPECT_EQ(offered[1].name, QStringLiteral("Balanço Patrimonial (Financeiro).xlsx"));
    EXPECT_EQ(offered[2].folder, QDir(path(QStringLiteral("sub"))).absolutePath());
    EXPECT_EQ(offered[2].name, QStringLiteral("balanco.xlsx"));
}

TEST_F(ExportDialog, TheSuccessMessageOpensOverTheDialogWithItsTitleWhole)
{
    struct Box {
        QString title;
        QRect frame;
        int width = 0;
        QWidget* parent = nullptr;
    };
    std::vector<Box> boxes;
    // Any modal that is not a message box is closed so the saves cannot hang on it.
    const test::ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        boxes.push_back({box->windowTitle(), box->frameGeometry(), box->width(), box->parentWidget()});
        // No where the box offers it, which declines opening the workbook; other boxes are
        // accepted.
        box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->accept();
    });
    // A PDF's "done" and a workbook's question, with its title of its own.
    save(QStringLiteral("PDF"), path(QStringLiteral("relatorio")));
    // With this callable set, the Excel save is expected to end in the completion question titled
    // kConcluido; the fixed bytes are never read back.
    dialog->figurasRelatorio = [] { return QByteArray("PK workbook"); };
    save(QStringLiteral("Excel"), path(QStringLiteral("figuras.xlsx")));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].title, kConcluido);
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.title.toStdString());
        EXPECT_EQ(box.parent, dialog.get()) << "not over the export dialog";
        EXPECT_TRUE(dialog->frameGeometry().contains(box.frame.center()))
            << "centre outside the dialog";
        // Room for the title in a bold face and the title bar's buttons.
        EXPECT_GE(box.width, QFontMetrics(bold).horizontalAdvance(box.title) + 90);
    }
}

TEST_F(ExportDialog, EachToolbarButtonHasAnAltKeyOfItsOwnInEveryLanguage)
{
    for (int language : {lang::LanguageDispatcher::Portuguese, lang::LanguageDispatcher::Spanish,
                         lang::LanguageDispatcher::English}) {
        SCOPED_TRACE(language);
        lang::LanguageDispatcher dispatcher;
        dispatcher.setActiveLanguage(language);
        QMap<QKeySequence, QString> keys;
        // The two buttons the dialog's toolbar shows, checked for a mnemonic each that the other
        // does not share.
        for (forms::SpeedButton* button : {dialog->B_Localiza, dialog->B_Sair}) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(key.isEmpty()) << button->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << button->text().toStdString() << " shares "
                                             << key.toString().toStdString() << " with "
                                             << keys.value(key).toStdString();
            keys.insert(key, button->text());
        }
        // Save's key saves (and, with no path, says so); the dialog stays.
        // (Shown afresh: the offscreen platform does not give the activation
        // back after a message box, and keys reach only the active window.)
        dialog->hide();
        ASSERT_TRUE(test::showActive(*dialog));
        // With no path, Save's key shows the empty-path message and writes nothing.
        dialog->caminho->clear();
        {
            test::MessageBoxScript script;
            QTest::keySequence(dialog.get(), QKeySequence::mnemonic(dialog->B_Localiza->text()));
            // A shortcut clicks after the button's short animation.
            EXPECT_TRUE(QTest::qWaitFor([&] { return script.texts().size() == 1; }, test::kPatienceMs));
        }
        EXPECT_TRUE(dialog->isVisible());
        // Back to Portuguese, so the Exit key after the loop is read from the Portuguese text.
        dispatcher.setActiveLanguage(lang::LanguageDispatcher::Portuguese);
    }
    // Exit's key closes it.
    dialog->hide();
    ASSERT_TRUE(test::showActive(*dialog));
    QTest::keySequence(dialog.get(), QKeySequence::mnemonic(dialog->B_Sair->text()));
    // The shortcut clicks after the button's animation, so closing is waited for rather than
    // checked at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }, test::kPatienceMs));
}

TEST_F(ExportDialog, ATypedFormatThatNamesNoItemMeansPdf)
{
    test::MessageBoxScript script;
    // "Planilha" names no item of the combo, and such text exports as PDF, appending ".pdf".
    save(QStringLiteral("Planilha"), path(QStringLiteral("saida")));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("saida.pdf"))));
}

TEST_F(ExportDialog, TheFileChooserAddsTheWorkbookExtension)
{
    test::whenModal<QFileDialog>([&](QFileDialog* chooser) {
        // Typed as a user types it, without an extension.
        auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            ADD_FAILURE() << "the file chooser has no file name box";
            chooser->reject();
            return;
        }
        name->setText(path(QStringLiteral("balanco")));
        // The dialog starts on Excel, so the chooser adds ".xlsx" to the bare name.
        QTest::keyClick(name, Qt::Key_Return);
    });
    dialog->b_arquivo->click();
    EXPECT_EQ(dialog->caminho->text(), path(QStringLiteral("balanco.xlsx")));
}

TEST_F(ExportDialog, ExportarRelatorioRunsTheDialogModallyAndReleasesIt)
{
    dialog.reset();
    QPointer<forms::TF_RelatorioExportar> seen;
    bool fieldsSet = false;
    test::whenModal<forms::TF_RelatorioExportar>([&](forms::TF_RelatorioExportar* opened) {
        seen = opened;
        // Checked inside the handler because the dialog is gone once exportar_relatorio returns;
        // the column count 3 reaches NumeroTotalColunas.
        fieldsSet = forms::F_RelatorioExportar == seen && seen->Q_Registro == &query &&
                    seen->ppRelatorio == &pdf.report && seen->NumeroTotalColunas == 3;
        opened->B_Sair->click();
    });
    window->exportar_relatorio(&query, &pdf.report, 3);

    EXPECT_TRUE(fieldsSet);
    // The dialog is released with a deferred delete, so both pointers are null only after deferred
    // deletes run.
    test::processDeferredDeletes();
    EXPECT_TRUE(seen.isNull());
    EXPECT_TRUE(forms::F_RelatorioExportar.isNull());
}

} // namespace
