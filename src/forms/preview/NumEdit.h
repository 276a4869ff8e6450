#pragma once

#include <QLineEdit>

namespace zepra::forms {

// A single-line edit for a number. It accepts digits, "-", the decimal
// separator and the clipboard keys; "-" toggles the sign wherever the
// caret is; the text never scrolls beyond the box. While focused it shows
// the plain number; otherwise it paints it with the set decimals and,
// optionally, thousands separators.
//
// Signals follow the edit's events: entered() and exited() when the focus
// enters or leaves (not when only the window or a popup takes it),
// keyDown() before the edit handles a key, outOfRange() when the value
// leaves the range on exit, beeped() when a key is refused.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Parsed from the text: every digit and the first decimal separator,
    // nothing else; negative when the text begins with "-".
    double value() const;
    // Writes the value with the set decimals and no thousands separators.
    void setValue(double value);

    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    // Hides QLineEdit::setAlignment: the text is rewritten as well.
    void setAlignment(Qt::Alignment alignment);

    // With both 0 there is no range.
    double minValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }

    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);

    // The text shown while the edit has no focus.
    QString displayText() const;

Q_SIGNALS:
    void entered();
    void exited();
    void keyDown(QKeyEvent* event);
    void outOfRange();
    void beeped();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QChar decimalSeparator() const;
    QString plainText(double value) const;
    bool allSelected() const;
    bool inRange() const;
    void beep();
    // Runs one typed character through the edit's rules; false when refused.
    bool typeCharacter(QChar ch, QKeyEvent* original);
    void insertKeepingWidth(QKeyEvent* event);
    int textRoom() const;

    int m_decimals = 2;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_showSeparator = true;
    bool m_entered = false; // between entered() and exited()
    bool m_focusedByClick = false;
};

} // namespace zepra::forms
