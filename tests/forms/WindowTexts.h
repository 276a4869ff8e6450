#pragma once

// What the language walks read: the texts a window shows a person, and the
// texts Qt's own translations give its standard buttons and file dialog in
// each interface language.

#include "LanguageCatalogue.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>

namespace zepra::test {

// The texts a person reads in a window: its caption, every shown label,
// button, check box, list item, column heading, tool tip and menu item.
// What the user types and the rows of a table are data, not texts.
inline QStringList visibleTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    const auto add = [&](const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << text;
    };
    const auto addActions = [&](const QList<QAction*>& actions) {
        for (const QAction* action : actions) {
            if (!action->isSeparator())
                add(action->text());
        }
    };
    addActions(window.actions());
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            addActions(menu->actions());
            continue;
        }
        if (!w->isVisibleTo(&window))
            continue;
        add(w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(box->title());
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            add(memo->toPlainText());
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            if (auto* header = w->findChild<QHeaderView*>(); header && header->orientation() == Qt::Horizontal) {
                for (int s = 0; s < view->model()->columnCount(); ++s) {
                    if (!header->isSectionHidden(s))
                        add(view->model()->headerData(s, Qt::Horizontal).toString());
                }
            }
        }
    }
    return texts;
}

// Qt's own texts, as its translations for each language give them: what a
// message box's buttons and the file dialog must show.
struct QtTexts {
    QStringList buttons; // Yes, No, OK, Cancel
    QString details;     // a message box's button that shows its details
    QString lookIn;      // the file dialog's folder caption
    QString fileName;    // its name caption
    QString save;        // its accept button
};

inline const std::map<int, QtTexts>& qtTexts()
{
    static const std::map<int, QtTexts> texts{
        {LanguageCatalogue::Portuguese,
         {{"&Sim", "&Não", "OK", "Cancelar"}, "Mostrar detalhes...", "Procurar em:", "&Nome do arquivo:", "&Salvar"}},
        {LanguageCatalogue::Spanish,
         {{"&Sí", "&No", "Aceptar", "Cancelar"},
          "Mostrar los detalles...",
          "Ver en:",
          "&Nombre de fichero:",
          "&Guardar"}},
        {LanguageCatalogue::English,
         {{"&Yes", "&No", "OK", "Cancel"}, "Show Details...", "Look in:", "File &name:", "&Save"}},
    };
    return texts;
}

} // namespace zepra::test
