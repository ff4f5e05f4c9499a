/*
 * Draws plain or styled text in a fixed number of lines (0 for no limit) with QTextLayout. The
 * text is first flattened into one string with per-run ranges and formats, then laid out; when it
 * does not fit, the last line is replaced by a second layout holding the cut remainder and an
 * ellipsis. Painting, shownText and the size hints each lay the text out again from content(). For
 * single-line plain text the font may shrink, down to the minimum scale factor, until the text
 * fits the width.
 */
#include "ui/Label.h"

#include "ui/Style.h"

#include <QEvent>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {
namespace {

// Width used where there is no limit: for unwrapped lines and for measuring the natural size.
constexpr double unbounded = 1e7;
const QString ellipsis = QStringLiteral("…");

struct RunRange {
    int start = 0;
    int length = 0;
    std::optional<QColor> color;
    double baselineOffset = 0;
};

// The runs of a styled text as one line-separated string with their ranges and formats.
struct Flattened {
    QString text;
    QList<RunRange> ranges;
    QList<QTextLayout::FormatRange> formats;
};

// Newlines become line separators so QTextLayout breaks lines inside one paragraph; "\r\n" is
// replaced first so it yields one separator, not two. A run without its own font takes the base
// font.
Flattened flatten(const StyledText& styled, const QFont& base) {
    Flattened out;
    for (const auto& run : styled.runs()) {
        QString piece = run.text;
        piece.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
        piece.replace(QChar('\n'), QChar::LineSeparator);
        const int start = int(out.text.size());
        out.text += piece;
        out.ranges.append(RunRange{start, int(piece.size()), run.color, run.baselineOffset});
        QTextCharFormat format;
        format.setFont(run.font.value_or(base));
        out.formats.append(QTextLayout::FormatRange{start, int(piece.size()), format});
    }
    return out;
}

// The text laid out in at most `maxLines` lines of `width`; when it does not fit, the last line is
// a second layout holding the cut text and "…".
struct Block {
    std::unique_ptr<QTextLayout> body;
    int bodyLines = 0;
    std::unique_ptr<QTextLayout> tail;
    QList<RunRange> tailRanges;
    QSizeF size;
    bool cut = false;
};

// Returns the total height and sets `count`; maxLines 0 means no line limit. Unwrapped lines get
// the unbounded width, so they end only at a line separator.
double addLines(QTextLayout& layout, double width, int maxLines, bool wrap, int& count) {
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    count = 0;
    for (;;) {
        if (maxLines > 0 && count == maxLines)
            break;
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wrap ? width : unbounded);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++count;
    }
    layout.endLayout();
    return y;
}

std::unique_ptr<QTextLayout> makeLayout(const Flattened& flat, const QFont& base) {
    auto layout = std::make_unique<QTextLayout>(flat.text, base);
    layout->setCacheEnabled(true);
    layout->setFormats(flat.formats);
    return layout;
}

// The remaining text from `from` on, cut so that it and "…" fit `width` on one line.
Flattened elidedTail(const Flattened& flat, int from, double width, const QFont& base) {
    Flattened rest;
    for (const auto& range : flat.ranges) {
        // Ranges are shifted to start at `from`, and ranges that end before it are dropped.
        const int start = std::max(range.start, from);
        const int end = range.start + range.length;
        if (end <= start)
            continue;
        rest.ranges.append(RunRange{start - from, end - start, range.color, range.baselineOffset});
    }
    rest.text = flat.text.mid(from);
    // Separators become spaces so the remainder stays on one line.
    rest.text.replace(QChar::LineSeparator, QChar(' '));
    for (const auto& f : flat.formats) {
        const int start = std::max(f.start, from);
        const int end = f.start + f.length;
        if (end > start)
            rest.formats.append(QTextLayout::FormatRange{start - from, end - start, f.format});
    }
    // The ellipsis is measured in the last run's font; e.g. a width of 100 and an ellipsis of 12
    // leave 88 for the text.
    const QFont lastFont = rest.formats.isEmpty() ? base : rest.formats.last().format.font();
    const double room = std::max(0.0, width - QFontMetricsF(lastFont).horizontalAdvance(ellipsis));
    QTextLayout probe(rest.text, base);
    probe.setFormats(rest.formats);
    int lines = 0;
    addLines(probe, unbounded, 1, false, lines);
    const int keep = lines ? probe.lineAt(0).xToCursor(room, QTextLine::CursorBetweenCharacters) : 0;
    // xToCursor gives the nearest boundary; step back until the kept part really fits.
    int cut = keep;
    while (cut > 0 && lines && probe.lineAt(0).cursorToX(cut) > room)
        cut = probe.previousCursorPosition(cut);
    rest.text = rest.text.left(cut);
    // Trims every range to end at the cut and removes those left empty.
    const auto clip = [cut](auto& list) {
        for (auto& item : list)
            item.length = std::max(0, std::min(item.start + item.length, cut) - item.start);
        list.removeIf([](const auto& item) { return item.length <= 0; });
    };
    // Saved before clipping so that, when the cut keeps nothing, the ellipsis still takes the
    // first run's look.
    const RunRange firstRange = rest.ranges.isEmpty() ? RunRange{} : rest.ranges.first();
    const QTextCharFormat firstFormat =
        rest.formats.isEmpty() ? QTextCharFormat() : rest.formats.first().format;
    clip(rest.ranges);
    clip(rest.formats);
    const RunRange lastRange = rest.ranges.isEmpty() ? firstRange : rest.ranges.last();
    const QTextCharFormat lastFormat = rest.formats.isEmpty() ? firstFormat : rest.formats.last().format;
    // The ellipsis takes the look of the run it cuts.
    rest.ranges.append(RunRange{cut, int(ellipsis.size()), lastRange.color, lastRange.baselineOffset});
    rest.formats.append(QTextLayout::FormatRange{cut, int(ellipsis.size()), lastFormat});
    rest.text += ellipsis;
    return rest;
}

