/*
 * Measures text for the report model in millimetres on one off-screen 1200 dpi image, so widths
 * and line breaks do not depend on the output device. Font metrics are built once per distinct
 * FontSpec and cached. widthMm and lineHeightMm turn the pixel results back into millimetres, and
 * wrap lays each paragraph out on the same image to find its breaks.
 */
#include "TextMeasurer.h"

#include "Units.h"

#include <QTextLayout>

namespace zepra::report {

TextMeasurer::TextMeasurer()
    : m_reference(1, 1, QImage::Format_ARGB32)
{
    // 1200 dpi is 1200 / 0.0254 ≈ 47244 dots per metre; the image's resolution, and so the
    // metrics' pixels, come from these values.
    const int dotsPerMetre = qRound(kReferenceDpi / 0.0254);
    m_reference.setDotsPerMeterX(dotsPerMetre);
    m_reference.setDotsPerMeterY(dotsPerMetre);
}

TextMeasurer::~TextMeasurer() = default;

const QFontMetricsF& TextMeasurer::metrics(const FontSpec& font)
{
    // Checked first because texts in a row usually share a font. A failed search leaves m_lastUsed
    // equal to the old size, which is the index of the entry appended next.
    if (m_lastUsed < m_metrics.size() && m_metrics[m_lastUsed].first == font)
        return *m_metrics[m_lastUsed].second;
    for (m_lastUsed = 0; m_lastUsed < m_metrics.size(); ++m_lastUsed) {
        if (m_metrics[m_lastUsed].first == font)
            return *m_metrics[m_lastUsed].second;
    }
    m_metrics.emplace_back(font, std::make_unique<QFontMetricsF>(font.toQFont(), &m_reference));
    return *m_metrics.back().second;
}

double TextMeasurer::widthMm(const QString& text, const FontSpec& font)
{
    // Pixels at 1200 dpi to millimetres: 1200 px is one inch, 25.4 mm.
    return metrics(font).horizontalAdvance(text) * kMmPerInch / kReferenceDpi;
}

double TextMeasurer::lineHeightMm(const FontSpec& font)
{
    return metrics(font).height() * kMmPerInch / kReferenceDpi;
}

QStringList TextMeasurer::wrap(const QString& text, const FontSpec& font, double widthMm)
{
    const double widthPx = pixelsFromMm(widthMm, kReferenceDpi);
    const QFont qfont = font.toQFont();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString para = paragraph;
        if (para.endsWith(QLatin1Char('\r')))
            para.chop(1);
        if (para.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(para, qfont, &m_reference);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before textStart and textLength mean anything, since they
            // depend on where this line breaks.
            line.setLineWidth(widthPx);
            QString piece = para.mid(line.textStart(), line.textLength());
            // The space at which a line breaks stays with that line in the layout; dropping it
            // keeps it out of the stored text.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            lines.append(piece);
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace zepra::report
