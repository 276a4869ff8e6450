#pragma once

#include "reports/balance_sheet/statements/BalanceSheetStatement.h"
#include "reports/catalog/ReportResult.h"

#include <QDate>

#include <memory>

namespace zepra::reports::balance_sheet {

// The balance sheet at one base date as its outputs read it: the open
// statement and the base date it ran for.
class BalanceSheetResult final : public ReportResult {
public:
    // Over a statement that has just run and outlives the result: the
    // window's.
    BalanceSheetResult(BalanceSheetStatement& statement, QDate dataBase);
    // Keeps the statement.
    BalanceSheetResult(std::unique_ptr<BalanceSheetStatement> statement, QDate dataBase);

    QDateTime moment() const override;
    figures::FigureHeading heading(const OutputContext& context) const override;
    QList<figures::FigureTable> figureTables() override;
    QByteArray json() override;
    void writePdf(QIODevice& pdf, const OutputContext& context) override;
    QList<const db::Query*> statements() const override;

private:
    QString dataBaseText() const;

    std::unique_ptr<BalanceSheetStatement> m_owned;
    BalanceSheetStatement& m_statement;
    QDate m_dataBase;
};

} // namespace zepra::reports::balance_sheet
