#pragma once

#include "platform/db/Query.h"
#include "platform/db/StatementWait.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zepra::reports::balance_sheet {

// A company or base date that the balance sheet refuses before anything is
// sent to the database. message() is meant for the user.
class InvalidStatementInput : public std::runtime_error {
public:
    explicit InvalidStatementInput(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The balance sheet statement, `Qr_Relatorio`: one SELECT over the lines of
// every group of the balance sheet, for one company and one base date, in
// print order, with the columns of columnNames(). Company 0 stands for every
// company in the lines that allow it.
//
// The statement is put together from the .sql files beside this class and
// runs in one round trip on the database alias given. The query stays open
// after open() so that the report and the export read its rows; the next
// open() or close() closes it.
class BalanceSheetStatement {
    Q_DECLARE_TR_FUNCTIONS(BalanceSheetStatement)

public:
    explicit BalanceSheetStatement(const QString& databaseAlias = QStringLiteral("Data_Base"));

    BalanceSheetStatement(const BalanceSheetStatement&) = delete;
    BalanceSheetStatement& operator=(const BalanceSheetStatement&) = delete;

    // Closes the previous result, then runs the statement. codigoEmpresa is
    // the company code as decimal text ("1"; "0" for every company); it is
    // bound as an exact number. Throws InvalidStatementInput, sending
    // nothing, when the company is missing or not a number or the date is
    // not valid; database failures throw zepra::db::DbError. `step`, when
    // given, hears stepName() before the statement is sent.
    void open(const QString& codigoEmpresa, const QDate& dataBase, const db::StepObserver& step = {});
    // The same with the base date as typed, "dd/mm/yyyy".
    void open(const QString& codigoEmpresa, const QString& dataBase);
    void close();

    zepra::db::Query& Qr_Relatorio() { return m_query; }
    const zepra::db::Query& Qr_Relatorio() const { return m_query; }

    // The server's time of the snapshot the last open() read (see
    // db::ReportTransaction::moment()); invalid before it.
    const QDateTime& moment() const { return m_moment; }

    // The statement's name for the user.
    static QString stepName();

    // The output columns in order, under the upper-case names that the
    // layout and the export read.
    static const QStringList& columnNames();

    // The whole statement as sent to the database.
    static const QString& statementText();

    // The printed columns that pick one line among the statement's rows (its
    // amount included: it tells apart lines that print alike), under the
    // names of lineDocuments()' parameters, lower-cased.
    static const QStringList& lineKeyColumns();

    // The branches of the statement, in order: each names the document rows
    // its lines total.
    static const QStringList& branches();
    // The rows of one branch behind one printed line, with the parameters of
    // the statement and the line's lineKeyColumns(); each row has the
    // document columns, its valor and the line's arredondamento.
    static QStringList lineDocuments(const QString& branch);

    // The company as the statement binds it (trimmed); throws
    // InvalidStatementInput for what open() refuses.
    static QString checkedCompany(const QString& codigoEmpresa, const QDate& dataBase);

    // A base date typed as "dd/mm/yyyy"; an invalid date for anything else.
    static QDate parseDataBase(const QString& text);

private:
    zepra::db::Query m_query;
    QDateTime m_moment;
};

} // namespace zepra::reports::balance_sheet