// Wraps unless limited to one line. E.g. maxLines 2 with text needing three lines: two lines are
// laid out, text remains, so one body line is kept and the tail holds the second line's remainder
// plus the ellipsis, drawn at that line's height.
Block layOut(const StyledText& styled, const QFont& base, double width, int maxLines) {
    Block block;
    const Flattened flat = flatten(styled, base);
    const bool wrap = maxLines != 1;
    block.body = makeLayout(flat, base);
    int count = 0;
    double height = addLines(*block.body, width, maxLines, wrap, count);
    block.bodyLines = count;
    // Empty text still measures one line of the base font in height, with width 0.
    if (count == 0) {
        block.size = QSizeF(0, QFontMetricsF(base).height());
        return block;
    }
    const QTextLine last = block.body->lineAt(count - 1);
    const bool moreText = last.textStart() + last.textLength() < flat.text.size();
    // A small tolerance keeps rounding in the text width from cutting a line that fits.
    const bool tooWide = last.naturalTextWidth() > width + 0.01;
    double widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, block.body->lineAt(i).naturalTextWidth());
    if ((moreText && maxLines > 0) || tooWide) {
        block.cut = true;
        block.bodyLines = count - 1;
        const Flattened rest = elidedTail(flat, last.textStart(), width, base);
        block.tail = makeLayout(rest, base);
        block.tailRanges = rest.ranges;
        int one = 0;
        addLines(*block.tail, unbounded, 1, false, one);
        block.tail->lineAt(0).setPosition(QPointF(0, last.position().y()));
        // A cut block fills the full width, since the tail was fitted to it.
        widest = width;
    }
    // Width is capped by the given width except when that width is the unbounded measure, where
    // the natural width is used.
    block.size = QSizeF(std::min(std::ceil(widest), std::max(width, 0.0)), std::ceil(height));
    if (width >= unbounded)
        block.size.setWidth(std::ceil(widest));
    return block;
}

// A line wider than the label gets a negative offset when centered or right-aligned; anything else
// starts at 0.
double alignedX(Qt::Alignment alignment, double width, double lineWidth) {
    if (alignment & Qt::AlignHCenter)
        return (width - lineWidth) / 2;
    if (alignment & Qt::AlignRight)
        return width - lineWidth;
    return 0;
}

// Each run is drawn in its own color, or the fallback, and moved up by its baseline offset.
void drawLine(QPainter& p, const QTextLine& line, const QList<RunRange>& ranges, QPointF origin,
              const QColor& fallback) {
    for (const auto& range : ranges) {
        if (range.length <= 0)
            continue;
        p.setPen(range.color.value_or(fallback));
        const QPointF shifted = origin - QPointF(0, range.baselineOffset);
        for (const QGlyphRun& run : line.glyphRuns(range.start, range.length))
            p.drawGlyphRun(shifted, run);
    }
}

} // namespace

