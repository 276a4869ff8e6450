#pragma once

#include "Style.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace zepra::report {

// Text widths and line breaks in millimetres, measured once for every
// device: on a 1200 dpi reference surface with unhinted fonts, where glyph
// advances are those of the outlines. The page model stores the line
// breaks found here, so a device never wraps text differently.
//
// Needs a QGuiApplication (fonts).
class TextMeasurer {
public:
    TextMeasurer();
    ~TextMeasurer();
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    double widthMm(const QString& text, const FontSpec& font);
    double lineHeightMm(const FontSpec& font);
    // Lines of at most widthMm, broken at word boundaries (inside a word
    // only when the word alone is wider); "\n" starts a new line.
    QStringList wrap(const QString& text, const FontSpec& font, double widthMm);

private:
    const QFontMetricsF& metrics(const FontSpec& font);
    static constexpr double kReferenceDpi = 1200.0;

    QImage m_reference;
    // A report uses a handful of fonts, asked for once per text: a short
    // list searched from the font asked for last beats hashing a key.
    std::vector<std::pair<FontSpec, std::unique_ptr<QFontMetricsF>>> m_metrics;
    std::size_t m_lastUsed = 0;
};

} // namespace zepra::report
