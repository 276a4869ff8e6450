#include "DocumentList.h"

#include "platform/report/DisplayFormat.h"

#include <QCoreApplication>

namespace zepra::forms {

QStringList documentColumnTitles()
{
    return { QCoreApplication::translate("zepra::forms::DocumentList", "Documento"),
        QCoreApplication::translate("zepra::forms::DocumentList", "Número"),
        QCoreApplication::translate("zepra::forms::DocumentList", "Data"),
        QCoreApplication::translate("zepra::forms::DocumentList", "Empresa"),
        QCoreApplication::translate("zepra::forms::DocumentList", "Cliente / Fornecedor / Conta"),
        QCoreApplication::translate("zepra::forms::DocumentList", "Valor") };
}

QString documentDateText(const DocumentLine& line)
{
    return line.date.isValid() ? line.date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

report::Decimal DocumentList::total() const
{
    report::Decimal sum;
    for (const DocumentLine& line : lines)
        sum += line.amount;
    return sum;
}

std::optional<report::Decimal> DocumentList::changeSincePrinted() const
{
    if (!printed)
        return std::nullopt;
    const report::Decimal change = total() - *printed;
    if (change.isZero())
        return std::nullopt;
    return change;
}

std::optional<report::Decimal> printedFigure(const report::DrillKey& key)
{
    return report::toDecimal(key.printed);
}

figures::FigureTable documentTable(const DocumentList& list)
{
    using figures::FigureCell;
    using figures::FigureColumn;
    figures::FigureTable table;
    table.name = QCoreApplication::translate("zepra::forms::DocumentList", "Documentos");
    table.fileSuffix = QStringLiteral("documentos");
    table.title = list.caption;
    for (const QString& title : documentColumnTitles())
        table.columns << FigureColumn::titled(title);
    constexpr int kAmountColumn = 5;
    for (const DocumentLine& line : list.lines) {
        const int row = table.addRow();
        QList<FigureCell>& cells = table.rows[row];
        cells[0] = FigureCell::text(line.kind);
        cells[1] = FigureCell::text(line.number);
        cells[2] = FigureCell::date(line.date);
        cells[3] = FigureCell::number(line.company, figures::NumberStyle::Code);
        cells[4] = FigureCell::text(line.party);
        cells[kAmountColumn] = FigureCell::number(line.amount, figures::NumberStyle::Amount);
    }
    const int totalRow = table.addRow();
    table.rows[totalRow][4] = FigureCell::text(
        QCoreApplication::translate("zepra::forms::DocumentList", "TOTAL"), true);
    const QList<FigureCell::Term> terms =
        list.lines.isEmpty() ? QList<FigureCell::Term>{}
                             : QList<FigureCell::Term>{{kAmountColumn, 0, totalRow - 1, false}};
    table.rows[totalRow][kAmountColumn] =
        FigureCell::sum(terms, list.total(), figures::NumberStyle::Amount);
    return table;
}

} // namespace zepra::forms
