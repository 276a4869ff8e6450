/*
 * Lists the accounting inconsistencies the database recorded, in a grid, and prints them as a
 * report. The constructor opens Q_Inconsistencia, and showRows loads its rows into
 * DS_Inconsistencia. The grid sees that model through CaptionedColumns, which gives each field
 * listed in kColumns its translated caption, puts those columns in order at their widths, and
 * hides every other field. A label in a footer strip under the grid shows the row count and stays
 * under the grid's first visual column. The report reads its rows through Q_Relatorio, and
 * RelatorioBeforePrint copies the captions that FormCreate computed into the report header before
 * each print.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "InconsistencyReportLayout.h"

#include "data/SessionQueries.h"
#include "forms/base/SpeedButton.h"
#include "forms/base/ToolbarPanel.h"
#include "platform/app/Application.h"
#include "platform/db/SqlResource.h"
#include "platform/report/ReportOutput.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/QueryTableModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace zepra::errors {

// A QPointer, so anyone reading it gets null rather than a dangling pointer once the window is
// deleted.
QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

namespace {

// One grid column. The caption is a translation source text, resolved with tr each time it is
// shown. The field is matched against the query's field names without regard to case.
struct GridColumn {
    const char* caption;
    const char* field;
    int width; // pixels; 0: what is left of the grid
};

// The captions are the window's texts, translated as it shows them.
constexpr GridColumn kColumns[] = {
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Empresa"), "CODIGO_EMPRESA", 76},
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Data"), "DATA", 74},
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Chave"), "CHAVE", 69},
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Espécie"), "ESPECIE", 126},
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Documento"), "DOCUMENTO", 146},
    {QT_TRANSLATE_NOOP("zepra::errors::TF_ProcessarContabilizacaoInconsistencia", "Descrição"), "DESCRICAO", 0},
};

// Returns the kColumns entry whose field matches ignoring case, so "descricao" from the query
// finds DESCRICAO. Returns null for any unlisted field and for an empty name, which is what
// fieldOf gives for a section out of range.
const GridColumn* columnFor(const QString& field)
{
    for (const GridColumn& column : kColumns) {
        if (field.compare(QLatin1String(column.field), Qt::CaseInsensitive) == 0)
            return &column;
    }
    return nullptr;
}

} // namespace

// The query's rows under the grid's captions; the grid shows only the
// fields that have one, in the order of kColumns.
class CaptionedColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only horizontal display headings are replaced; other roles and the vertical header come from
    // the source. The caption is translated on every call, so emitting headerDataChanged after a
    // language change is enough to refresh it.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            if (const GridColumn* column = columnFor(fieldOf(section)))
                return TF_ProcessarContabilizacaoInconsistencia::tr(column->caption);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    // Hides what has no caption and puts the rest in order, at their widths.
    void arrange(QHeaderView& header) const
    {
        // Counts only the columns the query actually has. For example, if DATA is missing, Empresa
        // goes to visual position 0 and Chave to 1, not 2.
        int visual = 0;
        for (const GridColumn& column : kColumns) {
            const int logical = fieldIndex(QLatin1String(column.field));
            if (logical < 0)
                continue;
            header.setSectionHidden(logical, false);
            // Earlier moves shift visual positions, so the current position is looked up again for
            // each column before moving it.
            header.moveSection(header.visualIndex(logical), visual++);
            // The 0-width column keeps its size here. setStretchLastSection below makes the last
            // visible section fill the rest of the grid, which is Descrição when the query has it.
            if (column.width > 0)
                header.resizeSection(logical, column.width);
        }
        // A second pass hides every query field without a kColumns entry. The first pass also
        // shows again any listed field that an earlier load left hidden.
        for (int logical = 0; logical < columnCount(); ++logical) {
            if (!columnFor(fieldOf(logical)))
                header.setSectionHidden(logical, true);
        }
        header.setStretchLastSection(true);
    }

    // Returns -1 when no source is set; arrange skips any negative index as a field the query
    // lacks.
    int fieldIndex(const QString& field) const
    {
        return rows() ? rows()->fieldIndex(field) : -1;
    }

private:
    const widgets::QueryTableModel* rows() const
    {
        // The constructor sets DS_Inconsistencia, a QueryTableModel, as the source, and this cast
        // relies on that.
        return static_cast<const widgets::QueryTableModel*>(sourceModel());
    }
    QStringList sourceFields() const { return rows() ? rows()->fieldNames() : QStringList(); }
    // QStringList::value returns an empty string for an index out of range, and columnFor maps
    // that to no column.
    QString fieldOf(int section) const { return sourceFields().value(section); }
};

// Q_Relatorio is built on Q_Inconsistencia, which the class declares earlier, so the query already
// exists here. Declaring the two in the other order would hand the pipeline an unconstructed
// query.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
    , ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"), 8))
    , B_Imprime(Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), {}, {}))
    , DS_Inconsistencia(new widgets::QueryTableModel(this))
    , cxGrid1(new widgets::GridView(this))
    , cxGrid1Total(new QLabel(this))
    , Relatorio(QStringLiteral("Relatorio"))
    , Q_Relatorio(QStringLiteral("Q_Relatorio"), Q_Inconsistencia)
    , m_columns(new CaptionedColumns(this))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(885, 560);
    bindClick(B_Imprime, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    // The grid reaches the rows only through m_columns, so the captions, order and hiding all
    // apply to it.
    m_columns->setSourceModel(DS_Inconsistencia);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(m_columns);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->verticalHeader()->hide();
    // One line per row, in the 11-pixel font the column widths were made for.
    cxGrid1->setWordWrap(false);
    QFont gridFont = cxGrid1->font();
    gridFont.setPixelSize(11);
    cxGrid1->setFont(gridFont);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

    // The footer row: the count sits under the first column and follows it
    // when the column is resized or the grid scrolls sideways.
    cxGrid1Total->setObjectName(QStringLiteral("cxGrid1Total"));
    auto* footer = new QWidget(this);
    // The footer strip is one grid row tall.
    footer->setFixedHeight(cxGrid1->verticalHeader()->defaultSectionSize());
    cxGrid1Total->setParent(footer);
    const auto placeTotal = [this] {
        const QHeaderView* header = cxGrid1->horizontalHeader();
        // logicalIndex(0) is the column shown first, Empresa once arrange has run.
        // sectionViewportPosition is negative when the grid is scrolled past it. frameWidth moves
        // the label from the grid's outer edge to where the columns start.
        const int first = header->logicalIndex(0);
        cxGrid1Total->setGeometry(cxGrid1->frameWidth() + header->sectionViewportPosition(first), 0,
                                  header->sectionSize(first), cxGrid1Total->parentWidget()->height());
    };
    // Each of these four signals can change where the first column sits on screen, so each one
    // re-places the label.
    connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionResized, this, placeTotal);
    connect(cxGrid1->horizontalHeader(), &QHeaderView::sectionMoved, this, placeTotal);
    connect(cxGrid1->horizontalHeader(), &QHeaderView::geometriesChanged, this, placeTotal);
    connect(cxGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, placeTotal);

    auto* body = new QVBoxLayout(this);
    // The top margin leaves room for the toolbar panel, which is not part of this layout.
    body->setContentsMargins(0, forms::ToolbarPanel::kHeight, 0, 0);
    body->setSpacing(0);
    body->addWidget(cxGrid1);
    body->addWidget(footer);

    // The layout creates the labels pplbEmpresa and pplbPeriodo, which RelatorioBeforePrint looks
    // up by name, so it must run before any print.
    layOutInconsistencyReport(Relatorio);
    Relatorio.setPipeline(&Q_Relatorio);
    Relatorio.setBeforePrint([this](report::Report&) { RelatorioBeforePrint(); });

    Q_Inconsistencia.setSql(db::sqlResourceLines(QStringLiteral("errors/inconsistencias.sql")));
    Q_Inconsistencia.open();
    showRows();
    retranslateUi();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    // The base windows destroy the grid after this part of the window is
    // gone, and hiding it moves its header: the footer must no longer follow.
    cxGrid1->horizontalHeader()->disconnect(this);
    cxGrid1->horizontalScrollBar()->disconnect(this);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The base step runs first; it handles pending events and marks the single window as created.
    TF_Single_Form5::FormCreate();
    // A failure here is reported and the window still opens, with the
    // captions computed up to that point.
    app::guard([this] { fillCaptions(); });
}

void TF_ProcessarContabilizacaoInconsistencia::fillCaptions()
{
    sEmpresaContabil = data::NomeEmpresa(data::EmpresaAtual().toDouble());
    // The server's date, asked twice: a period of one day, today.
    const QDate from = data::DataServidor().date();
    const QDate to = data::DataServidor().date();
    // A default QLocale, so the short date format follows the application's locale.
    const QLocale locale;
    sPeriodoContabil = locale.toString(from, QLocale::ShortFormat) + QStringLiteral(" a ") +
                       locale.toString(to, QLocale::ShortFormat);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    // Only the base step runs, which records this window's objectName as the current window name.
    TF_Single_Form5::FormShow();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // Holds whatever fillCaptions last stored. If the company name lookup threw, both captions are
    // empty; if only the date failed, only the period is empty.
    Relatorio.component<report::Label>(QStringLiteral("pplbEmpresa")).setCaption(sEmpresaContabil);
    Relatorio.component<report::Label>(QStringLiteral("pplbPeriodo")).setCaption(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    // The device is set to the printer on every click, before the job starts.
    Relatorio.setDeviceType(report::DeviceType::Printer);
    report::printReport(Relatorio, report::PrintJob{this, 0});
}

void TF_ProcessarContabilizacaoInconsistencia::reloadInconsistencies()
{
    // Closing first makes open run the statement again, so rows recorded since the previous open
    // are included.
    Q_Inconsistencia.close();
    Q_Inconsistencia.open();
    showRows();
}

int TF_ProcessarContabilizacaoInconsistencia::inconsistencyCount() const
{
    // Gives 0 for a query that is not open, so showTotal then shows "Total:0" instead of asking a
    // closed query for its count.
    return Q_Inconsistencia.isActive() ? Q_Inconsistencia.recordCount() : 0;
}

void TF_ProcessarContabilizacaoInconsistencia::showRows()
{
    DS_Inconsistencia->load(Q_Inconsistencia);
    // arrange runs after every load, so reloaded columns get the same order, widths and hiding.
    m_columns->arrange(*cxGrid1->horizontalHeader());
    showTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::showTotal()
{
    // The count is formatted by the default locale and follows the colon with no space; under a
    // Brazilian Portuguese locale, 1234 shows as "Total:1.234".
    cxGrid1Total->setText(tr("Total:%1").arg(QLocale().toString(inconsistencyCount())));
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    // std::max keeps the range valid when the model has no columns, giving 0 to 0 instead of 0 to
    // -1.
    showTotal();
    // The grid asks its headings again.
    if (m_columns)
        Q_EMIT m_columns->headerDataChanged(Qt::Horizontal, 0, std::max(0, m_columns->columnCount() - 1));
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event)
{
    TF_Single_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

} // namespace zepra::errors
