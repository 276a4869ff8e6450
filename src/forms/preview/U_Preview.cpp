/*
 * A modal print preview: a toolbar with exit, print, page navigation and zoom, a report viewer, a
 * status line, and a context menu whose shortcuts stay active while it is closed. Execute attaches
 * a report, publishes the dialog through F_Preview, runs it maximized and undoes both on return.
 * The page box drives the viewer: entering it generates the report once per showing, leaving it or
 * pressing Enter goes to the typed page, and its other keys scroll or turn the viewer's pages.
 * Viewer page changes write back into the box. Escape is shared between the zoom list and the
 * window, and event filters decide which of them gets it.
 */
#include "U_Preview.h"

#include "NumEdit.h"

#include "platform/app/Application.h"
#include "platform/report/DrillKey.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/ComboBoxWidth.h"
#include "platform/widgets/Navy.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zepra::forms {

// Set to the preview running Execute and restored to the previous value when Execute returns, so
// nested previews unwind in order.
QPointer<TF_Preview> F_Preview;

namespace {

using report::ReportViewer;

// A text that should have been a whole number and is not.
class ConversionError : public std::runtime_error {
public:
    // The message quotes the text that failed to convert.
    explicit ConversionError(const QString& text)
        : std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(text).toStdString())
    {
    }
};

// One entry of the zoom list: its untranslated text and the viewer setting it selects.
struct ZoomChoice {
    const char* text;
    ReportViewer::ZoomSetting setting;
    int percent; // for the percentage setting
};

// In the list's order; the first whose text matches the list's applies.
constexpr ZoomChoice kZoomChoices[] = {
    {QT_TRANSLATE_NOOP("zepra::forms::TF_Preview", "Largura da Página"), ReportViewer::ZoomSetting::PageWidth, 0},
    {QT_TRANSLATE_NOOP("zepra::forms::TF_Preview", "Página Inteira"), ReportViewer::ZoomSetting::WholePage, 0},
    {QT_TRANSLATE_NOOP("zepra::forms::TF_Preview", "Tamanho Normal"), ReportViewer::ZoomSetting::Percentage, 100},
    {"10%", ReportViewer::ZoomSetting::Percentage, 10},
    {"25%", ReportViewer::ZoomSetting::Percentage, 25},
    {"50%", ReportViewer::ZoomSetting::Percentage, 50},
    {"75%", ReportViewer::ZoomSetting::Percentage, 75},
    {"100%", ReportViewer::ZoomSetting::Percentage, 100},
    {"150%", ReportViewer::ZoomSetting::Percentage, 150},
};

QLabel* navyLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    widgets::setNavyText(label, QPalette::WindowText);
    return label;
}

QFrame* loweredPanel(int width, int height, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedSize(width, height);
    return panel;
}

