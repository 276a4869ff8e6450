/*
 * Shows a list of documents in a sortable table over a DocumentListModel, with a bold caption, a
 * count-and-total label, a change notice and an export button. open runs the read inside
 * ReportRun::execute, then builds the dialog from the result and runs it modally. The constructor
 * takes the total, the count and the change notice from the list before moving the list into the
 * model. Export asks for a path in the application's own file dialog, writes the model's rows in
 * their current order to a workbook through an OutputTransaction, and remembers the path for the
 * next export.
 */
#include "DocumentListDialog.h"

#include "forms/export/SaveLocation.h"
#include "forms/run/ReportRun.h"

#include "DocumentChangeNotice.h"
#include "DocumentListModel.h"

#include "platform/app/Application.h"
#include "platform/figures/FigureWriters.h"
#include "platform/files/OutputTransaction.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zepra::forms {

DocumentListDialog::DocumentListDialog(DocumentList list, figures::FigureHeading heading,
                                       QWidget* parent)
    : QDialog(parent)
    , m_heading(std::move(heading))
{
    setObjectName(QStringLiteral("F_Documentos"));
    // The rows were read after the report, at a moment of their own.
    m_heading.moment = list.moment;
    setWindowTitle(tr("Documentos - %1").arg(list.caption));
    resize(900, 520);

    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(list.caption, this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);

    // The total, the count and the change notice are taken from list before the next-but-one line
    // moves it into the model, so list must not be read after that move.
    const QString total = documentAmountText(list.total());
    const int count = int(list.lines.size());
    m_change = new DocumentChangeNotice(list, this);
    m_model = new DocumentListModel(std::move(list), this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Grid_Documentos"));
    m_table->setModel(m_model);
    // Shown in the order the statement read them until a heading is clicked:
    // the header's default indicator (first column, descending) would sort
    // the rows the moment sorting is enabled, so it goes first.
    m_table->horizontalHeader()->setSortIndicatorShown(false);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(false);
    // Every column sizes to its contents except Party, which takes the remaining width; stretching
    // the last section is turned off so the last column does not grow as well.
    m_table->horizontalHeader()->setSectionResizeMode(DocumentColumn::Party, QHeaderView::Stretch);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    // Each row is one text line high plus 6 pixels of padding.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // The indicator stays hidden until the first click on a heading changes it, and stays shown
    // from then on; the connection's context is m_table, so it ends when the table does.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, m_table,
            [this] { m_table->horizontalHeader()->setSortIndicatorShown(true); });
    layout->addWidget(m_table, 1);

    // %n picks the singular or plural translation from count, and %1 is the formatted total; with
    // count 3, the text begins "3 documento(s)".
    m_total = new QLabel(tr("%n documento(s)    Total: %1", nullptr, count).arg(total), this);
    m_total->setObjectName(QStringLiteral("L_Total"));
    m_total->setFont(bold);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_total);
    layout->addWidget(m_change);

    auto* buttons = new QDialogButtonBox(this);
    m_export = buttons->addButton(tr("&Exportar..."), QDialogButtonBox::ActionRole);
    m_export->setObjectName(QStringLiteral("B_Exportar"));
    buttons->addButton(tr("&Fechar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_export, &QPushButton::clicked, this, app::guarded([this] { exportClicked(); }));
    layout->addWidget(buttons);
}

DocumentListDialog::~DocumentListDialog() = default;

void DocumentListDialog::open(QWidget* parent, const QString& reportName,
                              const std::function<DocumentList()>& read, figures::FigureHeading heading)
{
    DocumentList documents;
    // The lambda captures documents by reference and fills it while execute runs it; step names
    // the stage before read is called.
    ReportRun::execute(parent, reportName, [&](const db::StepObserver& step) {
        step(tr("Documentos do valor"));
        documents = read();
    });
    // If execute throws, this line is never reached and no dialog is shown; the dialog lives on
    // the stack only for the length of exec.
    DocumentListDialog dialog(std::move(documents), std::move(heading), parent);
    dialog.exec();
}

void DocumentListDialog::exportTo(const QString& path) const
{
    // The model's list is the one its sort reorders in place, so the workbook follows the row
    // order on screen.
    const QByteArray workbook = figures::figureWorkbook(m_heading, {documentTable(m_model->list())});
    files::OutputTransaction output;
    // Nothing takes effect until commit; if write throws, commit is never reached.
    output.write(path, workbook);
    output.commit();
}

void DocumentListDialog::exportClicked()
{
    // The application's own dialog, the same on every desktop.
    QFileDialog ask(this, tr("Exportar documentos"));
    ask.setObjectName(QStringLiteral("SaveDialog_Documentos"));
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setFileMode(QFileDialog::AnyFile);
    ask.setOptions(QFileDialog::DontUseNativeDialog);
    ask.setNameFilter(tr("Pasta de trabalho do Excel (*.xlsx)"));
    // Where this list was last saved, else the user's documents folder with
    // the list's title as the name.
    aimSaveDialog(ask, m_lastExport, windowTitle(), QStringLiteral("xlsx"));
    // A cancelled dialog, or one accepted with no file, writes nothing and keeps m_lastExport as
    // it was.
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty())
        return;
    const QString path = ask.selectedFiles().constFirst();
    exportTo(path);
    // Set only after exportTo returns, so a failed export keeps offering the previous path.
    m_lastExport = path;
}

} // namespace zepra::forms
