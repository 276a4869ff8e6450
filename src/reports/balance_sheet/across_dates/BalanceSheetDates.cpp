/*
 * Builds the side-by-side balance sheet: the base dates are checked and sorted, the balance sheet
 * statement runs once per date inside one report transaction, and each result set is copied into
 * StatementRow values. matchLines then joins the rows of all dates into DatedLine entries by what
 * they print, merging each date's order of groups and of lines within a group. Group totals and
 * the result row are summed from the per-date amounts afterwards. datesDrillKey and drillOf encode
 * a printed cell as line and column and decode it back into the single report's key for that line
 * and date.
 */
#include "BalanceSheetDates.h"

#include "platform/db/Query.h"
#include "platform/db/ReportTransaction.h"
#include "platform/report/QueryPipeline.h"
#include "reports/balance_sheet/statements/BalanceSheetStatement.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace zepra::reports::balance_sheet::across_dates {

using report::Decimal;

namespace {

// The figure a date column's amount carries on the printed view, and the
// field of its row that numbers the line.
const QString kFigurePrefix = QStringLiteral("SALDO_");
const QString kLineField = QStringLiteral("LINHA");

// The sequences merged into one that keeps the order of each: an element
// not seen yet goes right after its predecessor in its own sequence (first
// when it has none). Where the sequences agree on the order of what they
// share, so does the result.
template <typename Key> QList<Key> mergedOrder(const QList<QList<Key>>& sequences)
{
    QList<Key> merged;
    QSet<Key> seen;
    for (const QList<Key>& sequence : sequences) {
        for (qsizetype i = 0; i < sequence.size(); ++i) {
            const Key& key = sequence.at(i);
            if (seen.contains(key))
                continue;
            // Each new element goes right after its predecessor, which is always already in merged
            // because every earlier element of the sequence was inserted or seen. For example
            // [A,B,D] then [A,C,D] gives A,B,D, then C after A: A,C,B,D.
            const qsizetype at = i == 0 ? 0 : merged.indexOf(sequence.at(i - 1)) + 1;
            merged.insert(at, key);
            seen.insert(key);
        }
    }
    return merged;
}

// What matches a line across dates: what it prints, and which of the lines
// of its date that print alike it is.
QString lineIdentity(const StatementRow& row, int occurrence)
{
    // The fields are joined with the control character U+001F, so that fields split differently
    // ("AB"+"C" against "A"+"BC") give different identities. The grand group is not part of the
    // identity.
    return QStringList{ row.groupCode, row.groupCaption, row.subgroupCode, row.subgroup,
        row.details, QString::number(occurrence) }
        .join(QChar(0x1f));
}

// A total with the amount of a line at a date added: the line counts (an
// empty amount as zero) where it is in that date's balance sheet.
void addLine(std::optional<Decimal>& total, const DatedLine& line, const Amounts& amounts, int date)
{
    // A line absent at the date leaves the total as it was, so a total stays empty when none of
    // its lines is there. A present line with an empty amount still makes the total non-empty
    // (zero).
    if (line.isAt(date))
        total = total.value_or(Decimal()) + amounts.at(date).value_or(Decimal());
}

std::optional<Decimal> decimalOf(const db::Field& field)
{
    // A null field gives an empty amount; any other value is parsed from its decimal text.
    return field.isNull() ? std::nullopt : Decimal::parse(field.decimalText());
}

} // namespace

InvalidDates::InvalidDates(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QList<QDate> BaseDates::checked(QList<QDate> dates)
{
    // Validity is checked before the count, so a list with an invalid date reports that even when
    // it also has too many dates.
    if (std::any_of(dates.begin(), dates.end(), [](const QDate& d) { return !d.isValid(); }))
        throw InvalidDates(QCoreApplication::translate(
            "BalanceSheetDates", "Informe cada data base no formato DD/MM/AAAA."));
    if (dates.size() < kFewest || dates.size() > kMost)
        throw InvalidDates(QCoreApplication::translate("BalanceSheetDates",
            "O balanço lado a lado compara de %1 a %2 datas; foram informadas %3.")
                               .arg(kFewest)
                               .arg(kMost)
                               .arg(dates.size()));
    // Sorting puts equal dates next to each other, which is what adjacent_find needs. Given 31/12,
    // 30/06 and 31/12, the sorted list 30/06, 31/12, 31/12 reports 31/12.
    std::sort(dates.begin(), dates.end());
    const auto repeated = std::adjacent_find(dates.begin(), dates.end());
    if (repeated != dates.end())
        throw InvalidDates(QCoreApplication::translate(
            "BalanceSheetDates", "A data %1 foi informada mais de uma vez.")
                               .arg(dateHeading(*repeated)));
    return dates;
}

QList<QDate> BaseDates::parse(const QString& text)
{
    // "31/03/2026; 30/06/2026" splits into two parts. Runs of separators give no empty parts, so
    // blank text returns an empty list, which checked() then refuses for having too few dates.
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QList<QDate> dates;
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        const QDate date = QDate::fromString(part, QStringLiteral("dd/MM/yyyy"));
        if (!date.isValid())
            throw InvalidDates(QCoreApplication::translate(
                "BalanceSheetDates", "\"%1\" não é uma data no formato DD/MM/AAAA.")
                                   .arg(part));
        dates.append(date);
    }
    return dates;
}

