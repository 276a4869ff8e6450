#include "SpeedButton.h"

#include "platform/app/Application.h"

namespace zepra::forms {

SpeedButton::SpeedButton(QWidget* parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFixedSize(65, 26);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QPalette navy = palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    setPalette(navy);
    connect(this, &QToolButton::clicked, this, &SpeedButton::runOnClick);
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
