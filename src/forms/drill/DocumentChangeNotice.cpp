/*
 * A label for a document list whose text comes from the static text(list); it is red, wraps, and
 * is hidden when that text is empty.
 */
#include "DocumentChangeNotice.h"

#include "DocumentColumns.h"

namespace zepra::forms {

DocumentChangeNotice::DocumentChangeNotice(const DocumentList& list, QWidget* parent)
    : QLabel(text(list), parent)
{
    setObjectName(QStringLiteral("L_DocumentosAlterados"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color: #b00000"));
    // QLabel::text must be qualified here, because the static text(list) hides the inherited
    // getter.
    if (QLabel::text().isEmpty())
        hide();
}

QString DocumentChangeNotice::text(const DocumentList& list)
{
    const std::optional<report::Decimal> change = list.changeSincePrinted();
    // An empty text follows both when no figure was printed and when the difference is zero, for
    // example printed 100,00 with lines that still total 100,00.
    if (!change)
        return {};
    return tr("Os documentos mudaram desde a emissão do relatório: o valor impresso é %1; "
              "os documentos somam agora %2, uma diferença de %3.")
        .arg(documentAmountText(*list.printed), documentAmountText(list.total()),
             documentAmountText(*change));
}

} // namespace zepra::forms
