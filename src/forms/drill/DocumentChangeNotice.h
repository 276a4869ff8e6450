#pragma once

#include "DocumentList.h"

#include <QLabel>

namespace zepra::forms {

// Under a document list opened from a printed figure: the list reads the
// database as it is now, the report showed it as it was when it ran. When
// the documents no longer add up to the printed figure, this says so with
// the printed figure, the documents' total now and the difference, rather
// than leave two figures that silently disagree. Hidden while they agree
// (and for a list that knows no printed figure).
class DocumentChangeNotice : public QLabel {
    Q_OBJECT
public:
    DocumentChangeNotice(const DocumentList& list, QWidget* parent = nullptr);

    // The notice's text for a list; empty while it adds up to the figure.
    static QString text(const DocumentList& list);
};

} // namespace zepra::forms
