/*
 * Builds the common frame of the lookup dialogs and routes their input. The constructor lays out
 * the toolbar, a body layout that derived dialogs fill, and a read-only grid with single-row
 * selection over m_rows, then builds the menus. The dialog itself carries the menu actions. Query
 * results reach the grid only through openQuery, which loads m_rows, calls QueryAfterOpen and
 * makes the first row current. Enter depends on focus: in the value box, the event filter turns it
 * into Localizar1 and runSearch; elsewhere OK1 accepts the dialog. showEvent runs FormShow with
 * m_showing set, so pressOK can defer the accept until exec's event loop is running.
 */
#include "LookupDialog.h"

#include "platform/widgets/QueryTableModel.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace zepra::lookup {

namespace {

constexpr int kToolbarHeight = 37;

// Covers both the main Return key and keypad Enter. OK1 and Localizar1 share this list, which is
// why the value box needs the event filter to decide between them.
const QList<QKeySequence> kEnterKeys{QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};

bool isEnterKey(const QEvent* event)
{
    // Called only after the event type is checked as ShortcutOverride or KeyPress, both of which
    // are QKeyEvent, so the static cast holds.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

LookupDialog::LookupDialog(const QString& gridName, QWidget* parent)
    : QDialog(parent)
    , m_rows(new widgets::QueryTableModel(this))
{
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildToolbar();
    layout->addWidget(toolbar);
    m_body = new QVBoxLayout();
    m_body->setSpacing(0);
    // Stretch 1 gives the body all the height that the fixed-height toolbar leaves.
    layout->addLayout(m_body, 1);

    m_grid = new QTableView(this);
    m_grid->setObjectName(gridName);
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSortingEnabled(false); // the order is the statement's
    m_grid->verticalHeader()->hide();
    QFont titles = m_grid->horizontalHeader()->font();
    titles.setBold(true);
    m_grid->horizontalHeader()->setFont(titles);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A double click outside any row gives an invalid index and is ignored.
        if (index.isValid())
            app::guard([this] { DBGrid1DblClick(); });
    });

    // Comes after m_grid exists, because buildMenus sets the grid's context menu.
    buildMenus();
}

LookupDialog::~LookupDialog() = default;

void LookupDialog::buildToolbar()
{
    toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setFixedHeight(kToolbarHeight);
    // The Window colour below is painted only because auto-fill is on.
    toolbar->setAutoFillBackground(true);
    QPalette white = toolbar->palette();
    white.setColor(QPalette::Window, Qt::white);
    toolbar->setPalette(white);
    m_toolbarLayout = new QHBoxLayout(toolbar);
    m_toolbarLayout->setContentsMargins(2, 2, 2, 2);
    m_toolbarLayout->setSpacing(2);

    auto button = [this](const QString& name) {
        auto* b = new QToolButton(toolbar);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        m_toolbarLayout->addWidget(b);
        return b;
    };
    B_OK = button(QStringLiteral("B_OK"));
    B_Cancela = button(QStringLiteral("B_Cancela"));
    auto* divider = new QFrame(toolbar);
    divider->setObjectName(QStringLiteral("ToolButton1"));
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    m_toolbarLayout->addWidget(divider);
    B_Tabela = button(QStringLiteral("B_Tabela"));
    B_Tabela->setVisible(false); // kept for the callers that name it; never shown
    // The stretch keeps the buttons packed at the left.
    m_toolbarLayout->addStretch(1);

    connect(B_OK, &QToolButton::clicked, this, app::guarded([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, app::guarded([this] { B_CancelaClick(); }));
}

QToolButton* LookupDialog::addToolbarButton(const QString& objectName)
{
    auto* b = new QToolButton(toolbar);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Inserted just before the hidden B_Tabela, so each added button lands after the divider and
    // after any button added earlier, but before the stretch.
    m_toolbarLayout->insertWidget(m_toolbarLayout->indexOf(B_Tabela), b);
    return b;
}

void LookupDialog::buildMenus()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts(kEnterKeys);
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The dialog carries the actions, so their keys work wherever the focus
    // is inside it.
    addActions({Pesquisar1, OK1, Cancela1});
    connect(Pesquisar1, &QAction::triggered, this, app::guarded([this] { Pesquisar1Click(); }));
    connect(OK1, &QAction::triggered, this, app::guarded([this] { OK1Click(); }));
    connect(Cancela1, &QAction::triggered, this, app::guarded([this] { Cancela1Click(); }));

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, so the grid maps it
    // through its viewport rather than through itself.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(m_grid->viewport()->mapToGlobal(pos)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    // Shown in the menu only: the value box's event filter runs it on Enter,
    // which would otherwise be the window-wide OK key.
    Localizar1->setShortcuts(kEnterKeys);
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    connect(Localizar1, &QAction::triggered, this, app::guarded([this] { Localizar1Click(); }));
}

void LookupDialog::retranslateUi()
{
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void LookupDialog::attachValueBox(QLineEdit* box)
{
    m_valueBox = box;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { PopupMenu2->popup(box->mapToGlobal(pos)); });
    // The dialog watches the box's events; eventFilter recognises the box through m_valueBox.
    box->installEventFilter(this);
}

void LookupDialog::focusWithTextSelected(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    // While a window is being shown Qt settles the line edit's pending state
    // once the event loop runs, which drops a selection made now; select
    // again then.
    QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void LookupDialog::enableTitleClicks()
{
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { app::guard([this, column] { DBGrid1TitleClick(column); }); });
}

// Does nothing by default; only dialogs that call enableTitleClicks and override this sort.
void LookupDialog::DBGrid1TitleClick(int) {}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_valueBox) {
        // Enter in the value box searches: claim the key before it becomes
        // the dialog's OK shortcut, then run the value box's menu command.
        if (event->type() == QEvent::ShortcutOverride && isEnterKey(event)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && isEnterKey(event)) {
            // Runs the same guarded handler as the menu command, so Enter behaves exactly like
            // choosing Localizar1.
            Localizar1->trigger();
            return true;
        }
    }
    // Every other event, and every event of other watched objects, goes to the base unchanged.
    return QDialog::eventFilter(watched, event);
}

