/*
 * Writes query rows into a worksheet in two ways: one types each cell by parsing its display text,
 * the other by the field's declared type. exportedColumnCount checks the requested count before
 * the text-typed writer runs. Only that writer sizes columns: it feeds GrowingColumnWidths as it
 * goes and applies the widened widths at the end. Both writers walk the query from first() to
 * eof(), leaving it past its last row.
 */
#include "SheetWriters.h"

#include "FieldText.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/xlsx/Workbook.h"

namespace zepra::forms {

using xlsx::Worksheet;

GrowingColumnWidths::GrowingColumnWidths(int columns)
    : m_widths(std::size_t(columns), kStandardWidth)
{
}

void GrowingColumnWidths::fit(int column, int length, int margin)
{
    // at() throws for a column outside the count given to the constructor.
    double& width = m_widths.at(std::size_t(column));
    // A 10-character title in an 8.43 column sets it to 13; a later 12-character value leaves it,
    // since 13 is not below 12.
    if (width < length)
        width = length + margin;
}

void GrowingColumnWidths::fitTitle(int column, int length)
{
    fit(column, length, 3);
}

void GrowingColumnWidths::fitValue(int column, int length)
{
    fit(column, length, 10);
}

int exportedColumnCount(const db::Query& query, int NumeroTotalColunas)
{
    const int fields = query.fieldCount();
    // 0 asks for every field: a 5-field query gives 5 for 0 and 3 for 3, and throws for 6 or -1.
    const int columns = NumeroTotalColunas == 0 ? fields : NumeroTotalColunas;
    if (columns < 0 || columns > fields)
        throw db::DbError(QStringLiteral("Não é possível exportar %1 colunas de uma consulta com %2 campos.")
                              .arg(NumeroTotalColunas)
                              .arg(fields));
    return columns;
}

void writeSheetTypedByText(db::Query& query, int columns, Worksheet& sheet)
{
    GrowingColumnWidths widths(columns);
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        for (int column = 0; column < columns; ++column) {
            const db::Field field = query.field(column);
            // Titles go to sheet row 0 while the first data row is written, taking their names
            // from that row's fields.
            if (row == 1) {
                widths.fitTitle(column, int(field.name().size()));
                sheet.writeText(0, column, field.name());
            }
            const QString text = fieldDisplayText(field);
            // Null fields never widen their column, whatever text they display.
            if (!field.isNull())
                widths.fitValue(column, int(text.size()));
            const CellByText cell = cellByText(text);
            if (const auto* number = std::get_if<double>(&cell))
                sheet.writeNumber(row, column, *number);
            else if (const auto* date = std::get_if<QDate>(&cell))
                sheet.writeDateTime(row, column, date->startOfDay(), Worksheet::DateStyle::Date);
            else if (const auto* other = std::get_if<QString>(&cell))
                sheet.writeText(row, column, *other);
        }
    }
    // Only columns that grew are given a width; the others are left without one.
    for (int column = 0; column < columns; ++column) {
        if (widths.widened(column))
            sheet.setColumnWidth(column, widths.width(column));
    }
}

void writeSheetTypedByField(db::Query& query, Worksheet& sheet)
{
    const int columns = query.fieldCount();
    const QStringList names = query.fieldNames();
    for (int column = 0; column < columns; ++column)
        sheet.writeText(0, column, names.at(column));

    // Incremented before writing, so data starts at sheet row 1, under the titles.
    int row = 0;
    for (query.first(); !query.eof(); query.next()) {
        ++row;
        for (int column = 0; column < columns; ++column) {
            const db::Field field = query.field(column);
            switch (field.type()) {
            case db::FieldType::Numeric:
            case db::FieldType::Float:
                sheet.writeNumber(row, column, field.asFloat());
                break;
            case db::FieldType::Integer:
                sheet.writeNumber(row, column, double(field.asInt64()));
                break;
            case db::FieldType::Date:
                sheet.writeDateTime(row, column, field.asDateTime(), Worksheet::DateStyle::Date);
                break;
            case db::FieldType::DateTime:
                sheet.writeDateTime(row, column, field.asDateTime(), Worksheet::DateStyle::DateTime);
                break;
            default:
                sheet.writeText(row, column, fieldDisplayText(field));
                break;
            }
        }
    }
}

} // namespace zepra::forms
