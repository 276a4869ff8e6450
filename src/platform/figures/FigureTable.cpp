/*
 * Factory functions for figure cells. Each one sets the kind and only the fields that kind reads,
 * leaving the rest at their defaults, so a writer that switches on kind() finds the data it
 * expects.
 */
#include "FigureTable.h"

namespace zepra::figures {

FigureCell FigureCell::text(const QString& text, bool bold)
{
    FigureCell cell;
    // Empty text gives an Empty cell, which both writers skip, but the bold flag is still kept.
    cell.m_kind = text.isEmpty() ? Kind::Empty : Kind::Text;
    cell.m_text = text;
    cell.m_bold = bold;
    return cell;
}

FigureCell FigureCell::number(const QString& decimalText, NumberStyle style, bool bold)
{
    FigureCell cell;
    cell.m_style = style;
    cell.m_bold = bold;
    // A null value stops here as an Empty cell that still carries its style and bold flag.
    if (decimalText.isEmpty())
        return cell;
    const std::optional<report::Decimal> value = report::Decimal::parse(decimalText);
    // Text that is not a decimal falls back to a text cell: "12.5" becomes a Number, while "n/a"
    // is shown as it is.
    if (!value)
        return text(decimalText, bold);
    cell.m_kind = Kind::Number;
    cell.m_value = *value;
    return cell;
}

FigureCell FigureCell::number(const report::Decimal& value, NumberStyle style, bool bold)
{
    FigureCell cell;
    cell.m_kind = Kind::Number;
    cell.m_value = value;
    cell.m_style = style;
    cell.m_bold = bold;
    return cell;
}

FigureCell FigureCell::date(const QDate& date)
{
    FigureCell cell;
    cell.m_kind = date.isValid() ? Kind::Date : Kind::Empty;
    cell.m_date = date;
    return cell;
}

FigureCell FigureCell::sum(QList<Term> terms, const report::Decimal& value, NumberStyle style,
                           bool bold)
{
    FigureCell cell;
    cell.m_kind = Kind::Sum;
    cell.m_terms = std::move(terms);
    // The value is stored as given. The workbook writes it beside the formula, and a CSV file
    // writes only the value.
    cell.m_value = value;
    cell.m_style = style;
    cell.m_bold = bold;
    return cell;
}

} // namespace zepra::figures
