#include "SpeedButton.h"

#include "platform/app/Application.h"
#include "platform/widgets/Navy.h"

#include <QStyle>
#include <QStyleOptionToolButton>

#include <algorithm>

namespace zepra::forms {

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFixedHeight(kHeight);
    setMinimumWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    widgets::setNavyText(this, QPalette::ButtonText);
    connect(this, &QToolButton::clicked, this, &SpeedButton::runOnClick);
}

QSize SpeedButton::sizeHint() const
{
    // Drawn 65 x 26 for the original font: a caption that needs more room
    // in the font at hand widens the button instead of being clipped.
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QFontMetrics& metrics = fontMetrics();
    const QSize caption(metrics.size(Qt::TextShowMnemonic, text()).width(), metrics.height());
    const int needed = style()->sizeFromContents(QStyle::CT_ToolButton, &option, caption, this).width();
    return {std::max(kWidth, needed), kHeight};
}

void SpeedButton::setHint(const QString& hint)
{
    setToolTip(hint);
    setStatusTip(hint);
}

void SpeedButton::runOnClick()
{
    // A copy: the handler may rebind the button while it runs.
    const ClickHandler handler = m_onClick;
    if (handler)
        app::guard([&] { handler(this); });
}

} // namespace zepra::forms
