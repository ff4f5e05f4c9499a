#include "formkit/OptionGroupLayout.h"

namespace formkit {

OptionGroupLayout::Result OptionGroupLayout::place(const QList<double>& buttonWidths, double wrapWidth) {
    Result result;
    double rowTop = 5;
    double previousTop = 0;
    double previousHeight = 0;
    double rightEdge = 0;
    for (double width : buttonWidths) {
        double x = 0;
        const double candidate = rightEdge + gap + width;
        if (candidate >= wrapWidth) {
            x = gap;
            rowTop = previousTop + previousHeight + gap;
            rightEdge = gap + width;
        } else {
            x = rightEdge + gap;
            rightEdge = candidate;
        }
        result.frames.append(QRectF(x, rowTop, width, buttonHeight));
        previousTop = rowTop;
        previousHeight = buttonHeight;
        result.height = rowTop + buttonHeight;
    }
    return result;
}

} // namespace formkit
