#pragma once

#include <QList>
#include <QRectF>

namespace formkit {

// Places the option buttons of the radio and check groups: left to right from (gap, 5), `gap` apart,
// wrapping into rows `gap` apart when a button would reach the wrap width. A button wider than the
// wrap width keeps its width and stands alone in its row.
class OptionGroupLayout {
public:
    static constexpr double gap = 8;
    static constexpr double buttonHeight = 30;

    struct Result {
        QList<QRectF> frames;
        double height = 0; // bottom of the last row; 0 without buttons
    };

    static Result place(const QList<double>& buttonWidths, double wrapWidth);
};

} // namespace formkit
