/*
 * Builds the white strip at the top of a window as a column of spacer, button row and bevel line.
 * The row is a horizontal layout that ends in a stretch, and every insertion stays left of it.
 * Buttons are made as children of the row and then placed in its layout. The panel filters its
 * window's events, so it can follow the window's width.
 */
#include "ToolbarPanel.h"

#include "SpeedButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zepra::forms {

namespace {

void paintWhite(QWidget* widget)
{
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    // A palette alone does not paint a plain widget's background; autoFillBackground makes the
    // white show.
    widget->setAutoFillBackground(true);
}

} // namespace

ToolbarPanel::ToolbarPanel(QWidget* window)
    : QFrame(window)
    , m_topSpacer(new QWidget(this))
    , m_buttonRow(new QWidget(this))
    , m_buttons(new QHBoxLayout(m_buttonRow))
    , m_bevel(new QFrame(this))
{
    paintWhite(this);
    setFrameShape(QFrame::NoFrame);
    // The panel sits in no layout of the window, so its geometry is set by hand here and again by
    // the resize filter.
    setGeometry(0, 0, window->width(), kHeight);

    // 5 + 29 + 3 = 37, so the three fixed heights fill kHeight exactly.
    m_topSpacer->setFixedHeight(5);
    paintWhite(m_topSpacer);
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(0);
    m_buttons->addStretch(1);
    m_buttonRow->setFixedHeight(29);
    paintWhite(m_buttonRow);
    m_bevel->setFrameShape(QFrame::HLine);
    m_bevel->setFrameShadow(QFrame::Sunken);
    m_bevel->setFixedHeight(3);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topSpacer);
    column->addWidget(m_buttonRow);
    column->addWidget(m_bevel);

    window->installEventFilter(this);
}

void ToolbarPanel::append(QWidget* item)
{
    // The stretch is always the last item, at count() - 1. With two buttons and the stretch,
    // count() is 3 and the item goes in at 2, after the buttons.
    m_buttons->insertWidget(m_buttons->count() - 1, item); // before the closing stretch
}

SpeedButton* ToolbarPanel::makeButton(const QString& name, const QString& caption, const QString& hint)
{
    auto* button = new SpeedButton(m_buttonRow);
    button->setObjectName(name);
    button->setText(caption);
    button->setHint(hint);
    return button;
}

SpeedButton* ToolbarPanel::addButton(const QString& name, const QString& caption, const QString& hint)
{
    SpeedButton* button = makeButton(name, caption, hint);
    append(button);
    return button;
}

SpeedButton* ToolbarPanel::insertButton(const QString& name, const QString& caption, const QString& hint,
                                        QWidget* before)
{
    SpeedButton* button = makeButton(name, caption, hint);
    const int at = m_buttons->indexOf(before);
    // A before that is not in the row gives index -1, and the button is then appended at the end,
    // as addButton would do.
    m_buttons->insertWidget(at < 0 ? m_buttons->count() - 1 : at, button);
    return button;
}

QWidget* ToolbarPanel::addDivider(const QString& name, int width)
{
    auto* divider = new QWidget(m_buttonRow);
    divider->setObjectName(name);
    // 26 high, the same height as a SpeedButton.
    divider->setFixedSize(width, 26);
    append(divider);
    return divider;
}

bool ToolbarPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the window are acted on, and the event is passed on unconsumed, so the
    // window still handles it.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(0, 0, parentWidget()->width(), kHeight);
    return QFrame::eventFilter(watched, event);
}

} // namespace zepra::forms
