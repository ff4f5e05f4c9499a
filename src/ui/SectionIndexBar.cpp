/*
 * Draws the titles as a block of 15-pixel rows, centred vertically, and maps the y of a press or
 * drag to a row index. The index is reported only when it differs from the last one reported, so a
 * drag fires once per row. A press and a release both reset that memory, so a new touch reports
 * again even on the same title.
 */
#include "ui/SectionIndexBar.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

constexpr int kTitleHeight = 15;
const QColor kIndexBlue(0, 122, 255);

} // namespace

SectionIndexBar::SectionIndexBar(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPixelSize(11);
    small.setBold(true);
    setFont(small);
}

void SectionIndexBar::setTitles(const QStringList& titles) {
    titles_ = titles;
    update();
}

QRect SectionIndexBar::titleRect(int index) const {
    // With a height of 200 and 10 titles, the block starts at (200 - 150) / 2 = 25.
    const int top = (height() - int(titles_.size()) * kTitleHeight) / 2;
    return QRect(0, top + index * kTitleHeight, width(), kTitleHeight);
}

int SectionIndexBar::indexAt(int y) const {
    if (titles_.isEmpty())
        return -1;
    const int top = titleRect(0).top();
    // With a top of 25, y 70 gives (70 - 25) / 15 = 3. The clamp maps drags above or below the
    // block to the first or last title.
    return std::clamp((y - top) / kTitleHeight, 0, int(titles_.size()) - 1);
}

void SectionIndexBar::select(int y) {
    const int index = indexAt(y);
    if (index < 0 || index == lastIndex_)
        return;
    lastIndex_ = index;
    if (onSelect_)
        onSelect_(index);
}

void SectionIndexBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(kIndexBlue);
    for (int i = 0; i < titles_.size(); ++i)
        painter.drawText(titleRect(i), Qt::AlignCenter, titles_[i]);
}

void SectionIndexBar::mousePressEvent(QMouseEvent* event) {
    lastIndex_ = -1;
    select(event->position().toPoint().y());
}

void SectionIndexBar::mouseMoveEvent(QMouseEvent* event) {
    select(event->position().toPoint().y());
}

void SectionIndexBar::mouseReleaseEvent(QMouseEvent*) {
    lastIndex_ = -1;
}

} // namespace ui
