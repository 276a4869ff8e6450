#pragma once

// Whether the texts a window shows fit their boxes: for every visible label,
// check box, radio button, push or tool button and combo box, the width its
// text needs in the widget's own font (QFontMetrics), with the margins, frame,
// indicator or arrow the style puts around it, against the widget's width.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace zepra::test {

// The text as drawn: a single '&' marks the mnemonic and takes no room,
// "&&" draws one '&'.
inline QString withoutMnemonic(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

inline int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

struct TextOverflow {
    QString widget; // object name, or the class when unnamed
    QString text;
    int needed = 0;
    int width = 0;
};

inline QString describe(const TextOverflow& o)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(o.widget, o.text).arg(o.needed).arg(o.width);
}

namespace detail {

inline int labelNeeds(const QLabel& label)
{
    // The frame and contents margins are what the box keeps for itself.
    const int around = label.width() - label.contentsRect().width() + 2 * label.margin() +
                       std::max(0, label.indent());
    QString text = label.text();
    if (label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (label.buddy())
        text = withoutMnemonic(text);
    return widestLine(label.fontMetrics(), text) + around;
}

inline int checkNeeds(const QAbstractButton& box, QStyle::ContentsType type)
{
    QStyleOptionButton option;
    option.initFrom(&box);
    option.text = box.text();
    const QFontMetrics& metrics = box.fontMetrics();
    const QSize text(widestLine(metrics, withoutMnemonic(box.text())), metrics.height());
    return box.style()->sizeFromContents(type, &option, text, &box).width();
}

inline int pushNeeds(const QPushButton& button)
{
    // The style's frame and margins around the text, without the minimum
    // width some styles give every button.
    const QStyle* style = button.style();
    int needed = widestLine(button.fontMetrics(), withoutMnemonic(button.text())) +
                 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (!button.icon().isNull())
        needed += button.iconSize().width() + 4;
    return needed;
}

inline int toolNeeds(const QToolButton& button)
{
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.toolButtonStyle = button.toolButtonStyle();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QFontMetrics& metrics = button.fontMetrics();
    int width = widestLine(metrics, withoutMnemonic(button.text()));
    const bool icon = !button.icon().isNull();
    if (icon && button.toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        width += button.iconSize().width() + 4;
    else if (icon && button.toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        width = std::max(width, button.iconSize().width());
    return button.style()->sizeFromContents(QStyle::CT_ToolButton, &option, QSize(width, metrics.height()), &button)
        .width();
}

inline int comboNeeds(const QComboBox& box, const QString& text)
{
    // The option the box paints itself with: frame, arrow and editing.
    struct Painted : QComboBox {
        using QComboBox::initStyleOption;
    };
    QStyleOptionComboBox option;
    static_cast<const Painted&>(box).initStyleOption(&option);
    const QFontMetrics& metrics = box.fontMetrics();
    return box.style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(metrics.horizontalAdvance(text), metrics.height()), &box)
        .width();
}

} // namespace detail

// Every text of the window's visible widgets that is wider than its box. A
// combo box counts with each of its items, since each may be chosen.
inline QList<TextOverflow> textOverflows(const QWidget& window)
{
    QList<TextOverflow> found;
    const auto check = [&](const QWidget& w, const QString& text, int needed) {
        if (!text.isEmpty() && needed > w.width())
            found.append({w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName(),
                          text, needed, w.width()});
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap())
            check(*label, label->text(), detail::labelNeeds(*label));
        else if (const auto* box = qobject_cast<const QCheckBox*>(w))
            check(*box, box->text(), detail::checkNeeds(*box, QStyle::CT_CheckBox));
        else if (const auto* radio = qobject_cast<const QRadioButton*>(w))
            check(*radio, radio->text(), detail::checkNeeds(*radio, QStyle::CT_RadioButton));
        else if (const auto* push = qobject_cast<const QPushButton*>(w))
            check(*push, push->text(), detail::pushNeeds(*push));
        else if (const auto* tool = qobject_cast<const QToolButton*>(w);
                 tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
            check(*tool, tool->text(), detail::toolNeeds(*tool));
        else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                check(*combo, combo->itemText(i), detail::comboNeeds(*combo, combo->itemText(i)));
        }
    }
    return found;
}

} // namespace zepra::test
