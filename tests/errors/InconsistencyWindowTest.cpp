// The window that lists the recorded accounting inconsistencies: its grid,
// its captions, and the report it prints.
#include "ErrorDialogFixture.h"
#include "ModalDriver.h"

#include "errors/U_ProcessarContabilizacaoInconsistencia.h"
#include "forms/base/SpeedButton.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportGenerator.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

using namespace zepra;
using errors::TF_ProcessarContabilizacaoInconsistencia;

namespace {

// A description of more than 250 characters whose end is easy to spot.
QString longDescription()
{
    // Repeats the phrase until there are at least 300 characters, so cutting to 250 always drops
    // the end marker.
    QString text;
    while (text.size() < 300)
        text += QStringLiteral("Lançamento da nota sem conta contábil de contrapartida cadastrada; ");
    return text + QStringLiteral("FIM-DA-DESCRICAO");
}

class InconsistencyWindowTest : public test::ErrorDialogFixture {
protected:
    // data fills %1 and chave fills both %2 places; species and description fill %3 and %4 in one
    // pass, so record(10, "2025-03-01", "NFS", "Sem histórico") inserts (1, '2025-03-01', 10,
    // 'NFS', 'NF 10', 'Sem histórico').
    void record(int chave, const QString& data, const QString& especie, const QString& descricao)
    {
        // Recorded in the host's session, which the library shares: the rows
        // belong to the session that recorded them.
        onHostSession(QStringLiteral("insert into zepra_fis.inconsistencia_contabilizacao "
                                      "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                                      "values (1, '%1', %2, '%3', 'NF %2', '%4')")
                           .arg(data)
                           .arg(chave)
                           .arg(especie, descricao));
    }
    // The window is owned here and destroyed when the test ends.
    std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> createWindow()
    {
        return std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia>(
            forms::Form::create<TF_ProcessarContabilizacaoInconsistencia>());
    }
    // The server's own date in the DD/MM/YYYY form the window uses for its period, so both sides
    // agree even if the client clock differs.
    QString serverDate() const
    {
        return m_testDb->scalar(QStringLiteral("select to_char(localtimestamp, 'DD/MM/YYYY')"));
    }
};

// Walks the header in visual order and maps each position to its model column, skipping hidden
// ones, so the list reads left to right as the user sees it.
QStringList visibleCaptions(const QTableView& grid)
{
    const QHeaderView* header = grid.horizontalHeader();
    QStringList captions;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            captions.append(grid.model()->headerData(logical, Qt::Horizontal).toString());
    }
    return captions;
}

// Finds the first column with that caption, hidden or not; an unknown caption gives an invalid
// value, which reads as 0 or "".
QVariant cell(const QTableView& grid, int row, const QString& caption)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.model()->headerData(column, Qt::Horizontal).toString() == caption)
            return grid.model()->index(row, column).data();
    }
    return {};
}

