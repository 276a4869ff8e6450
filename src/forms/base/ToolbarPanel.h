#pragma once

#include <QFrame>

class QHBoxLayout;

namespace zepra::forms {

class SpeedButton;

// The white strip across the top of the library's windows, 37 pixels
// high: a 5-pixel spacer, the row of toolbar buttons, and a line under
// them. It keeps itself as wide as its window. Hidden buttons take no room,
// so the visible ones close up from the left.
class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 37;

    explicit ToolbarPanel(QWidget* window);

    QWidget* topSpacer() const { return m_topSpacer; }
    QWidget* buttonRow() const { return m_buttonRow; }
    QFrame* bevel() const { return m_bevel; }

    // Each added item goes to the right of the ones before it.
    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint);
    // A button placed just left of an item already in the row.
    SpeedButton* insertButton(const QString& name, const QString& caption, const QString& hint,
                              QWidget* before);
    // A divider between groups of buttons.
    QWidget* addDivider(const QString& name, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void append(QWidget* item);
    SpeedButton* makeButton(const QString& name, const QString& caption, const QString& hint);

    QWidget* m_topSpacer;
    QWidget* m_buttonRow;
    QHBoxLayout* m_buttons;
    QFrame* m_bevel;
};

} // namespace zepra::forms
