/*
 * Measures text with QTextLayout: width and height both call boundingSize, which returns the
 * widest line kept and the summed height of those lines.
 */
#include "ui/TextMeasure.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {

QSizeF TextMeasure::boundingSize(const QString& text, const QFont& font, qreal width, qreal height) {
    if (text.isEmpty())
        return {0, 0};

    QString laidOut = text;
    // QTextLayout starts a new line at a line separator, so each newline is replaced to keep the
    // text's own breaks.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(width >= unbounded ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    qreal usedWidth = 0;
    qreal usedHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width >= unbounded ? 1e9 : width);
        const qreal bottom = usedHeight + line.height();
        // A line reaching past the box height ends the layout unless it is the first: height 30
        // with 20-point lines keeps one line, 20 high.
        if (bottom > height && usedHeight > 0)
            break;
        usedWidth = std::max(usedWidth, line.naturalTextWidth());
        usedHeight = bottom;
    }
    layout.endLayout();
    return {usedWidth, usedHeight};
}

qreal TextMeasure::width(const QString& text, const QFont& font, qreal height) {
    return boundingSize(text, font, unbounded, height).width();
}

qreal TextMeasure::height(const QString& text, const QFont& font, qreal width, qreal height) {
    return boundingSize(text, font, width, height).height();
}

} // namespace ui
