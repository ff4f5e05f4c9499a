/*
 * Supplies the fallback title colours, opaque black and opaque red, each built once on its first
 * call.
 */
#include "formkit/paging/PagerLayout.h"

namespace formkit {

QColor defaultTitleColor() {
    static const QColor color = QColor::fromRgbF(0, 0, 0, 1);
    return color;
}

QColor defaultTitleSelectColor() {
    static const QColor color = QColor::fromRgbF(1, 0, 0, 1);
    return color;
}

} // namespace formkit