QList<StatementRow> statementRows(db::Query& statement)
{
    // Through the pipeline the printed report reads, so that the drill keys
    // hold the values a printed line's key would.
    const report::QueryPipeline pipeline(QStringLiteral("BDEPipeline"), statement);
    const auto text
        = [&](const char* field) { return statement.field(QLatin1String(field)).asString(); };
    QList<StatementRow> rows;
    // The drill key values are read from the pipeline while the statement is on this row.
    for (statement.first(); !statement.eof(); statement.next()) {
        StatementRow row;
        row.grandGroupCode = text("CODIGO_GRANDE_GRUPO");
        row.grandGroupCaption = text("DESCRICAO_GRANDE_GRUPO");
        row.groupCode = text("CODIGO_GRUPO");
        row.groupCaption = text("DESCRICAO_GRUPO");
        row.subgroupCode = text("CODIGO_SUBGRUPO");
        row.subgroup = text("DESCRICAO_SUBGRUPO");
        row.details = text("DETALHES_1");
        row.saldo = decimalOf(statement.field(QStringLiteral("SALDO")));
        row.effect = decimalOf(statement.field(QStringLiteral("SALDO_COMPUTADO")));
        for (const QString& column : BalanceSheetStatement::lineKeyColumns())
            row.key.insert(column, pipeline.value(column));
        rows.append(row);
    }
    // Rewinds the cursor so the statement is left on its first row rather than past the end.
    statement.first();
    return rows;
}

Variation variationOf(const Amounts& amounts)
{
    // One amount, or none, has no earlier date to compare with.
    if (amounts.size() < 2)
        return {};
    const std::optional<Decimal>& before = amounts.at(amounts.size() - 2);
    const std::optional<Decimal>& after = amounts.last();
    if (!before && !after)
        return {};
    Variation variation;
    // A missing side counts as zero: before missing and after 50 gives 50 with no percent, while
    // before 100 and after missing gives -100.
    variation.value = after.value_or(Decimal()) - before.value_or(Decimal());
    if (before)
        variation.percent = before->percentChangeTo(after.value_or(Decimal()), kPercentDecimals);
    return variation;
}

BalanceSheetDates matchLines(const QString& codigoEmpresa, const QList<QDate>& dates,
    const QList<QList<StatementRow>>& rowsByDate, const QDateTime& moment)
{
    // rowsByDate must hold exactly one list per date, in the same order.
    Q_ASSERT(dates.size() == rowsByDate.size());
    const int dateCount = int(dates.size());
    BalanceSheetDates view{ codigoEmpresa, dates, {}, moment };

    // Each date's lines by identity, and each date's order of groups and of
    // lines within a group.
    QHash<QString, DatedLine> byIdentity;
    QList<QList<QString>> groupOrders;
    QHash<QString, QList<QList<QString>>> lineOrders;
    for (int d = 0; d < dateCount; ++d) {
        QHash<QString, int> occurrences;
        QList<QString> groups;
        QHash<QString, QList<QString>> lines;
        for (const StatementRow& row : rowsByDate.at(d)) {
            const QString printed = lineIdentity(row, 0);
            // The first row that prints as X at a date gets occurrence 0, the second 1, and so on.
            // The second X of one date is therefore matched with the second X of another date.
            const QString identity = lineIdentity(row, occurrences[printed]++);
            auto it = byIdentity.find(identity);
            if (it == byIdentity.end()) {
                // Every per-date list starts sized to the date count and empty. keys stays empty
                // at dates where the line never appears, which is what isAt relies on.
                DatedLine line{ static_cast<const PrintedLine&>(row), Amounts(dateCount), Amounts(dateCount),
                    QList<QVariantMap>(dateCount) };
                it = byIdentity.insert(identity, line);
            }
            it->saldo[d] = row.saldo;
            it->effect[d] = row.effect;
            it->keys[d] = row.key;
            if (!groups.contains(row.groupCode))
                groups.append(row.groupCode);
            lines[row.groupCode].append(identity);
        }
        groupOrders.append(groups);
        // A group contributes one line sequence for each date it appears at; dates without the
        // group add nothing to its merge.
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            lineOrders[it.key()].append(it.value());
    }
    // Lines are appended group by group, so the lines of one group are always neighbours in the
    // view.
    for (const QString& group : mergedOrder(groupOrders))
        for (const QString& identity : mergedOrder(lineOrders.value(group)))
            view.lines.append(byIdentity.value(identity));
    return view;
}

