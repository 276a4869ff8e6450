#pragma once

#include <QToolButton>

#include <functional>

namespace zepra::forms {

// A flat toolbar button with a bold navy caption, its hint as tool tip,
// that never takes the focus (so the focused control keeps it while the
// button's handler runs). Its click runs the handler its window bound to
// it, which may be rebound at any time: whoever holds the binding decides
// what a click does, as the guard of the report windows relies on.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    using ClickHandler = std::function<void(QObject* Sender)>;

    explicit SpeedButton(QWidget* parent = nullptr);

    // 65 x 26, wider when the caption needs it.
    QSize sizeHint() const override;

    const ClickHandler& onClick() const { return m_onClick; }
    void setOnClick(ClickHandler handler) { m_onClick = std::move(handler); }

    void setHint(const QString& hint);
    QString hint() const { return toolTip(); }

private:
    static constexpr int kWidth = 65;
    static constexpr int kHeight = 26;
    void runOnClick();

    ClickHandler m_onClick;
};

} // namespace zepra::forms
