#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace ui {

// Places the items of a grid line by line. Vertically, each line is a row filled left to right
// and sections follow each other downwards; horizontally, each line is a column filled top to
// bottom (column-major) and sections follow each other to the right. A header or footer spans the
// whole cross extent of the grid; its extent is its height (vertical) or width (horizontal).
class FlowLayout {
public:
    enum class Direction { Vertical, Horizontal };

    struct Section {
        QList<QSizeF> itemSizes;
        QMarginsF insets;
        qreal lineSpacing = 0;      // between rows (vertical) or columns (horizontal)
        qreal interitemSpacing = 0; // between items of one line
        qreal headerExtent = 0;
        qreal footerExtent = 0;
    };

    struct Result {
        QList<QList<QRectF>> items; // per section, per item
        QList<QRectF> headers;      // empty rectangle when the section has no header
        QList<QRectF> footers;
        QSizeF contentSize;
    };

    // `bounds` is the size of the visible area: its width limits the rows of a vertical grid,
    // its height the columns of a horizontal one.
    static Result place(const QList<Section>& sections, Direction direction, const QSizeF& bounds);

    // Recorded for all grids by the paged container with the hovering header (its title bar's
    // height): from then on a grid's content is at least as high as its visible height less that,
    // so a page whose list is a grid can always scroll far enough to move the header.
    static std::optional<double> qzr_collectionViewContentSizeHandle();
    static void setQzr_collectionViewContentSizeHandle(std::optional<double> sliderHeight);
};

} // namespace ui
