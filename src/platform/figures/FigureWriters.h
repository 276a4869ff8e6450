#pragma once

#include "FigureTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArray>

namespace zepra::figures {

// The tables as one workbook, a sheet per table: the heading rows on top
// (frozen with the column captions), numbers as numbers in the report's
// formats, sums as formulas that carry the value they give, columns wide
// enough for what they hold, the document's title and author set, and the
// moment the figures show as a property of its own; each table's charts
// beside it, as native charts over its cells.
// Returns the file's bytes, for the caller to write with the run's other
// outputs. Throws xlsx::XlsxError.
QByteArray figureWorkbook(const FigureHeading& heading, const QList<FigureTable>& tables);

// The name of the workbook's property that holds the heading's moment
// ("31/03/2026 17:04:05").
QString momentPropertyName();

// The tables a CSV output writes, a file each: all but those that only
// feed a chart.
QList<FigureTable> csvTables(const QList<FigureTable>& tables);

// The CSV files for the tables: path itself for a single table, otherwise
// path with each table's suffix before the extension ("dre.csv" ->
// "dre_despesas.csv").
QStringList figureCsvPaths(const QList<FigureTable>& tables, const QString& path);

// One table as a CSV file: UTF-8 with a byte-order mark, ';' between fields
// and ',' before decimals, as Brazilian spreadsheets read them; the heading
// rows first, then the captions and the rows, sums as their exact values.
QByteArray figureCsv(const FigureHeading& heading, const FigureTable& table);

} // namespace zepra::figures