bool controlAlone(const QKeyEvent* event)
{
    // Ctrl and no other modifier; the keypad flag is ignored, so Ctrl+Home on the keypad counts
    // too.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Visualização"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    resize(979, 692);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar();
    layout->addWidget(ToolBar1);
    auto* toolBarEdge = new QFrame(this);
    toolBarEdge->setFrameShape(QFrame::HLine);
    toolBarEdge->setFrameShadow(QFrame::Sunken);
    layout->addWidget(toolBarEdge);

    ppViewer1 = new report::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // The viewer takes no focus, so keys stay with the page box and the dialog.
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(ppViewer1, 1);

    Panel1 = new QFrame(this);
    Panel1->setFixedHeight(15);
    auto* statusLayout = new QHBoxLayout(Panel1);
    statusLayout->setContentsMargins(4, 0, 4, 0);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    QFont statusFont = L_Status->font();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    statusLayout->addWidget(L_Status);
    statusLayout->addStretch(1);
    L_Dica = new QLabel(ReportViewer::figureHint(), Panel1);
    L_Dica->setObjectName(QStringLiteral("L_Dica"));
    // The figure hint shows only once a figure opener is set.
    L_Dica->setVisible(false);
    statusLayout->addWidget(L_Dica);
    layout->addWidget(Panel1);

    buildMenu();

    // Both the toolbar and the menu must exist before these connections, which use their widgets
    // and actions; each handler runs through app::guarded with this bound as its object.
    const auto guarded = [this](void (TF_Preview::*handler)()) {
        return app::guarded(std::bind_front(handler, this));
    };
    connect(B_Sair, &QToolButton::clicked, this, guarded(&TF_Preview::B_SairClick));
    connect(B_Imprime, &QToolButton::clicked, this, guarded(&TF_Preview::B_ImprimeClick));
    connect(SpeedButton3, &QToolButton::clicked, this, guarded(&TF_Preview::SpeedButton3Click));
    connect(SpeedButton4, &QToolButton::clicked, this, guarded(&TF_Preview::SpeedButton4Click));
    connect(SpeedButton5, &QToolButton::clicked, this, guarded(&TF_Preview::SpeedButton5Click));
    connect(SpeedButton6, &QToolButton::clicked, this, guarded(&TF_Preview::SpeedButton6Click));
    connect(NumEdit1, &TNumEdit::entered, this, guarded(&TF_Preview::NumEdit1Enter));
    connect(NumEdit1, &TNumEdit::exited, this, guarded(&TF_Preview::NumEdit1Exit));
    // Handlers that take arguments use lambdas around app::guard instead of guarded.
    connect(NumEdit1, &TNumEdit::keyDown, this,
            [this](QKeyEvent* event) { app::guard([&] { NumEdit1KeyDown(event); }); });
    connect(ppViewer1, &ReportViewer::pageChanged, this,
            [this](int page) { app::guard([&] { ppViewer1PageChange(page); }); });
    connect(ppViewer1, &ReportViewer::statusChanged, this,
            [this](const QString& text) { app::guard([&] { ppViewer1StatusChange(text); }); });
    connect(ppViewer1, &ReportViewer::figureActivated, this, [this](const report::DrillKey& key) {
        app::guard([&] { ppViewer1FigureActivated(key); });
    });
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, guarded(&TF_Preview::AdrockComboBox1Change));
    connect(Imprime1, &QAction::triggered, this, guarded(&TF_Preview::Imprime1Click));
    connect(Irparapgina1, &QAction::triggered, this, guarded(&TF_Preview::Irparapgina1Click));
    connect(Zoom1, &QAction::triggered, this, guarded(&TF_Preview::Zoom1Click));
    connect(Sair1, &QAction::triggered, this, guarded(&TF_Preview::Sair1Click));

    // The page box must not keep the menu's shortcuts for itself (Ctrl+Z
    // would undo in it instead of moving to the zoom list).
    NumEdit1->installEventFilter(this);
    // Escape on the open zoom list is the list's: it closes the list, and
    // the same key must not go on to close the window (as the menu's
    // shortcut or the dialog's own Escape) once the list is gone.
    m_zoomList = AdrockComboBox1->view()->window();
    m_zoomList->installEventFilter(this);
}

TF_Preview::~TF_Preview() = default;

// glyph is a QStyle::StandardPixmap passed as an int.
QToolButton* TF_Preview::speedButton(const QString& hint, int glyph)
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(glyph)));
    button->setFixedSize(25, 25);
    return button;
}

