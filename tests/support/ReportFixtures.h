#pragma once

// Small reports built in code for the engine's tests: a portrait letter
// page with 6.35 mm margins, a 10 mm page header and a 5 mm page footer,
// which leaves 251.7 mm for the body (50 lines of 5 mm).
#include "platform/report/Pipeline.h"
#include "platform/report/Report.h"
#include "platform/report/ReportGenerator.h"

#include <QDateTime>

namespace zepra::report::test {

inline constexpr double kMargin = 6.35;
inline constexpr double kHeader = 10.0;
inline constexpr double kFooter = 5.0;
inline constexpr double kLine = 5.0;
inline constexpr double kBodyTop = kMargin + kHeader;
inline constexpr double kBodyBottom = 279.4 - kMargin - kFooter;

inline const QDateTime kPrintMoment(QDate(2025, 1, 31), QTime(8, 5, 9));

inline ReportGenerator fixedClockGenerator()
{
    return ReportGenerator([] { return kPrintMoment; });
}

// A text of the given band, 5 mm high, across 60 mm.
inline DBText& addField(Band& band, const QString& name, const QString& field, double left = 0)
{
    auto& text = band.add<DBText>(name);
    text.setDataField(field);
    text.setGeometry(left, 0, 60, kLine);
    text.setFont(FontSpec::arial(8));
    return text;
}

inline Label& addLabel(Band& band, const QString& name, const QString& caption, double left = 0, double top = 0)
{
    auto& label = band.add<Label>(name);
    label.setCaption(caption);
    label.setGeometry(left, top, 60, kLine);
    label.setFont(FontSpec::arial(8));
    return label;
}

// Page header with a title and the page number, footer with the page
// number and the print moment, detail with the NAME field.
inline void addPageFrame(Report& report)
{
    report.setFormatSettings(FormatSettings::brazilian());
    Band& header = report.addBand(BandKind::PageHeader, QStringLiteral("header"), kHeader);
    addLabel(header, QStringLiteral("title"), QStringLiteral("TITLE"));
    Band& footer = report.addBand(BandKind::PageFooter, QStringLiteral("footer"), kFooter);
    auto& page = footer.add<SystemVariable>(QStringLiteral("pageNo"));
    page.setVariable(SystemVariable::Kind::PageNumber);
    page.setGeometry(150, 0, 20, kLine);
    auto& moment = footer.add<SystemVariable>(QStringLiteral("printedAt"));
    moment.setVariable(SystemVariable::Kind::PrintDateTime);
    moment.setDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    moment.setGeometry(100, 0, 40, kLine);
}

// Rows (NAME, KEY, AMOUNT); NAME is "row 1", "row 2", ...
inline std::vector<QVariantList> rows(const std::vector<std::pair<QString, QVariant>>& keysAndAmounts)
{
    std::vector<QVariantList> out;
    int n = 0;
    for (const auto& [key, amount] : keysAndAmounts)
        out.push_back({QStringLiteral("row %1").arg(++n), key, amount});
    return out;
}

inline MemoryPipeline namedRows(int count, const QString& key = QStringLiteral("A"))
{
    std::vector<std::pair<QString, QVariant>> data;
    for (int i = 0; i < count; ++i)
        data.emplace_back(key, QVariant(i + 1));
    return MemoryPipeline(QStringLiteral("rows"), {QStringLiteral("NAME"), QStringLiteral("KEY"), QStringLiteral("AMOUNT")},
                          rows(data));
}

} // namespace zepra::report::test
