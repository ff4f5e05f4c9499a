/*
 * A self-painted column of texts. The selected row sits in a centre band, with its neighbours
 * drawn above and below at rowHeight spacing, either wrapped or cut off at the ends. Drags, taps
 * and scroll notches all become a row count that passes through turnBy into userSelectRow, the one
 * path that fires onSelect_. selectRow and setItems change the row silently. Every setter
 * repaints.
 */
#include "ui/PickerWheel.h"

#include "ui/Style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace ui {
namespace {

constexpr int tapSlop = 6; // a press that moves less than this is a tap on a row
const QColor keyTargetTint(0, 122, 255, 28);

} // namespace

PickerWheel::PickerWheel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    selectedFont_ = Style::boldSystemFont(20);
    textFont_ = Style::systemFont(17);
}

void PickerWheel::setItems(const QStringList& values) {
    values_ = values;
    // An empty list parks selected_ at 0, and selectedRow then reports -1. Otherwise the row is
    // clamped: row 7 over a new 5-row list becomes 4.
    selected_ = values_.isEmpty() ? 0 : std::clamp(selected_, 0, int(values_.size()) - 1);
    update();
}

void PickerWheel::setUnit(const QString& unit) {
    unit_ = unit;
    update();
}

void PickerWheel::setCyclic(bool cyclic) {
    cyclic_ = cyclic;
    update();
}

// Looping needs more rows than fit in view, so a short cyclic list behaves as a plain one instead
// of showing rows twice.
bool PickerWheel::loops() const {
    return cyclic_ && count() > rowsInView();
}

int PickerWheel::rowsInView() const {
    const int shownHeight = height() > 0 ? height() : sizeHint().height();
    // Counts the rows needed to fill the space above the band, rounded up. At 220 high, (220 - 44)
    // / 2 = 88 gives 2, so 5 rows are in view. Before layout, the size hint's height stands in for
    // the height.
    const int rowsAboveBand = (std::max(0, shownHeight - rowHeight) / 2 + rowHeight - 1) / rowHeight;
    return 2 * rowsAboveBand + 1;
}

void PickerWheel::setKeyTarget(bool target) {
    keyTarget_ = target;
    update();
}

// Rows out of range are ignored, and nothing is reported.
void PickerWheel::selectRow(int row, bool /*animated*/) {
    if (row < 0 || row >= count())
        return;
    selected_ = row;
    update();
}

// Only a real change reports. Selecting the current row again, or a row out of range, leaves
// onSelect_ silent.
void PickerWheel::userSelectRow(int row) {
    if (row < 0 || row >= count() || row == selected_)
        return;
    selected_ = row;
    update();
    if (onSelect_)
        onSelect_(row);
}

// Uses the first row whose text equals `value`. It returns true even when that row was already
// selected and nothing is reported.
bool PickerWheel::userSelectValue(const QString& value) {
    const int row = int(values_.indexOf(value));
    if (row < 0)
        return false;
    userSelectRow(row);
    return true;
}

void PickerWheel::setSelectedFont(const QFont& font) {
    selectedFont_ = font;
    update();
}
void PickerWheel::setSelectedTextColor(const QColor& color) {
    selectedColor_ = color;
    update();
}
void PickerWheel::setTextFont(const QFont& font) {
    textFont_ = font;
    update();
}
void PickerWheel::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}
void PickerWheel::setSeparatorColor(const QColor& color) {
    separatorColor_ = color;
    update();
}

QSize PickerWheel::sizeHint() const {
    return {80, rowHeight * visibleRows};
}

// Wraps with a double modulo so that negative offsets land correctly: with 10 rows and row 1
// selected, steps = -3 gives -2, which becomes 8. Without looping, rows past either end give -1,
// and the painter skips them.
int PickerWheel::rowAt(int steps) const {
    if (values_.isEmpty())
        return -1;
    const int row = selected_ + steps;
    if (loops())
        return ((row % count()) + count()) % count();
    return row >= 0 && row < count() ? row : -1;
}

void PickerWheel::turnBy(int rows) {
    if (values_.isEmpty())
        return;
    int row = selected_ + rows;
    // For example, with 10 rows at row 8, turning by 5 gives 3 when the wheel loops and stops at 9
    // when it does not.
    row = loops() ? ((row % count()) + count()) % count() : std::clamp(row, 0, count() - 1);
    userSelectRow(row);
}

void PickerWheel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bandTop = (height() - rowHeight) / 2.0;

    if (keyTarget_)
        p.fillRect(QRectF(0, bandTop, width(), rowHeight), keyTargetTint);
    p.setPen(QPen(separatorColor_, 0.5));
    p.drawLine(QPointF(0, bandTop), QPointF(width(), bandTop));
    p.drawLine(QPointF(0, bandTop + rowHeight), QPointF(width(), bandTop + rowHeight));

    // Covers half the height plus two spare rows, so rows sliding in during a drag are drawn too.
    // At 220 high that is offsets -4 to 4.
    const int reach = height() / rowHeight / 2 + 2;
    for (int steps = -reach; steps <= reach; ++steps) {
        const int row = rowAt(steps);
        if (row < 0)
            continue;
        const QRectF rect(0, bandTop + steps * rowHeight + dragOffset_, width(), rowHeight);
        // During a drag no row gets the selected look, since the band may be showing a neighbour.
        const bool centre = steps == 0 && !dragging_;
        p.setFont(centre ? selectedFont_ : textFont_);
        p.setPen(centre ? selectedColor_ : textColor_);
        p.drawText(rect, Qt::AlignCenter, values_[row] + unit_);
    }
}

// The selection only changes on release.
void PickerWheel::mousePressEvent(QMouseEvent* event) {
    dragging_ = true;
    pressY_ = int(event->position().y());
    dragOffset_ = 0;
}

void PickerWheel::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    dragOffset_ = int(event->position().y()) - pressY_;
    update();
}

void PickerWheel::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    dragging_ = false;
    const int moved = int(event->position().y()) - pressY_;
    dragOffset_ = 0;
    // A tap moves under 6 points, and its distance from the centre picks the turn: a tap 50 below
    // the centre turns by round(50 / 44) = 1. A drag turns against the finger, so dragging down
    // 100 turns by -2.
    if (std::abs(moved) < tapSlop) {
        // A tap on a row above or below the band turns the wheel to it.
        const qreal fromBand = event->position().y() - height() / 2.0;
        turnBy(int(std::lround(fromBand / rowHeight)));
    } else {
        turnBy(-int(std::lround(double(moved) / rowHeight)));
    }
    update();
}

void PickerWheel::wheelEvent(QWheelEvent* event) {
    // Scroll deltas accumulate, and each 120 units makes one row; scrolling up (a positive delta)
    // turns toward earlier rows. Division truncates toward zero, so 200 gives one step with 80
    // kept for later, and the remainder keeps its sign.
    wheelRemainder_ += event->angleDelta().y();
    const int steps = wheelRemainder_ / 120;
    wheelRemainder_ -= steps * 120;
    if (steps != 0)
        turnBy(-steps);
    event->accept();
}

} // namespace ui
