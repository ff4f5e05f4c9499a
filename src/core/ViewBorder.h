#pragma once

#include <QColor>
#include <QRect>

class QWidget;

// One-sided borders: a thin coloured strip along one side of a view.
enum class ViewSide { top, right, bottom, left };

struct BorderOffsets {
    int leftOffset = 0;
    int rightOffset = 0;
    int topOffset = 0;
    int bottomOffset = 0;
};

// The strip's frame inside a view of `size`.
QRect borderFrame(ViewSide side, QSize size, int thickness, BorderOffsets offsets = {});

// A fixed strip: keeps the frame computed when it was made, whatever the view does later.
// `create...` returns it without a parent; `add...` puts it into `view`.
QWidget* createBorder(const QWidget* view, ViewSide side, const QColor& color, int thickness,
                      BorderOffsets offsets = {});
QWidget* addBorder(QWidget* view, ViewSide side, const QColor& color, int thickness,
                   BorderOffsets offsets = {});

// A strip that follows its view when the view is resized: it stays on its side, stretching
// along it.
QWidget* createViewBackedBorder(const QWidget* view, ViewSide side, const QColor& color, int thickness,
                                BorderOffsets offsets = {});
QWidget* addViewBackedBorder(QWidget* view, ViewSide side, const QColor& color, int thickness,
                             BorderOffsets offsets = {});
