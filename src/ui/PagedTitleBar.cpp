/*
 * measure computes a width and an unscrolled centre per title, placing them within the bar through
 * placeInBar or along a scrolling strip; offset_ is the scroll, clamped between 0 and maxOffset.
 * titleFrame subtracts offset_ from a centre and uses the text's width in its current font, and
 * painting, the indicator and tap hit-testing all build on those frames and centres. A drag moves
 * offset_ directly; a release without a drag picks the nearest centre and reports it through
 * onTap_, and selecting scrolls that title towards the middle.
 */
#include "ui/PagedTitleBar.h"

#include "ui/TextMeasure.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double dragSlop = 6;

} // namespace

PagedTitleBar::PagedTitleBar(const PagedTabStyle& style, const QStringList& titles, QWidget* parent)
    : QWidget(parent), style_(style), titles_(titles) {
    setFocusPolicy(Qt::NoFocus);
    measure();
}

QFont PagedTitleBar::zoomedFont() const {
    QFont font = style_.titleFont;
    if (style_.zoomsSelectedTitle)
        font.setPixelSize(int(std::lround(font.pixelSize() * style_.zoomScale)));
    return font;
}

QFont PagedTitleBar::fontFor(int index) const {
    return index == selected_ ? zoomedFont() : style_.titleFont;
}

void PagedTitleBar::measure() {
    widths_.clear();
    centres_.clear();
    // Every title gets room for its enlarged self, so none covers another whichever is selected.
    for (const QString& title : titles_)
        widths_.append(TextMeasure::width(title, zoomedFont()));
    const int n = int(titles_.size());
    if (n == 0)
        return;
    // A set that fits, or any set when scrolling is off, is placed within the bar; otherwise
    // titles run along a strip from titleInset.
    if (contentWidth() <= width() || !style_.scrollsTitleBar) {
        placeInBar();
        return;
    }
    double x = style_.titleInset;
    for (int i = 0; i < n; ++i) {
        // With inset 20, widths 40 and 60 and gap 10, the centres are 40 and 100.
        centres_.append(x + widths_[i] / 2);
        x += widths_[i] + style_.titleGap;
    }
}

void PagedTitleBar::placeInBar() {
    const int n = int(widths_.size());
    // A 300-wide bar with three titles gives shares of 100 and centres 50, 150 and 250, used only
    // when each width plus the gap fits in 100.
    const double share = width() / double(n);
    const bool evenShareFits =
        std::all_of(widths_.begin(), widths_.end(), [&](double w) { return w + style_.titleGap <= share; });
    if (evenShareFits) {
        for (int i = 0; i < n; ++i)
            centres_.append(share * (i + 0.5));
        return;
    }
    // One after the other, with what is left over shared out into the gaps and the ends.
    const double extra = std::max(0.0, width() - contentWidth()) / (n + 1);
    double x = style_.titleInset + extra;
    for (int i = 0; i < n; ++i) {
        centres_.append(x + widths_[i] / 2);
        x += widths_[i] + style_.titleGap + extra;
    }
}

double PagedTitleBar::contentWidth() const {
    // With no titles the content is the two insets alone.
    double total = 2 * style_.titleInset + style_.titleGap * std::max(0, int(widths_.size()) - 1);
    for (double w : widths_)
        total += w;
    return total;
}

double PagedTitleBar::maxOffset() const {
    if (!style_.scrollsTitleBar)
        return 0;
    // Content 500 wide in a 300-wide bar allows offsets from 0 to 200.
    return std::max(0.0, contentWidth() - width());
}

void PagedTitleBar::setSelectedIndex(int index) {
    selected_ = index;
    scrollToSelected();
    update();
}

void PagedTitleBar::scrollToSelected() {
    if (selected_ < 0 || selected_ >= centres_.size())
        return;
    // A centre at 400 in a 300-wide bar wants offset 250, which that clamp cuts to 200.
    offset_ = std::clamp(centres_[selected_] - width() / 2.0, 0.0, maxOffset());
}

QRectF PagedTitleBar::titleFrame(int index) const {
    if (index < 0 || index >= centres_.size())
        return {};
    // The text's width in its own font, centred on the slot reserved for the enlarged width; the
    // height leaves out the indicator strip.
    const double w = TextMeasure::width(titles_[index], fontFor(index));
    return QRectF(centres_[index] - offset_ - w / 2, 0, w, height() - style_.indicatorHeight);
}

QRectF PagedTitleBar::indicatorFrame() const {
    const QRectF title = titleFrame(selected_);
    // A null frame means the selected index has no title.
    if (!style_.showsIndicator || title.isNull())
        return {};
    return QRectF(title.left(), height() - style_.indicatorHeight, title.width(), style_.indicatorHeight);
}

void PagedTitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    // A half-pixel line along the bottom edge.
    p.fillRect(QRectF(0, height() - 0.5, width(), 0.5), style_.bottomLineColor);
    for (int i = 0; i < titles_.size(); ++i) {
        p.setFont(fontFor(i));
        p.setPen(i == selected_ ? style_.selectedTitleColor : style_.titleColor);
        const QRectF frame = titleFrame(i);
        // Drawn whole even where the screen's font runs a little wider than measured.
        p.drawText(frame, Qt::AlignCenter | Qt::TextDontClip, titles_[i]);
    }
    if (const QRectF indicator = indicatorFrame(); !indicator.isNull())
        p.fillRect(indicator, style_.indicatorColor);
}

void PagedTitleBar::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position();
    // The offset at the press is kept so a drag moves the strip by the distance from the press.
    pressOffset_ = offset_;
    dragged_ = false;
}

void PagedTitleBar::mouseMoveEvent(QMouseEvent* event) {
    const double dx = event->position().x() - pressPos_.x();
    // Once past the slop a press stays a drag until the next press, so its release is not taken as
    // a tap.
    if (std::abs(dx) >= dragSlop)
        dragged_ = true;
    if (dragged_) {
        offset_ = std::clamp(pressOffset_ - dx, 0.0, maxOffset());
        update();
    }
}

void PagedTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (dragged_ || centres_.isEmpty())
        return;
    // The title whose centre is nearest to the tap.
    const double x = event->position().x() + offset_;
    int nearest = 0;
    for (int i = 1; i < centres_.size(); ++i) {
        // Strict comparison sends a tie to the lower index.
        if (std::abs(centres_[i] - x) < std::abs(centres_[nearest] - x))
            nearest = i;
    }
    if (onTap_)
        onTap_(nearest);
}

void PagedTitleBar::resizeEvent(QResizeEvent*) {
    // Placement depends on the width, so a resize measures again and then scrolls back to the
    // selected title.
    measure();
    scrollToSelected();
}

} // namespace ui
