/*
 * A numeric line edit that filters every typed character itself and paints its own formatted text
 * while unfocused. keyPressEvent passes characters to typeCharacter, which applies the sign,
 * separator and decimal rules. typeCharacter then hands off to insertKeepingWidth, which lets the
 * base edit insert and undoes anything that would overflow the box. Focus events track an entry
 * state so entered() and exited() come in pairs; leaving with an out-of-range value takes the
 * focus back. value() reparses the text on every call, so each method sees what is typed now.
 */
#include "NumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace zepra::forms {

namespace {

// QLineEdit keeps this much space between its frame and its text.
constexpr int kInnerMargin = 2;

bool isClipboardKey(const QKeyEvent* e)
{
    return e->modifiers().testFlag(Qt::ControlModifier)
        && (e->key() == Qt::Key_C || e->key() == Qt::Key_V || e->key() == Qt::Key_X);
}

// Focus that moves only because a popup opened or the window lost or
// regained activation is no entry into or exit from the edit.
bool isTransient(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QLineEdit::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(plainText(0));
}

QChar TNumEdit::decimalSeparator() const
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

double TNumEdit::value() const
{
    const QString t = text();
    const QChar separator = decimalSeparator();
    // Starting from "0" gives 0 for text with no digits and turns ",5" into "0.5".
    QString number = QStringLiteral("0");
    bool separatorSeen = false;
    // With ',' as separator, "-1.234,56" keeps "1234", turns ',' into '.' and keeps "56";
    // "01234.56" parses as 1234.56, and the leading '-' makes it -1234.56.
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            number.append(c);
        } else if (c == separator && !separatorSeen) {
            number.append(QLatin1Char('.'));
            separatorSeen = true;
        }
    }
    const double magnitude = number.toDouble();
    // The sign is applied only to a non-zero magnitude, so "-" alone or "-0" gives 0, not -0.
    return t.startsWith(QLatin1Char('-')) && magnitude != 0 ? -magnitude : magnitude;
}

QString TNumEdit::plainText(double v) const
{
    // QString::number writes '.', which is swapped for the locale's separator: 3.5 with 2 decimals
    // becomes "3.50", then "3,50" in a comma locale.
    QString t = QString::number(v, 'f', m_decimals);
    t.replace(QLatin1Char('.'), decimalSeparator());
    return t;
}

void TNumEdit::setValue(double v)
{
    setText(plainText(v));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    // The value is read under the old decimals and written back under the new: 2.57 with 1 decimal
    // becomes "2.6".
    const double current = value();
    m_decimals = std::clamp(decimals, 0, 255);
    setValue(current);
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is compared; vertical centring is always kept.
    if ((QLineEdit::alignment() & Qt::AlignHorizontal_Mask) == (alignment & Qt::AlignHorizontal_Mask))
        return;
    QLineEdit::setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setShowSeparator(bool on)
{
    if (on == m_showSeparator)
        return;
    m_showSeparator = on;
    update();
}

QString TNumEdit::displayText() const
{
    QLocale locale;
    // Without separators, 1234.5 with 2 decimals shows as "1234.50"; with them, in an English
    // locale, as "1,234.50".
    if (!m_showSeparator)
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value(), 'f', m_decimals);
}

bool TNumEdit::allSelected() const
{
    return hasSelectedText() && selectedText().size() == text().size();
}

bool TNumEdit::inRange() const
{
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double v = value();
    return m_minValue <= v && v <= m_maxValue;
}