TEST_F(InconsistencyWindowTest, GridCutsTheDescriptionThatTheReportPrintsWholeAndWrapping)
{
    m_testDb->exec(QStringLiteral("insert into zepra_fis.empresa (codigo_empresa, razao_social) "
                                  "values (1, 'Comércio Alfa')"));
    // Sets company 1 as current in the host's session, which the window reads for its company
    // caption.
    onHostSession(QStringLiteral("call zepra.pkg_zepra_set_empresa(1)"));
    const QString description = longDescription();
    // The long row is recorded first but has the later date, so date ordering must move it second.
    record(11, QStringLiteral("2025-03-02"), QStringLiteral("NFE"), description);
    record(10, QStringLiteral("2025-03-01"), QStringLiteral("NFS"), QStringLiteral("Sem histórico"));

    const auto window = createWindow();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(window->B_Imprime->text(), QStringLiteral("&Imprime"));
    const QTableView& grid = *window->cxGrid1;
    EXPECT_EQ(visibleCaptions(grid),
              (QStringList{QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Chave"),
                           QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição")}));
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(window->cxGrid1Total->text(), QStringLiteral("Total:2"));
    // Ordered by date: the long one second, cut to 250 characters.
    EXPECT_EQ(cell(grid, 0, QStringLiteral("Chave")).toInt(), 10);
    EXPECT_EQ(cell(grid, 1, QStringLiteral("Descrição")).toString(), description.left(250));

    EXPECT_EQ(window->sEmpresaContabil, QStringLiteral("COMéRCIO ALFA"));
    const QString today = serverDate();
    EXPECT_EQ(window->sPeriodoContabil, today + QStringLiteral(" a ") + today);

    // The report is built from the window's own report without printing it.
    const report::PageModel model = report::ReportGenerator().generate(window->Relatorio);
    ASSERT_EQ(model.pageCount(), 1);
    const report::Page& page = model.pages.front();
    EXPECT_EQ(page.find(QStringLiteral("pplbEmpresa"))->text(), QStringLiteral("COMéRCIO ALFA"));
    EXPECT_EQ(page.find(QStringLiteral("pplbPeriodo"))->text(), today + QStringLiteral(" a ") + today);
    const auto printed = page.findAll(QStringLiteral("ppDESCRICAO_ERRO"));
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0]->text(), QStringLiteral("Sem histórico"));
    const report::TextItem* whole = printed[1]->asText();
    ASSERT_NE(whole, nullptr);
    EXPECT_GT(whole->lines.size(), 3);
    // The wrapped lines joined by spaces give back the whole trimmed text, so wrapping breaks only
    // at spaces and loses no words.
    EXPECT_EQ(whole->lines.join(QLatin1Char(' ')), description.trimmed());
    // The description box is no wider than 85.461 mm, so long text wraps inside it.
    EXPECT_LE(whole->rect.width(), 85.461 + 1e-6);
    // The detail line grows with the description: nothing prints over it.
    EXPECT_GT(printed[1]->bounds().height(), 3 * 3.44);
    // The first printed date is the earlier row's, in DD/MM/YYYY.
    EXPECT_EQ(page.find(QStringLiteral("ppDATA"))->text(), QStringLiteral("01/03/2025"));
}

TEST_F(InconsistencyWindowTest, CompanyCaptionWithoutACurrentCompanyIsAllCompanies)
{
    const auto window = createWindow();
    // With no current company set, the caption reads "<Todas>" and nothing is listed.
    EXPECT_EQ(window->sEmpresaContabil, QStringLiteral("<Todas>"));
    EXPECT_EQ(window->inconsistencyCount(), 0);
    EXPECT_EQ(window->cxGrid1Total->text(), QStringLiteral("Total:0"));
}

TEST_F(InconsistencyWindowTest, CaptionFailureIsReportedAndTheWindowStillOpens)
{
    // The company lookup fails with SQLSTATE 42883, an undefined function.
    m_testDb->exec(QStringLiteral("alter function zepra.pkg_zepra_get_empresa() rename to empresa_ausente"));
    test::ModalWatcher watcher([](QWidget* modal) { modal->close(); });

    const auto window = createWindow();

    EXPECT_EQ(watcher.seen(), QStringList{QStringLiteral("F_Erro")});
    EXPECT_TRUE(errors::F_Erro->sMensagemTecnica.startsWith(QStringLiteral("42883: ")));
    // Both captions stay empty after the failure, yet the window was still created.
    EXPECT_TRUE(window->sEmpresaContabil.isEmpty());
    EXPECT_TRUE(window->sPeriodoContabil.isEmpty());
}

TEST_F(InconsistencyWindowTest, PrintSendsTheReportToThePrinter)
{
    record(1, QStringLiteral("2025-03-01"), QStringLiteral("NFS"), QStringLiteral("Sem histórico"));
    const auto window = createWindow();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("inconsistencias.pdf"));
    // The printer of a test is a file, without the print dialog.
    window->Relatorio.device().showPrintDialog = false;
    window->Relatorio.device().printToFileName = file;

    window->B_Imprime->click();

    // Printing selects the printer device.
    EXPECT_EQ(window->Relatorio.deviceType(), report::DeviceType::Printer);
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The file starts with the PDF signature, so the report was actually written.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