QList<DatedGroup> BalanceSheetDates::groupedBy(QString PrintedLine::*code, QString PrintedLine::*caption) const
{
    QList<DatedGroup> out;
    for (int i = 0; i < lines.size(); ++i) {
        const DatedLine& line = lines.at(i);
        // A new group starts only when the code differs from the previous line's code, so a code
        // that comes back after another one starts a second group.
        if (out.isEmpty() || out.last().code != line.*code)
            out.append({ line.*code, line.*caption, {}, Amounts(dates.size()) });
        DatedGroup& group = out.last();
        group.lines.append(i);
        for (int d = 0; d < dates.size(); ++d)
            addLine(group.total[d], line, line.saldo, d);
    }
    return out;
}

QList<DatedGroup> BalanceSheetDates::groups() const
{
    return groupedBy(&PrintedLine::groupCode, &PrintedLine::groupCaption);
}

QList<DatedGroup> BalanceSheetDates::grandGroups() const
{
    return groupedBy(&PrintedLine::grandGroupCode, &PrintedLine::grandGroupCaption);
}

Amounts BalanceSheetDates::result() const
{
    // Sums the effect column (SALDO_COMPUTADO), not saldo. Each date's entry stays empty unless at
    // least one line is present at that date.
    Amounts out(dates.size());
    for (const DatedLine& line : lines)
        for (int d = 0; d < dates.size(); ++d)
            addLine(out[d], line, line.effect, d);
    return out;
}

BalanceSheetDates runBalanceSheetDates(const QString& codigoEmpresa, const QList<QDate>& dates,
    const QString& databaseAlias, const db::StepObserver& step)
{
    const QList<QDate> checked = BaseDates::checked(dates);
    // After sorting, first() is the earliest date, and the company is checked against it.
    const QString empresa = BalanceSheetStatement::checkedCompany(codigoEmpresa, checked.first());

    // Each date's statement runs in a savepoint of this transaction and
    // reads its snapshot: a document the ERP settles meanwhile is settled at
    // every date or at none.
    const db::ReportTransaction transaction(databaseAlias);
    QList<QList<StatementRow>> rows;
    for (int d = 0; d < checked.size(); ++d) {
        BalanceSheetStatement statement(databaseAlias);
        db::StepObserver dateStep;
        // d is captured by value so each wrapper names its own date, for example "31/03/2026 (2 de
        // 3): <step name>".
        if (step)
            dateStep = [&, d](const QString& name) {
                step(QCoreApplication::translate("BalanceSheetDates", "%1 (%2 de %3): %4")
                         .arg(dateHeading(checked.at(d)))
                         .arg(d + 1)
                         .arg(checked.size())
                         .arg(name));
            };
        statement.open(empresa, checked.at(d), dateStep);
        rows.append(statementRows(statement.Qr_Relatorio()));
    }
    return matchLines(empresa, checked, rows, transaction.moment());
}

report::DrillKey datesDrillKey(int line, int column, const QVariant& printed)
{
    // Columns are numbered from 1 in the figure name: column 0 becomes "SALDO_1". The line index
    // is carried in the LINHA field.
    return { kFigurePrefix + QString::number(column + 1), { { kLineField, line } }, printed };
}

std::optional<DateDrill> drillOf(const BalanceSheetDates& dates, const report::DrillKey& key)
{
    // Subtotal and caption rows have no line number.
    const QVariant lineNumber = key.line.value(kLineField);
    if (!key.figure.startsWith(kFigurePrefix) || !lineNumber.isValid() || lineNumber.isNull())
        return std::nullopt;
    bool ok = false;
    // Inverse of datesDrillKey: "SALDO_3" gives column 2. A non-numeric suffix leaves ok false.
    const int column = key.figure.mid(kFigurePrefix.size()).toInt(&ok) - 1;
    const int line = lineNumber.toInt();
    if (!ok || column < 0 || column >= dates.dates.size() || line < 0 || line >= dates.lines.size())
        return std::nullopt;
    const QVariantMap& lineKey = dates.lines.at(line).keys.at(column);
    // A line missing at this date has no stored key, so there is nothing to open.
    if (lineKey.isEmpty())
        return std::nullopt;
    // The returned key uses the single report's SALDO figure and the line's key as stored for this
    // date.
    return DateDrill{ dates.dates.at(column), { QStringLiteral("SALDO"), lineKey, key.printed } };
}

QString dateHeading(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace zepra::reports::balance_sheet::across_dates
