#pragma once

#include "platform/db/StatementWait.h"
#include "platform/report/Decimal.h"
#include "platform/report/DrillKey.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

namespace zepra::db {
class Query;
}

namespace zepra::reports::balance_sheet::across_dates {

using Amounts = QList<std::optional<report::Decimal>>;

// Base dates the side-by-side view refuses; message() is meant for the user.
class InvalidDates : public std::runtime_error {
public:
    explicit InvalidDates(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The base dates of the view: 2 to 6 distinct valid dates, put in ascending
// order whatever order they were given in, so that the last column is always
// the latest date and the variation reads as "latest against the one
// before". Throws InvalidDates otherwise.
struct BaseDates {
    static constexpr int kFewest = 2;
    static constexpr int kMost = 6;
    static QList<QDate> checked(QList<QDate> dates);
    // Dates typed as "dd/mm/aaaa", separated by commas, semicolons or
    // spaces, in the order typed; throws InvalidDates naming the first that
    // is not a date. Nothing typed gives none.
    static QList<QDate> parse(const QString& text);
};

// Where a line of the balance sheet stands and what it prints of itself
// besides its amount: its grand group and group, subgroup code, subgroup
// and first detail.
struct PrintedLine {
    QString grandGroupCode;
    QString grandGroupCaption;
    QString groupCode;
    QString groupCaption;
    QString subgroupCode;
    QString subgroup;
    QString details;
};

// One row of the balance sheet statement as the side-by-side view keeps it.
struct StatementRow : PrintedLine {
    std::optional<report::Decimal> saldo;
    std::optional<report::Decimal> effect; // SALDO_COMPUTADO
    // The row's BalanceSheetStatement::lineKeyColumns() as the printed
    // single report holds them: what opens the line into its documents.
    QVariantMap key;
};

// Every row of an open balance sheet statement, in its order.
QList<StatementRow> statementRows(db::Query& statement);

// A line of the view: what it prints, and per date its amount (empty where
// the line is not in that date's balance sheet).
struct DatedLine : PrintedLine {
    Amounts saldo;
    Amounts effect;
    QList<QVariantMap> keys; // per date; empty where the line is missing

    // Whether the line is in that date's balance sheet (its amount may
    // still be empty).
    bool isAt(int date) const { return !keys.at(date).isEmpty(); }
};

// A figure of the last two dates: the later one less the earlier one (a
// missing amount counts as zero; both missing: empty), and that difference
// in percent of the earlier one's magnitude, rounded to two decimals (empty
// where the earlier amount is zero or missing). Empty for fewer than two.
struct Variation {
    std::optional<report::Decimal> value;
    std::optional<report::Decimal> percent;
};
Variation variationOf(const Amounts& amounts);
constexpr int kPercentDecimals = 2;

// A group (or grand group) of the view and its printed totals per date: the
// sum of its lines' amounts (an empty amount counting as zero, as on the
// single report), empty at a date where none of its lines is there.
struct DatedGroup {
    QString code;
    QString caption;
    QList<int> lines; // indexes into BalanceSheetDates::lines
    Amounts total;
};

// The balance sheets of one company at several base dates, side by side.
// Lines are matched by what they print: group, subgroup code, subgroup and
// first detail; lines of one date that print alike are matched in the
// statement's order (the first with the first). The lines are in print
// order: each date's own order is kept, and a line missing at some dates
// stands where its neighbours put it.
struct BalanceSheetDates {
    QString codigoEmpresa;
    QList<QDate> dates;
    QList<DatedLine> lines;
    // The server's time of the one snapshot every date was read at.
    QDateTime moment;

    QList<DatedGroup> groups() const;
    // ATIVO, then PASSIVO, each with its groups' line indexes.
    QList<DatedGroup> grandGroups() const;
    // "RESULTADO DO BALANÇO" per date: the sum of the signed balances
    // (zero at a date without lines).
    Amounts result() const;
    bool isEmpty() const { return lines.isEmpty(); }

private:
    // Runs of neighbouring lines with the same code, and their totals.
    QList<DatedGroup> groupedBy(QString PrintedLine::*code, QString PrintedLine::*caption) const;
};

// Matches the rows of each date's statement, given in the dates' order.
BalanceSheetDates matchLines(const QString& codigoEmpresa, const QList<QDate>& dates,
    const QList<QList<StatementRow>>& rowsByDate, const QDateTime& moment = {});

// Runs the balance sheet statement once per date in one REPEATABLE READ
// transaction on the given alias: every date reads the same moment. Throws
// InvalidDates or InvalidStatementInput before sending anything, DbError.
// `step` hears each date's statement before it is sent.
BalanceSheetDates runBalanceSheetDates(const QString& codigoEmpresa, const QList<QDate>& dates,
    const QString& databaseAlias = QStringLiteral("Data_Base"), const db::StepObserver& step = {});

// The printed view's drill keys: a date column's amount names its line and
// column; this gives back the single report's key for that line at that
// date, as the single report's preview would hand it to the drill-down.
struct DateDrill {
    QDate dataBase;
    report::DrillKey key;
};
// The key the view's layout puts on line `line`, column `column`.
report::DrillKey datesDrillKey(int line, int column, const QVariant& printed);
// Empty for a key that is not an amount of a date column, or names a line
// missing at that date.
std::optional<DateDrill> drillOf(const BalanceSheetDates& dates, const report::DrillKey& key);

// "31/03/2026", the heading of a date's column.
QString dateHeading(const QDate& date);

} // namespace zepra::reports::balance_sheet::across_dates