// Ignores the mouse by default, so touches pass through to what lies beneath.
Label::Label(QWidget* parent) : QWidget(parent) {
    setFont(Style::systemFont(17));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

Label::Label(const QString& text, QWidget* parent) : Label(parent) {
    setText(text);
}

// Skips only an unchanged plain text; the same text over a styled label still drops the styling.
void Label::setText(const QString& text) {
    if (!styled_ && text == text_)
        return;
    text_ = text;
    styled_.reset();
    textChanged();
}

QString Label::text() const {
    return styled_ ? styled_->plainText() : text_;
}

void Label::setStyledText(const StyledText& text) {
    styled_ = text;
    text_ = text.plainText();
    textChanged();
}

void Label::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void Label::unsetTextColor() {
    textColor_.reset();
    update();
}

void Label::setBackgroundColor(const QColor& color) {
    background_ = color;
    update();
}

void Label::setAlignment(Qt::Alignment alignment) {
    // Only the horizontal bits are kept; text is always centered vertically when painted.
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Label::setNumberOfLines(int lines) {
    // A negative count becomes 0, meaning no line limit.
    lines_ = std::max(0, lines);
    textChanged();
}

void Label::setWidthFollowsText(bool follows) {
    widthFollowsText_ = follows;
    if (follows)
        textChanged();
}

void Label::setMinimumScaleFactor(double factor) {
    minimumScaleFactor_ = std::clamp(factor, 0.1, 1.0);
    update();
}

// Shrinking applies only to single-line, plain, non-empty text with a factor below 1. Sizes are
// tried one pixel at a time from full size; e.g. 17 px at factor 0.5 tries 17 down to 10, then
// settles on ceil(8.5) = 9.
QFont Label::shownFont() const {
    QFont shown = font();
    if (minimumScaleFactor_ >= 1 || lines_ != 1 || styled_ || text_.isEmpty())
        return shown;
    const int full = QFontInfo(shown).pixelSize();
    const int least = int(std::ceil(full * minimumScaleFactor_));
    for (int size = full; size > least; --size) {
        shown.setPixelSize(size);
        if (layOut(content(), shown, unbounded, 1).size.width() <= width())
            return shown;
    }
    shown.setPixelSize(least);
    return shown;
}

void Label::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

StyledText Label::content() const {
    return styled_ ? *styled_ : StyledText(text_);
}

// A width of 0 or less measures the text unbounded.
QSizeF Label::sizeThatFits(double maxWidth) const {
    return layOut(content(), font(), maxWidth > 0 ? maxWidth : unbounded, lines_).size;
}

void Label::sizeToFit() {
    resize(sizeThatFits(unbounded).toSize());
}

// Joins the body lines as laid out at the current width and turns separators back into newlines,
// so a cut text ends with the ellipsis.
QString Label::shownText() const {
    const Block block = layOut(content(), shownFont(), width(), lines_);
    QString shown;
    for (int i = 0; i < block.bodyLines; ++i) {
        const QTextLine line = block.body->lineAt(i);
        shown += block.body->text().mid(line.textStart(), line.textLength());
    }
    if (block.tail)
        shown += block.tail->text();
    return shown.replace(QChar::LineSeparator, QChar('\n'));
}

QSize Label::sizeHint() const {
    return sizeThatFits(unbounded).toSize();
}

QSize Label::minimumSizeHint() const {
    return QSize(0, QFontMetrics(font()).height());
}

int Label::heightForWidth(int width) const {
    return int(sizeThatFits(width).height());
}

// A label whose width follows its text takes its natural width but keeps its height.
void Label::textChanged() {
    if (widthFollowsText_)
        resize(int(sizeThatFits(unbounded).width()), height());
    updateGeometry();
    update();
}

// A font change alters the size of the text, so it is laid out again.
void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        textChanged();
    QWidget::changeEvent(event);
}

// Lays out with the possibly shrunk font; the ranges come from a fresh flatten so they match the
// body layout, while the tail uses its own shifted ranges. The block is centered vertically in the
// label.
void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isValid() && background_.alpha() > 0)
        p.fillRect(rect(), background_);
    const StyledText styled = content();
    if (styled.isEmpty())
        return;
    const QFont shown = shownFont();
    const Block block = layOut(styled, shown, width(), lines_);
    const Flattened flat = flatten(styled, shown);
    // Text without a color of its own is drawn black.
    const QColor color = textColor_.value_or(QColor(Qt::black));
    const double top = (height() - block.size.height()) / 2;
    for (int i = 0; i < block.bodyLines; ++i) {
        const QTextLine line = block.body->lineAt(i);
        drawLine(p, line, flat.ranges, QPointF(alignedX(alignment_, width(), line.naturalTextWidth()), top),
                 color);
    }
    if (block.tail) {
        const QTextLine line = block.tail->lineAt(0);
        drawLine(p, line, block.tailRanges,
                 QPointF(alignedX(alignment_, width(), line.naturalTextWidth()), top), color);
    }
}

} // namespace ui