void TNumEdit::beep()
{
    QApplication::beep();
    Q_EMIT beeped();
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click gives the focus before the edit sees the click itself.
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    // A popup returning the focus, or focus coming back while still entered, is no new entry and
    // leaves the text and selection alone.
    if (m_entered || event->reason() == Qt::PopupFocusReason)
        return;
    m_entered = true;
    setText(plainText(value()));
    Q_EMIT entered();
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_focusedByClick = false;
    // Only a real exit after an entry is checked; a popup or a window switch leaves the entry
    // state as it is.
    if (!m_entered || isTransient(event->reason()))
        return;
    if (inRange()) {
        m_entered = false;
        update();
        Q_EMIT exited();
        return;
    }
    if (isSignalConnected(QMetaMethod::fromSignal(&TNumEdit::outOfRange)))
        Q_EMIT outOfRange();
    else
        beep();
    // m_entered stays true, so taking the focus back below does not emit entered() again.
    selectAll();
    // Taking the focus back inside the focus change would fight it.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void TNumEdit::hideEvent(QHideEvent* event)
{
    // Leaving with its window is no exit; showing again is a new entry.
    m_entered = false;
    QLineEdit::hideEvent(event);
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    // A click counts as focusing when the edit had no focus, or when the focus came from this same
    // click.
    const bool focusing = !hasFocus() || m_focusedByClick;
    m_focusedByClick = false;
    // That click selects everything instead of placing the caret; later clicks reach QLineEdit.
    if (event->button() == Qt::LeftButton && focusing) {
        setFocus(Qt::MouseFocusReason);
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT keyDown(event);
    if (isClipboardKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar ch;
    // Backspace becomes '\b' so it passes through the same rules as typed characters.
    if (event->key() == Qt::Key_Backspace)
        ch = QLatin1Char('\b');
    else if (event->text().size() == 1)
        ch = event->text().front();
    if (ch.isNull()) {
        QLineEdit::keyPressEvent(event); // keys that type nothing: caret, Delete, ...
        return;
    }
    if (!typeCharacter(ch, event))
        beep();
    // The key is accepted even when refused, so it goes no further.
    event->accept();
}

bool TNumEdit::typeCharacter(QChar ch, QKeyEvent* original)
{
    const QChar separator = decimalSeparator();
    if (ch == QLatin1Char(',') || ch == QLatin1Char('.'))
        ch = separator;
    const bool backspace = ch == QLatin1Char('\b');
    const bool accepted = (ch.isDigit() && ch.unicode() < 128) || ch == QLatin1Char('-') || ch == separator || backspace;
    if (!accepted)
        return false;
    // Nothing goes in front of the minus sign.
    if (value() < 0 && cursorPosition() == 0 && !hasSelectedText() && ch != QLatin1Char('-'))
        return false;
    if (ch == separator && m_decimals == 0)
        return false;

    QString t = text();
    const int caret = cursorPosition();
    // The sign toggles wherever the caret is; on 0 nothing changes, yet the key still counts as
    // accepted. With all the text selected, '-' replaces the text instead.
    if (ch == QLatin1Char('-') && !allSelected()) {
        const double v = value();
        if (v < 0) {
            // A negative value means the text begins with '-', so dropping the first character
            // removes the sign.
            setText(t.mid(1));
            setCursorPosition(std::max(0, caret - 1));
        } else if (v > 0) {
            setText(QLatin1Char('-') + t);
            setCursorPosition(caret + 1);
        }
        return true;
    }
    const qsizetype point = t.indexOf(separator);
    if (ch == separator && !allSelected()) {
        if (point >= 0) {
            setCursorPosition(int(point) + 1);
            return true;
        }
        // At most `decimals` digits may follow the separator typed here.
        if (t.size() > caret + m_decimals) {
            // With 2 decimals, text "12345" and the caret at 2, the text is cut to "1234", and the
            // separator then gives "12,34".
            setText(t.left(caret + m_decimals));
            setCursorPosition(caret);
        }
    }
    // The decimal part is full: typing inside it pushes the last digit out,
    // typing at its end is refused. Backspace always deletes.
    if (!backspace && point >= 0 && caret > point && !hasSelectedText()
        && t.size() - point - 1 >= m_decimals) {
        // With 2 decimals and text "12,34": at caret 3 the '4' is dropped and typing 9 gives
        // "12,93"; at caret 5 the key is refused.
        if (caret >= t.size())
            return false;
        t.chop(1);
        setText(t);
        setCursorPosition(caret);
    }
    // The new event carries the mapped character, so '.' in a comma locale reaches QLineEdit as
    // ','; for backspace the empty text leaves the key code to act.
    QKeyEvent typed(QEvent::KeyPress, original->key(), original->modifiers(), backspace ? QString() : QString(ch));
    insertKeepingWidth(&typed);
    return true;
}

int TNumEdit::textRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The room for text inside the frame, less the text margins and QLineEdit's inner margin on
    // both sides.
    return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}

void TNumEdit::insertKeepingWidth(QKeyEvent* event)
{
    const QString before = text();
    const int caret = cursorPosition();
    const int selectedFrom = selectionStart();
    const int selectionLength = selectedText().size();
    QLineEdit::keyPressEvent(event);
    // Edits that do not lengthen the text, such as deleting or replacing a selection, are kept
    // even when the text is too wide.
    if (fontMetrics().horizontalAdvance(text()) <= textRoom() || text().size() <= before.size())
        return;
    // The box does not scroll: what does not fit is not typed.
    setText(before);
    if (selectedFrom >= 0)
        setSelection(selectedFrom, selectionLength);
    else
        setCursorPosition(caret);
    beep();
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins());
    const QString shown = displayText();
    const int width = fontMetrics().horizontalAdvance(shown);
    int x = area.left() + kInnerMargin;
    switch (QLineEdit::alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
        x = area.right() - width - kInnerMargin - 1;
        break;
    case Qt::AlignHCenter:
        x = (area.left() + area.right() - width) / 2;
        break;
    default:
        break;
    }
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    // Centred vertically like the focused edit, so the number does not jump.
    const int baseline = area.top() + (area.height() - fontMetrics().height()) / 2 + fontMetrics().ascent();
    painter.drawText(x, baseline, shown);
}

} // namespace zepra::forms
