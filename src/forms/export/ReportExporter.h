#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>

class QWidget;

namespace zepra::db {
class Query;
}
namespace zepra::report {
class Report;
}

namespace zepra::forms {

// The library's export operations: a query or a report's figures into a
// workbook, a report into a PDF file, and opening a written workbook for the
// user. Every file is written whole or not at all. The owner is the window
// the operations belong to: it shows the busy cursor and parents the
// messages.
class ReportExporter {
public:
    // A report's figures as the bytes of a workbook, made when the user
    // saves (so the workbook's time is the moment of writing).
    using FigureWorkbook = std::function<QByteArray()>;

    explicit ReportExporter(QWidget& owner);

    // The first `columns` fields of the query (0: all) into a new workbook,
    // each cell typed by its text, after asking before overwriting an
    // existing file. Failures reach the caller.
    void queryTypedByText(db::Query& query, const QString& path, int columns);
    // Every field of the query into the sheet "Relatório", typed by field
    // type; then offers to open it. Failures end in a message naming the
    // reason (a file that cannot be written: which one, and why).
    void queryTypedByField(db::Query& query, const QString& path);
    // The report as a PDF file, after asking before overwriting.
    void reportPdf(report::Report& report, const QString& path);
    // The report's figures as a workbook: asks before replacing an existing
    // file, then offers to open it. Failures end in a message naming the
    // reason.
    void figures(const FigureWorkbook& workbook, const QString& path);
    // Opens a written workbook; a message when no spreadsheet program starts.
    void openWorkbook(const QString& path);

    // The window the messages open over when the owner is never shown (the
    // export dialog, for the hidden window its exports run on).
    void setMessageParent(QWidget* window);

private:
    // The window the export's messages open over.
    QWidget* messageParent() const;
    // The message for an export that failed, with the reason.
    void informaFalha(const std::exception& failure);

    QWidget& m_owner;
    QPointer<QWidget> m_messageParent;
};

} // namespace zepra::forms
