#pragma once

#include "platform/figures/FigureTable.h"
#include "platform/report/Decimal.h"
#include "platform/report/DrillKey.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zepra::forms {

// One document row behind a printed figure: what the branch that feeds the
// figure read before it summed, with the part of the figure it makes up
// (already apportioned, and signed as it enters the figure).
struct DocumentLine {
    QString branch;  // the branch of the statement that read it
    QString kind;    // "BAIXA TITULO RECEBER", "NOTA DE ENTRADA"...
    QString number;
    QDate date;      // invalid where the row is a balance, not a document
    QString company; // its code
    QString party;   // customer, supplier, account or material
    report::Decimal amount;
};

// The rows behind one printed figure, with the figure's caption.
struct DocumentList {
    QString caption; // "Baixas de Títulos (Receber)"
    QList<DocumentLine> lines;
    // The figure as the report printed it, when the list was opened from it.
    std::optional<report::Decimal> printed{};
    // The server's time of the snapshot the lines were read at.
    QDateTime moment{};

    // The sum of the lines' amounts: the printed figure, as long as the
    // database is as it was when the report read it.
    report::Decimal total() const;
    // The total minus the printed figure, when the list knows the printed
    // figure and the two differ: the documents changed since the report ran.
    std::optional<report::Decimal> changeSincePrinted() const;
};

// The figure the text a drill key was taken from printed; empty when the key
// carries none (a key built by hand) or the text printed no number.
std::optional<report::Decimal> printedFigure(const report::DrillKey& key);

// The list as a figure table for the workbook writer, in the columns of
// documentColumns(): one row per line in the order given, and the total as
// a sum of the amounts.
figures::FigureTable documentTable(const DocumentList& list);

} // namespace zepra::forms
