/*
 * Tests that text measurement keeps one line when width is unbounded, wraps at a fixed width, and
 * lets a box height cap the lines while still counting the first. Sizes are compared against a
 * pinned font's metrics with small tolerances.
 */
#include "ui/TextMeasure.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace {

// Measured sizes depend on the font file, so the tests bring their own.
QFont pinnedFont(int pointSize) {
    // Static, so the font file is registered once and every test reuses its id.
    static const int id =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(pointSize);
    return font;
}

TEST(TextMeasure, UnboundedWidthKeepsOneLine) {
    const QFont font = pinnedFont(16);
    const QFontMetricsF metrics(font);
    const QString text = "The quick brown fox jumps over the lazy dog";

    // With unbounded width the text never wraps, so the 70 box height does not change the
    // single-line result.
    const QSizeF size = ui::TextMeasure::boundingSize(text, font, ui::TextMeasure::unbounded, 70);
    EXPECT_NEAR(size.width(), metrics.horizontalAdvance(text), 0.5);
    EXPECT_NEAR(size.height(), metrics.height(), 1.0);
    EXPECT_EQ(ui::TextMeasure::boundingSize("", font), QSizeF(0, 0));
}

TEST(TextMeasure, FixedWidthWrapsAndTheBoxHeightLimitsTheLines) {
    const QFont font = pinnedFont(16);
    const qreal line = ui::TextMeasure::height("x", font);
    const QString text = "word word word word";
    const qreal oneWord = ui::TextMeasure::width("word word", font);

    // A width of two words plus one fits exactly two per line, so four words give two lines.
    const QSizeF wrapped = ui::TextMeasure::boundingSize(text, font, oneWord + 1);
    EXPECT_NEAR(wrapped.height(), 2 * line, 1.0);
    EXPECT_LE(wrapped.width(), oneWord + 1);

    EXPECT_NEAR(ui::TextMeasure::height("a\nb\nc", font), 3 * line, 1.0);
    // A box 1.5 lines tall holds only one full line of the three.
    EXPECT_NEAR(ui::TextMeasure::height("a\nb\nc", font, ui::TextMeasure::unbounded, line * 1.5), line, 1.0);
    // A box lower than one line still measures the first line.
    EXPECT_NEAR(ui::TextMeasure::height("a", font, ui::TextMeasure::unbounded, 8), line, 1.0);
}

} // namespace