void TF_Preview::buildToolBar()
{
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    auto* bar = new QHBoxLayout(ToolBar1);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(0);

    const auto toolButton = [this](const QString& caption, const QString& hint, const QIcon& glyph) {
        auto* button = new QToolButton(this);
        button->setText(caption);
        button->setToolTip(hint);
        button->setIcon(glyph);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(65, 50);
        QFont font = button->font();
        font.setBold(true);
        button->setFont(font);
        widgets::setNavyText(button, QPalette::ButtonText);
        return button;
    };
    B_Sair = toolButton(tr("&Sair"), tr("Fechar a janela"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime = toolButton(tr("&Imprime"), tr("Imprimir o relatório"),
                           QIcon::fromTheme(QStringLiteral("document-print"),
                                            style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    bar->addWidget(B_Sair);
    bar->addWidget(B_Imprime);
    ToolButton7 = new QFrame(this);
    ToolButton7->setFrameShape(QFrame::VLine);
    ToolButton7->setFrameShadow(QFrame::Sunken);
    bar->addWidget(ToolButton7);

    Panel4 = new QWidget(this);
    // The two group panels sit in a 543-wide holder, which leaves room for the zoom panel to
    // widen.
    Panel4->setFixedSize(543, 50);
    auto* groups = new QHBoxLayout(Panel4);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(2);

    Panel2 = loweredPanel(155, 49, Panel4);
    auto* paging = new QVBoxLayout(Panel2);
    paging->setContentsMargins(3, 1, 3, 2);
    paging->setSpacing(1);
    Label2 = navyLabel(tr("Paginação"), Panel2);
    paging->addWidget(Label2);
    auto* pagingRow = new QHBoxLayout;
    pagingRow->setSpacing(1);
    SpeedButton3 = speedButton(tr("Primeira página"), QStyle::SP_MediaSkipBackward);
    SpeedButton4 = speedButton(tr("Página anterior"), QStyle::SP_MediaSeekBackward);
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedSize(34, 24);
    NumEdit1->setAlignment(Qt::AlignHCenter);
    // No decimals and no range (min and max both 0): any whole number leaves the box without a
    // range check.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setValue(1);
    NumEdit1->setMinValue(0);
    NumEdit1->setMaxValue(0);
    QFont boxFont(QStringLiteral("MS Sans Serif"));
    boxFont.setBold(true);
    boxFont.setPixelSize(13);
    NumEdit1->setFont(boxFont);
    SpeedButton5 = speedButton(tr("Próxima página"), QStyle::SP_MediaSeekForward);
    SpeedButton6 = speedButton(tr("Última página"), QStyle::SP_MediaSkipForward);
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(SpeedButton5),
                       static_cast<QWidget*>(SpeedButton6)})
        pagingRow->addWidget(w);
    paging->addLayout(pagingRow);
    groups->addWidget(Panel2);

    Panel3 = loweredPanel(138, 49, Panel4);
    auto* zoom = new QVBoxLayout(Panel3);
    zoom->setContentsMargins(6, 1, 6, 2);
    zoom->setSpacing(1);
    Label3 = navyLabel(tr("Zoom"), Panel3);
    zoom->addWidget(Label3);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    AdrockComboBox1->setEditable(false);
    // tr() is applied to the stored text here and again in AdrockComboBox1Change, giving the same
    // string, so the shown text matches its table entry.
    for (const ZoomChoice& choice : kZoomChoices)
        AdrockComboBox1->addItem(tr(choice.text));
    // Drawn 124 pixels wide for a narrower font than the machine may
    // substitute: the list and its panel grow to the right, where the toolbar
    // is empty, until the longest choice shows whole.
    const int zoomWidth = std::max(124, widgets::widthShowingEveryItem(*AdrockComboBox1));
    // If the items need 150, the list gets 150 and its panel 138 + 26 = 164; a font that fits in
    // 124 keeps 124 and 138.
    AdrockComboBox1->setFixedWidth(zoomWidth);
    Panel3->setFixedWidth(138 + zoomWidth - 124);
    zoom->addWidget(AdrockComboBox1);
    groups->addWidget(Panel3);
    groups->addStretch();

    bar->addWidget(Panel4);
    bar->addStretch();
    // Tab goes from the page box to the zoom list; the buttons take no focus.
    setTabOrder(NumEdit1, AdrockComboBox1);
}

void TF_Preview::buildMenu()
{
    PopupMenu1 = new QMenu(this);
    const auto item = [this](const QString& caption, const QKeySequence& shortcut) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setShortcut(shortcut);
        addAction(action); // active while the menu is closed
        return action;
    };
    Imprime1 = item(tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparator(); // N1
    Irparapgina1 = item(tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item(tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparator(); // N3
    Sair1 = item(tr("Sair"), QKeySequence(Qt::Key_Escape));
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding the list's window marks the list as closing until the event loop runs again, long
    // enough for the Escape that closed it to finish its delivery.
    if (watched == m_zoomList && event->type() == QEvent::Hide) {
        m_zoomListClosing = true;
        QTimer::singleShot(0, this, [this] { m_zoomListClosing = false; });
    }
    if (watched == NumEdit1 && event->type() == QEvent::ShortcutOverride) {
        // When the key pressed in the page box is one of the menu's shortcuts, the override is
        // ignored, so the shortcut fires instead of the edit taking the key.
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : {Imprime1, Irparapgina1, Zoom1, Sair1}) {
            if (action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Preview::keyPressEvent(QKeyEvent* event)
{
    // The status bar promises Enter on a selected figure wherever the focus
    // is; the page box handles its own Enter (a typed page goes first).
    if (event->key() == Qt::Key_Escape && zoomListHasTheKey()) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter, plain or on the keypad, opens the selected figure when there is one; otherwise it
    // follows the dialog's usual path.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        bool opened = false;
        app::guard([&] { opened = ppViewer1->openSelectedFigure(); });
        if (opened) {
            event->accept();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void TF_Preview::Execute(report::Report& report)
{
    // The previous value is kept so that a preview run from inside another restores it.
    const QPointer<TF_Preview> previous = F_Preview;
    F_Preview = this;
    // Runs on every way out of exec(), including an exception, detaching the report and restoring
    // F_Preview.
    const auto restore = qScopeGuard([&] {
        F_Preview = previous;
        setReport(nullptr);
    });
    setReport(&report);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::setReport(report::Report* report)
{
    ppViewer1->setReport(report);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for runs FormShow; a spontaneous one from the window system,
    // such as restoring the window, does not reset the page box or the zoom list.
    if (!event->spontaneous())
        app::guard([this] { FormShow(); });
}

void TF_Preview::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenu1->popup(event->globalPos());
}

void TF_Preview::FormShow()
{
    // Cleared so that the next entry into the page box generates the report again.
    Executed = false;
    // The list shows its first item; the viewer keeps its own zoom.
    const QSignalBlocker quiet(AdrockComboBox1);
    // Signals are blocked, so AdrockComboBox1Change neither applies a zoom nor moves the focus.
    AdrockComboBox1->setCurrentIndex(0);
}

void TF_Preview::SpeedButton3Click()
{
    ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click()
{
    ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click()
{
    ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click()
{
    ppViewer1->lastPage();
}

void TF_Preview::NumEdit1Enter()
{
    // The report is generated only on the first entry after each FormShow.
    if (!Executed) {
        ppViewer1->generate();
        Executed = true;
    }
}

void TF_Preview::NumEdit1Exit()
{
    // The value as text, read back as a whole number: a value beyond the
    // integer range is a conversion error, not a page.
    const QString text = QString::number(NumEdit1->value(), 'g', 15);
    bool ok = false;
    // 3 gives "3" and page 3; 1e10 gives "10000000000", beyond int, and 1e15 gives "1e+15": both
    // throw.
    const int page = text.toInt(&ok);
    if (!ok)
        throw ConversionError(text);
    ppViewer1->gotoPage(page);
}

void TF_Preview::NumEdit1KeyDown(QKeyEvent* event)
{
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    // Arrow keys move one single step and Page keys ten: with a step of 20, PageDown moves 200.
    const int step = vertical->singleStep();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a figure selected and no other page typed in the box, Enter
        // opens the figure; otherwise it goes to the page typed.
        if (NumEdit1->value() == ppViewer1->absolutePageNo() && ppViewer1->openSelectedFigure())
            break;
        // Goes to the typed page the same way leaving the box does, throwing on a value that is
        // not an integer.
        NumEdit1Exit();
        break;
    case Qt::Key_PageUp:
        // At the top of a page, PageUp moves to the previous page and shows its bottom, so paging
        // reads continuously.
        if (vertical->value() == 0) {
            ppViewer1->priorPage();
            vertical->setValue(vertical->maximum());
        } else {
            vertical->setValue(vertical->value() - 10 * step);
        }
        break;
    case Qt::Key_PageDown:
        // Likewise, PageDown at the bottom opens the next page at its top.
        if (vertical->value() == vertical->maximum()) {
            ppViewer1->nextPage();
            vertical->setValue(0);
        } else {
            vertical->setValue(vertical->value() + 10 * step);
        }
        break;
    case Qt::Key_Home:
        // Ctrl+Home and Ctrl+End change page; Home and End alone scroll within the page.
        if (controlAlone(event))
            ppViewer1->firstPage();
        else
            vertical->setValue(0);
        break;
    case Qt::Key_End:
        if (controlAlone(event))
            ppViewer1->lastPage();
        else
            vertical->setValue(vertical->maximum());
        break;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        break;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        break;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - step);
        break;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + step);
        break;
    default:
        break;
    }
}

void TF_Preview::ppViewer1PageChange(int absolutePageNo)
{
    // Keeps the box showing the viewer's current page.
    NumEdit1->setValue(absolutePageNo);
}

void TF_Preview::setFigureOpener(FigureOpener opener)
{
    m_figureOpener = std::move(opener);
    // An empty opener turns figure opening off and hides the hint.
    ppViewer1->setFiguresOpenable(bool(m_figureOpener));
    L_Dica->setVisible(bool(m_figureOpener));
}

void TF_Preview::ppViewer1FigureActivated(const report::DrillKey& key)
{
    // Activations are ignored while no opener is set.
    if (m_figureOpener)
        m_figureOpener(this, key);
}

void TF_Preview::ppViewer1StatusChange(const QString& text)
{
    L_Status->setText(text);
}

void TF_Preview::AdrockComboBox1Change()
{
    const QString current = AdrockComboBox1->currentText();
    // The first entry whose translated text equals the shown text wins, so "Tamanho Normal" and
    // "100%" both give 100 percent; a text that matches none leaves the zoom as it is.
    for (const ZoomChoice& choice : kZoomChoices) {
        if (current != tr(choice.text))
            continue;
        if (choice.setting == ReportViewer::ZoomSetting::Percentage)
            ppViewer1->setZoomPercentage(choice.percent);
        else
            ppViewer1->setZoomSetting(choice.setting);
        break;
    }
    // The focus returns to the page box after every choice, so the page keys keep working.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::B_ImprimeClick()
{
    ppViewer1->print();
}

void TF_Preview::B_SairClick()
{
    close();
}

void TF_Preview::Imprime1Click()
{
    // The menu item clicks the button, so both run through the button's handler.
    B_Imprime->click();
}

void TF_Preview::Irparapgina1Click()
{
    // Ctrl+G puts the caret in the page box; entering it generates the report if that is still
    // needed.
    NumEdit1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Zoom1Click()
{
    AdrockComboBox1->setFocus(Qt::ShortcutFocusReason);
}

void TF_Preview::Sair1Click()
{
    // An Escape that belongs to the zoom list does not also close the window.
    if (zoomListHasTheKey())
        return;
    B_Sair->click();
}

// True when the current key belongs to the zoom list: while the list is closing, or while it is
// open, in which case it is closed here.
bool TF_Preview::zoomListHasTheKey()
{
    if (m_zoomListClosing)
        return true;
    if (!m_zoomList->isVisible())
        return false;
    AdrockComboBox1->hidePopup();
    return true;
}

} // namespace zepra::forms