void LookupDialog::B_OKClick()
{
    accept();
}

void LookupDialog::B_CancelaClick()
{
    reject();
}

void LookupDialog::Localizar1Click()
{
    runSearch();
    // Focus moves to the grid, so a second Enter presses OK on the current row.
    m_grid->setFocus();
}

void LookupDialog::DBGrid1DblClick()
{
    B_OKClick();
}

void LookupDialog::pressOK()
{
    // exec's loop is waiting only after showEvent returns. For example, acceptSingleMatch called
    // from FormShow with one row posts the accept, which closes the dialog right after it appears.
    if (m_showing)
        QMetaObject::invokeMethod(this, app::guarded([this] { B_OKClick(); }), Qt::QueuedConnection);
    else
        B_OKClick();
}

void LookupDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore from minimised; only
    // the dialog's own show runs FormShow.
    if (event->spontaneous())
        return;
    // Puts m_showing back to false when this scope ends, whether FormShow returns or throws.
    QScopedValueRollback<bool> showing(m_showing, true);
    app::guard([this] { FormShow(); });
}

void LookupDialog::changeEvent(QEvent* event)
{
    // Captions are refreshed before the base handles the change.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void LookupDialog::openQuery()
{
    try {
        Query.open();
    } catch (...) {
        // Clears the grid so it shows no rows of the earlier statement, then passes the error to
        // the caller.
        m_rows->clear();
        throw;
    }
    // Order matters: the rows are loaded first, QueryAfterOpen then sees them, and only afterwards
    // is the first row made current.
    m_rows->load(Query);
    QueryAfterOpen();
    makeFirstRowCurrent();
}

void LookupDialog::closeQuery()
{
    Query.close();
    m_rows->clear();
}

int LookupDialog::rowCount() const
{
    return m_rows->rowCount();
}

int LookupDialog::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void LookupDialog::makeFirstRowCurrent()
{
    // Uses the grid's current model, which may be the one set through setGridModel, so hidden
    // columns and rows are counted in that model.
    QAbstractItemModel* model = m_grid->model();
    if (model->rowCount() == 0)
        return;
    int column = 0;
    // Skips hidden leading columns but stops at the last column, so a current cell is set whenever
    // there are rows. With columns 0 and 1 hidden out of three, the current cell is (0, 2).
    while (column < model->columnCount() - 1 && m_grid->isColumnHidden(column))
        ++column;
    m_grid->setCurrentIndex(model->index(0, column));
}

void LookupDialog::setGridModel(QAbstractItemModel* model)
{
    // Only the view changes; openQuery still loads m_rows, so the grid's rows come from it.
    m_grid->setModel(model);
}

} // namespace zepra::lookup
