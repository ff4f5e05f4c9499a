/*
 * Computes frames for a sectioned grid in one pass. Each section stacks a header, its inset items
 * broken into lines, and a footer, while a running cross offset moves forward. Axis maps main and
 * cross lengths to x and y, so one code path serves both directions. A height recorded through the
 * static accessor pair is shared by all grids and can raise the content height of any grid placed
 * after it.
 */
#include "ui/FlowLayout.h"

#include <algorithm>

namespace ui {
namespace {

// Sizes computed from fractions of the screen (W / 4, keys of W / 10 - 6) must still fit their
// line when they add up to exactly the available length.
constexpr qreal kFitTolerance = 0.01;

// Nullopt leaves every content size as computed.
std::optional<double>& recordedSliderHeight() {
    static std::optional<double> height;
    return height;
}

// The layout in "main" (along a line) and "cross" (from line to line) coordinates; a vertical grid
// has rows, so its main axis is x. Converted to real rectangles at the end.
struct Axis {
    bool vertical;
    qreal main(const QSizeF& s) const { return vertical ? s.width() : s.height(); }
    qreal cross(const QSizeF& s) const { return vertical ? s.height() : s.width(); }
    QRectF rect(qreal mainPos, qreal crossPos, qreal mainLength, qreal crossLength) const {
        return vertical ? QRectF(mainPos, crossPos, mainLength, crossLength)
                        : QRectF(crossPos, mainPos, crossLength, mainLength);
    }
    qreal mainStart(const QMarginsF& m) const { return vertical ? m.left() : m.top(); }
    qreal mainEnd(const QMarginsF& m) const { return vertical ? m.right() : m.bottom(); }
    qreal crossStart(const QMarginsF& m) const { return vertical ? m.top() : m.left(); }
    qreal crossEnd(const QMarginsF& m) const { return vertical ? m.bottom() : m.right(); }
};

struct Line {
    QList<int> items;
    qreal crossLength = 0;
};

// Items of one section broken into lines that fit `available` along the main axis.
QList<Line> breakIntoLines(const FlowLayout::Section& section, const Axis& axis, qreal available) {
    QList<Line> lines;
    qreal used = 0;
    for (int i = 0; i < section.itemSizes.size(); ++i) {
        const QSizeF size = section.itemSizes[i];
        // The first item of a line needs only its own length, and later items add the spacing
        // before them. Example: available 100, spacing 10, items 45, 45, 45. The second needs 100
        // and fits within the tolerance; the third needs 155 and starts a new line.
        const qreal needed = lines.isEmpty() || lines.last().items.isEmpty()
                                 ? axis.main(size)
                                 : used + section.interitemSpacing + axis.main(size);
        // An item longer than `available` still opens its own line and overflows it, and the item
        // after it then starts another line.
        if (lines.isEmpty() || (needed > available + kFitTolerance && !lines.last().items.isEmpty())) {
            lines.append(Line{});
            used = axis.main(size);
        } else {
            used = needed;
        }
        lines.last().items.append(i);
        // A line is as thick as its thickest item.
        lines.last().crossLength = std::max(lines.last().crossLength, axis.cross(size));
    }
    return lines;
}

} // namespace

FlowLayout::Result FlowLayout::place(const QList<Section>& sections, Direction direction,
                                     const QSizeF& bounds) {
    const Axis axis{direction == Direction::Vertical};
    const qreal mainLength = axis.main(bounds);
    Result result;
    qreal cross = 0;

    for (const Section& section : sections) {
        // Without a header an empty QRectF is still appended, so headers keeps one entry per
        // section.
        result.headers.append(section.headerExtent > 0 ? axis.rect(0, cross, mainLength, section.headerExtent)
                                                       : QRectF());
        cross += section.headerExtent;

        QList<QRectF> frames(section.itemSizes.size());
        // A section with no items adds neither insets nor line spacing, only its header and
        // footer.
        if (!section.itemSizes.isEmpty()) {
            const qreal lineStart = axis.mainStart(section.insets);
            const qreal available = mainLength - lineStart - axis.mainEnd(section.insets);
            cross += axis.crossStart(section.insets);
            const QList<Line> lines = breakIntoLines(section, axis, available);
            for (int l = 0; l < lines.size(); ++l) {
                if (l > 0)
                    cross += section.lineSpacing;
                qreal along = lineStart;
                for (int i : lines[l].items) {
                    const QSizeF size = section.itemSizes[i];
                    // Items shorter than their line sit in its middle.
                    const qreal offset = (lines[l].crossLength - axis.cross(size)) / 2;
                    frames[i] = axis.rect(along, cross + offset, axis.main(size), axis.cross(size));
                    // The spacing added after a line's last item is never used, because `along`
                    // restarts on each line.
                    along += axis.main(size) + section.interitemSpacing;
                }
                cross += lines[l].crossLength;
            }
            cross += axis.crossEnd(section.insets);
        }
        result.items.append(frames);

        result.footers.append(section.footerExtent > 0 ? axis.rect(0, cross, mainLength, section.footerExtent)
                                                       : QRectF());
        cross += section.footerExtent;
    }

    result.contentSize = axis.vertical ? QSizeF(bounds.width(), cross) : QSizeF(cross, bounds.height());
    if (const auto sliderHeight = recordedSliderHeight())
        result.contentSize.setHeight(std::max(result.contentSize.height(), bounds.height() - *sliderHeight));
    return result;
}

std::optional<double> FlowLayout::qzr_collectionViewContentSizeHandle() {
    return recordedSliderHeight();
}

void FlowLayout::setQzr_collectionViewContentSizeHandle(std::optional<double> sliderHeight) {
    recordedSliderHeight() = sliderHeight;
}

} // namespace ui
