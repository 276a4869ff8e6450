#pragma once

#include "platform/figures/FigureTable.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QIODevice;

namespace zepra::db {
class Query;
}

namespace zepra::reports {

// Where a report was read: the server, and on a hot standby how far it had
// replayed the primary's changes (its WAL position and the time of the last
// transaction it replayed), so that a reader knows how fresh the figures are.
struct ReadingSource {
    QString server;
    bool standby = false;
    QString replayPosition; // empty on a primary
    QString lastReplayed;   // ISO 8601 with the offset; empty on a primary

    // As the heading of the tables names it: "Lido em" and the server, and
    // on a standby how far it had replayed. (The server is the one the
    // session reports itself, address, port and database: never a
    // connection string, which could carry a password.)
    QList<std::pair<QString, QString>> headingLines() const;
    // The same on one line, as the pages' footer prints it.
    QString footerLine() const;
};

// Who a report's outputs are for, as the page frame and the tables' heading
// print it: the company as the user's list names it, the database user and
// when the outputs were made.
struct OutputContext {
    QString empresa;
    QString usuario;
    QDateTime emissao;
    // The company's logo for the page frame, read when a page is printed.
    std::function<QImage()> logo{};
    // Named by every output when known (the command line's runs): the
    // JSON's "servidor", the PDF's footer, the tables' heading.
    std::optional<ReadingSource> source{};

    // The page frame's line naming the source; empty when it is not known.
    QString sourceFooterLine() const { return source ? source->footerLine() : QString(); }
};

// A report that has run: everything its outputs are made of. One
// implementation per report and view; the command line, a batch's workers
// and the windows' export all write through it, so a report's PDF, workbook,
// CSV and JSON come from one place.
//
// The figures come from statements the result keeps open: the methods read
// them from their first row, and are not for two threads at once.
class ReportResult {
public:
    virtual ~ReportResult() = default;

    // The server's time of the snapshot the figures show.
    virtual QDateTime moment() const = 0;
    // The heading over every table of figures.
    virtual figures::FigureHeading heading(const OutputContext& context) const = 0;
    // The figures as tables: a workbook's sheets, one CSV file each.
    virtual QList<figures::FigureTable> figureTables() = 0;
    // The report as JSON, one document ending in a line break.
    virtual QByteArray json() = 0;
    // The report as printed, with its own number format, as a PDF.
    virtual void writePdf(QIODevice& pdf, const OutputContext& context) = 0;
    // The statements as run, for a psql script; empty when the report is
    // put together from several runs and has none of its own.
    virtual QList<const db::Query*> statements() const { return {}; }
};

} // namespace zepra::reports
