/*
 * Defines the six document-list columns as one constexpr table of plain function pointers. For
 * each column, the table holds how it reads a row, how it shows its text, how it becomes a
 * workbook cell and how two lines compare. A compile-time check makes sure each entry sits at its
 * own index. The headings are kept as source text that is marked for translation, and they are
 * translated each time they are asked for. Amounts are formatted with Brazilian settings and a
 * fixed pattern.
 */
#include "DocumentColumns.h"

#include "platform/db/Query.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/FormatSettings.h"

#include <QCoreApplication>

namespace zepra::forms {

namespace {

// The headings keep the translation context of the list they head.
constexpr const char* kContext = "zepra::forms::DocumentList";

using figures::FigureCell;
using figures::NumberStyle;

std::weak_ordering compareText(const QString& a, const QString& b)
{
    // Only the sign of the result matters. Strings that the locale ranks the same become
    // equivalent, which is not the same as equal.
    const int c = QString::localeAwareCompare(a, b);
    return c < 0 ? std::weak_ordering::less
                 : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

// Numbers typed as text (document numbers, company codes) order as numbers
// when both are; otherwise as text.
std::weak_ordering compareNumberText(const QString& a, const QString& b)
{
    const auto x = report::Decimal::parse(a);
    const auto y = report::Decimal::parse(b);
    // "9" and "10" both parse, so 9 comes first, where plain text order would put "10" first. "9"
    // and "A1" fall back to text.
    if (x && y)
        return *x <=> *y;
    return compareText(a, b);
}

using L = const DocumentLine&;
using V = const db::Field&;
constexpr Qt::Alignment left = Qt::AlignLeft;
constexpr Qt::Alignment right = Qt::AlignRight;

// Amount has no field and no read function, so whoever builds a line must set its amount; code
// that walks the columns to read a row has to skip null read pointers.
constexpr std::array<DocumentColumn, DocumentColumn::Count> kColumns{{
    {DocumentColumn::Kind, QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Documento"),
     "tipo_documento", left,
     [](V value, DocumentLine& line) { line.kind = value.asString(); },
     [](L line) { return line.kind; },
     [](L line) { return FigureCell::text(line.kind); },
     [](L a, L b) { return compareText(a.kind, b.kind); }},
    {DocumentColumn::Number, QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Número"),
     "numero_documento", right,
     [](V value, DocumentLine& line) { line.number = value.asString(); },
     [](L line) { return line.number; },
     [](L line) { return FigureCell::text(line.number); },
     [](L a, L b) { return compareNumberText(a.number, b.number); }},
    // A line without a date is a balance, not a document: blank, and
    // first in ascending order.
    {DocumentColumn::Date, QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Data"),
     "data_documento", left,
     [](V value, DocumentLine& line) { line.date = value.asDate(); },
     [](L line) {
         // A balance line has an invalid date and so shows blank, not a malformed date.
         return line.date.isValid() ? line.date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
     },
     [](L line) { return FigureCell::date(line.date); },
     [](L a, L b) { return std::weak_ordering(a.date.toJulianDay() <=> b.date.toJulianDay()); }},
    {DocumentColumn::Company, QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Empresa"),
     "empresa_documento", right,
     [](V value, DocumentLine& line) { line.company = value.asString(); },
     [](L line) { return line.company; },
     [](L line) { return FigureCell::number(line.company, NumberStyle::Code); },
     [](L a, L b) { return compareNumberText(a.company, b.company); }},
    {DocumentColumn::Party,
     QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Cliente / Fornecedor / Conta"),
     "participante", left,
     [](V value, DocumentLine& line) { line.party = value.asString(); },
     [](L line) { return line.party; },
     [](L line) { return FigureCell::text(line.party); },
     [](L a, L b) { return compareText(a.party, b.party); }},
    {DocumentColumn::Amount, QT_TRANSLATE_NOOP("zepra::forms::DocumentList", "Valor"),
     nullptr, right,
     nullptr,
     [](L line) { return documentAmountText(line.amount); },
     [](L line) { return FigureCell::number(line.amount, NumberStyle::Amount); },
     [](L a, L b) { return std::weak_ordering(a.amount <=> b.amount); }},
}};

// The list is indexed by the columns' positions.
constexpr bool indexedByPosition()
{
    // Each entry's index must equal its position, because documentColumn(index) and
    // rows[row][column.index] both look up by index. If the enum and the table are reordered
    // apart, the static_assert stops the build.
    for (int i = 0; i < DocumentColumn::Count; ++i)
        if (kColumns[std::size_t(i)].index != i)
            return false;
    return true;
}
static_assert(indexedByPosition());

} // namespace

QString DocumentColumn::heading() const
{
    // Uses the list's context with the untranslated title; with no translation loaded, Qt returns
    // the title itself.
    return QCoreApplication::translate(kContext, title);
}

QString documentAmountText(const report::Decimal& amount)
{
    // A function-local static, built once on the first call and shared by every later call.
    static const report::FormatSettings settings = report::FormatSettings::brazilian();
    // The pattern gives thousands grouping and two decimals, for example 1234.5 prints as 1.234,50
    // with these settings.
    return report::DisplayFormat(QStringLiteral("##,#0.00")).format(QVariant::fromValue(amount), settings);
}

const std::array<DocumentColumn, DocumentColumn::Count>& documentColumns()
{
    // A reference to the namespace-scope table, which lives for the whole program, so callers may
    // keep it.
    return kColumns;
}

} // namespace zepra::forms
