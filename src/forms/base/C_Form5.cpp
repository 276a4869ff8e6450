/*
 * Forms the base of single windows: it adds an exit button and an Escape shortcut to the global
 * form, and keeps state shared by the whole process. That state holds whether any single window
 * has finished FormCreate and the objectName of the one last shown. FormShow records that name,
 * and every destructor clears it. FormKeyPress turns Enter into a move to the next control where
 * enterMovesFocus allows it.
 */
#include "C_Form5.h"

#include "EnterNavigation.h"

#include "platform/app/Application.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>

namespace zepra::forms {

namespace {

// One instance for the whole process. Nothing here resets created, so it stays true after the
// first FormCreate.
struct SingleWindowState {
    QString currentName;
    bool created = false;
};

SingleWindowState& state()
{
    // A function-local static, built on first use.
    static SingleWindowState s;
    return s;
}

} // namespace

QString currentWindowName()
{
    return state().currentName;
}

bool singleWindowCreated()
{
    return state().created;
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
    , B_Sair(Panel_ToolBar->addButton(QStringLiteral("B_Sair"), {}, {}))
    , PopupMenu3(new QMenu(this))
    , Sair1(new QAction(this))
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(398, 210);
    setKeyPreview(true);

    bindClick(B_Sair, &TF_Single_Form5::B_SairClick);

    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu3->addAction(Sair1);
    addAction(Sair1); // the shortcut works anywhere in the window, menu open or not
    connect(Sair1, &QAction::triggered, this, app::guarded([this] { Sair1Click(Sair1); }));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3->popup(mapToGlobal(at)); });
    retranslateUi();
}

void TF_Single_Form5::retranslateUi()
{
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::changeEvent(QEvent* event)
{
    TF_Global_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

TF_Single_Form5::~TF_Single_Form5()
{
    // Clears the shared name whichever window set it last, so closing any single window empties
    // it.
    state().currentName.clear();
}

void TF_Single_Form5::FormCreate()
{
    // Pending events are handled before the window is marked as created.
    QCoreApplication::processEvents();
    state().created = true;
}

void TF_Single_Form5::FormShow()
{
    state().currentName = objectName();
}

void TF_Single_Form5::FormKeyPress(QObject*, QChar& Key)
{
    // Only a carriage return, the Enter key, is handled; every other key passes through unchanged.
    if (Key != QChar(13))
        return;
    if (enterMovesFocus(focusWidget(), GridViewEnter::BelongsToGrid)) {
        // Clearing Key swallows the Enter, so the focused control does not act on it too.
        Key = QChar();
        focusNextControl();
    }
}

void TF_Single_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Single_Form5::Sair1Click(QObject*)
{
    // Goes through B_Sair's click, so Escape does whatever a click on the button does.
    B_Sair->click();
}

} // namespace zepra::forms
