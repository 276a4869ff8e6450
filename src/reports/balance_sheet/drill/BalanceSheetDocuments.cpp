/*
 * Turns one amount clicked on the printed balance sheet into the list of documents behind it. The
 * key is checked first: only a SALDO key that names a group opens, and only for a base-date
 * request whose company passes the statement's own checks. Then one report transaction is held
 * while each branch's document query runs with the company, the base date and the line's key
 * columns. Every row of every branch is appended, and a branch whose rows carry a nonzero rounding
 * gets one extra rounding line at its end. The list's caption is the line as printed, and its
 * moment is the transaction's.
 */
#include "BalanceSheetDocuments.h"

#include "forms/drill/DocumentRows.h"
#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"
#include "platform/report/DrillKey.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <QCoreApplication>
#include <QStringList>

#include <stdexcept>

namespace zepra::reports::balance_sheet {

namespace {

// A key opens into documents only when its figure is this column and its line carries the group
// column below.
const QString kFigure = QStringLiteral("SALDO");
const QString kGroup = QStringLiteral("CODIGO_GRUPO");

// "CLIENTES - 1 CARTEIRA": the group, then what the line prints of itself.
QString captionOf(const report::DrillKey& key)
{
    QStringList line;
    // These fields are taken in this order and joined by spaces; any field that is blank after
    // trimming is left out.
    for (const char* field : {"CODIGO_SUBGRUPO", "DESCRICAO_SUBGRUPO", "DETALHES_1", "DETALHES_2"}) {
        const QString text = forms::lineText(key.line.value(QLatin1String(field))).trimmed();
        if (!text.isEmpty())
            line << text;
    }
    const QString group = key.line.value(QStringLiteral("DESCRICAO_GRUPO")).toString();
    // When every detail field is blank, the caption is the group's description alone, without the
    // " - ".
    return line.isEmpty() ? group
                          : QCoreApplication::translate("zepra::reports::balance_sheet::BalanceSheetDocuments",
                                                        "%1 - %2")
                                .arg(group, line.join(QLatin1Char(' ')));
}

// The line that brings the rows' sum to the printed, rounded total.
QString roundingKind()
{
    // The translated word fills the kind column of the extra line that balanceSheetDocuments
    // appends for a branch's rounding.
    return QCoreApplication::translate("zepra::reports::balance_sheet::BalanceSheetDocuments", "ARREDONDAMENTO");
}

} // namespace

bool opensIntoDocuments(const report::DrillKey& key)
{
    // Both conditions must hold: an amount other than SALDO, or a key whose line lacks
    // CODIGO_GRUPO, does not open.
    return key.figure == kFigure && key.line.contains(kGroup);
}

forms::DocumentList balanceSheetDocuments(const forms::DocumentRequest& request, const QString& databaseAlias)
{
    const report::DrillKey& key = request.key;
    if (!opensIntoDocuments(key))
        throw std::invalid_argument("no line of the balance sheet opens as " + key.figure.toStdString());
    // The dates are a variant; a request over a period holds another alternative, so get_if yields
    // null and the call throws.
    const auto* baseDate = std::get_if<forms::DocumentRequest::BaseDate>(&request.dates);
    if (!baseDate)
        throw std::invalid_argument("the balance sheet's lines are read at a base date, not over a period");
    const QDate& dataBase = baseDate->day;
    // Refused as the statement itself refuses them.
    BalanceSheetStatement::checkedCompany(request.codigoEmpresa ? request.codigoEmpresa->toString() : QString(),
                                          dataBase);

    forms::DocumentList list{captionOf(key), {}, forms::printedFigure(key)};
    // The transaction stays alive through every branch query below, and its moment becomes the
    // list's moment.
    const db::ReportTransaction transaction(databaseAlias);
    list.moment = transaction.moment();
    // Every branch is asked: a line belongs to one, the others give no rows.
    for (const QString& branch : BalanceSheetStatement::branches()) {
        db::Query query(databaseAlias);
        query.setSql(BalanceSheetStatement::lineDocuments(branch));
        // The dereference is reached only with a company present: an absent one went to
        // checkedCompany as empty text, and checkedCompany threw.
        forms::bindCompany(query, QStringLiteral("codigo_empresa"), *request.codigoEmpresa);
        query.setDate(QStringLiteral("data_base"), dataBase);
        for (const QString& column : BalanceSheetStatement::lineKeyColumns())
            forms::bindLineValue(query, column.toLower(), key.line.value(column));
        query.open();
        // The rounding restarts at zero for each branch, so a branch that returns no rows adds no
        // rounding line.
        report::Decimal rounding;
        for (query.first(); !query.eof(); query.next()) {
            list.lines.append(forms::documentLine(
                query, branch, forms::decimalField(query, QStringLiteral("valor"), branch)));
            // Every row of the line carries the same arredondamento for the whole line, so keeping
            // the last value read is enough.
            rounding = forms::decimalField(query, QStringLiteral("arredondamento"), branch);
        }
        // For example, rows of 10.004 and 5.003 that print as 15.01 would carry a rounding of
        // 0.003. That rounding is appended after the branch's rows so that the list adds up to the
        // printed amount.
        if (!rounding.isZero())
            list.lines.append(forms::DocumentLine{forms::branchName(branch), roundingKind(), {}, {}, {}, {}, rounding});
    }
    return list;
}

} // namespace zepra::reports::balance_sheet
