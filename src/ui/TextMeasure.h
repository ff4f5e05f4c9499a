#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <limits>

namespace ui {

// Size of a text laid out as lines from the top left of a box, the measure the row-height
// formulas of the forms use. An unbounded width keeps the text on one line (line breaks in the
// text still start new lines); a finite width wraps at word boundaries, and any character that
// does not fit alone. Only whole lines that fit the box height count, but never fewer than one.
class TextMeasure {
public:
    static constexpr qreal unbounded = std::numeric_limits<float>::max();

    static QSizeF boundingSize(const QString& text, const QFont& font, qreal width = unbounded,
                               qreal height = unbounded);
    static qreal width(const QString& text, const QFont& font, qreal height = unbounded);
    static qreal height(const QString& text, const QFont& font, qreal width = unbounded,
                        qreal height = unbounded);
};

} // namespace ui
