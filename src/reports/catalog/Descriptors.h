#pragma once

// The descriptors of the catalog, one per report and view. Reached through
// reportCatalog(); declared here for the catalog and its tests.

#include "OptionNames.h"
#include "ReportDescriptor.h"

#include <QCoreApplication>

namespace zepra::reports {

namespace income_statement::comparative {
struct MonthRange;
}

// ctb-report dre: the income statement of a period.
class IncomeStatementDescriptor final : public ReportDescriptor {
public:
    QString command() const override { return QStringLiteral("dre"); }
    QString code() const override { return QStringLiteral("CTB003"); }
    QString summary() const override;
    QList<OptionSpec> options() const override;
    QList<OutputFormat> formats() const override;
    std::unique_ptr<ReportRequest> request(const ReportArguments& arguments) const override;
    QString noDataMessage() const override;
    QList<OptionSpec> batchOptions() const override;
    QList<ReportArguments> periods(const ReportArguments& arguments) const override;
};

// ctb-report dre --comparativo: the income statement's months side by side.
class ComparativeDescriptor final : public ReportDescriptor {
public:
    QString command() const override { return QStringLiteral("dre"); }
    QString view() const override { return QStringLiteral("comparativo"); }
    QString code() const override;
    QString summary() const override;
    QList<OptionSpec> options() const override;
    QList<OutputFormat> formats() const override;
    std::unique_ptr<ReportRequest> request(const ReportArguments& arguments) const override;
    QString noDataMessage() const override;
    QList<OptionSpec> partOptions() const override;
    std::unique_ptr<ReportPart> part(const ReportArguments& arguments) const override;
};

// ctb-report dre --empresas: the group's companies side by side over one
// period, with their sum.
class CompaniesDescriptor final : public ReportDescriptor {
public:
    QString command() const override { return QStringLiteral("dre"); }
    QString view() const override { return QStringLiteral("empresas"); }
    QString viewValueOption() const override { return option::kEmpresa; }
    bool readsSeveralCompanies() const override { return true; }
    QString batchSummary() const override;
    QString code() const override;
    QString summary() const override;
    QList<OptionSpec> options() const override;
    QList<OutputFormat> formats() const override;
    std::unique_ptr<ReportRequest> request(const ReportArguments& arguments) const override;
    QString noDataMessage() const override;
    QList<OptionSpec> partOptions() const override;
    std::unique_ptr<ReportPart> part(const ReportArguments& arguments) const override;
    QList<OptionSpec> batchOptions() const override;
    QList<ReportArguments> periods(const ReportArguments& arguments) const override;
};

// ctb-report balanco: the balance sheet at a base date.
class BalanceSheetDescriptor final : public ReportDescriptor {
public:
    QString command() const override { return QStringLiteral("balanco"); }
    QString code() const override { return QStringLiteral("CTB004"); }
    QString summary() const override;
    QString batchSummary() const override;
    QList<OptionSpec> options() const override;
    QList<OutputFormat> formats() const override;
    std::unique_ptr<ReportRequest> request(const ReportArguments& arguments) const override;
    QList<OptionSpec> batchOptions() const override;
    QList<ReportArguments> periods(const ReportArguments& arguments) const override;
};

// "MM/AAAA-MM/AAAA" of `fewest` to `most` months; throws InvalidArguments
// naming the option.
income_statement::comparative::MonthRange monthRangeOption(const ReportArguments& arguments,
                                                           const QString& option, int fewest, int most);

} // namespace zepra::reports
