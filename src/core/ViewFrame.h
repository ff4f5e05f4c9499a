/*
 * Reads one coordinate or size of a widget, or sets one while leaving the rest of its frame alone:
 * each setter calls move or resize and reads the untouched values back from the widget. The centre
 * getters and setters halve with integer division. With a width of 101, the centre is 50 right of
 * x, and setCenterX(v, 200) puts x at 150.
 */
#pragma once

#include <QWidget>

// Read or change one part of a view's frame; the rest of the frame stays as it was.
namespace viewframe {

inline int x(const QWidget* v) {
    return v->geometry().x();
}
inline int y(const QWidget* v) {
    return v->geometry().y();
}
inline int width(const QWidget* v) {
    return v->geometry().width();
}
inline int height(const QWidget* v) {
    return v->geometry().height();
}
inline QSize size(const QWidget* v) {
    return v->geometry().size();
}
// Integer halving, so for odd widths the centre lies half a point left of the true middle.
inline int centerX(const QWidget* v) {
    return v->x() + v->width() / 2;
}
inline int centerY(const QWidget* v) {
    return v->y() + v->height() / 2;
}

inline void setX(QWidget* v, int value) {
    v->move(value, v->y());
}
inline void setY(QWidget* v, int value) {
    v->move(v->x(), value);
}
inline void setWidth(QWidget* v, int value) {
    v->resize(value, v->height());
}
inline void setHeight(QWidget* v, int value) {
    v->resize(v->width(), value);
}
inline void setSize(QWidget* v, QSize value) {
    v->resize(value);
}
inline void setCenterX(QWidget* v, int value) {
    v->move(value - v->width() / 2, v->y());
}
inline void setCenterY(QWidget* v, int value) {
    v->move(v->x(), value - v->height() / 2);
}

} // namespace viewframe
