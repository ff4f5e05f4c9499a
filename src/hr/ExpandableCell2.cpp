/*
 * Lays out a cell with a title label on the left half and a right-aligned second label on the
 * right half. An event filter on the content view places the labels again on each resize.
 */
#include "hr/ExpandableCell2.h"

#include "ui/Label.h"
#include "ui/Style.h"

#include <QEvent>

ExpandableCell2::ExpandableCell2(QWidget* parent)
    : ui::ExpandableCell(Style::Default, QStringLiteral("ExpandableCell2"), parent) {
    title_ = new ui::Label(contentView());
    title_->setFont(ui::Style::systemFont16());
    suntitle_ = new ui::Label(contentView());
    suntitle_->setFont(ui::Style::systemFont16());
    suntitle_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The content view loses a point to the separator after the cell is sized: the labels follow it.
    contentView()->installEventFilter(this);
}

bool ExpandableCell2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contentView() && event->type() == QEvent::Resize)
        placeLabels();
    return ui::ExpandableCell::eventFilter(watched, event);
}

void ExpandableCell2::placeLabels() {
    const int w = contentView()->width();
    title_->setGeometry(16, 0, w / 2 - 16, contentView()->height());
    // For a 320-wide content view the title gets x 16, width 144, and the second label x 160,
    // width 120, leaving 40 on the right.
    suntitle_->setGeometry(w / 2, 0, w / 2 - 40, contentView()->height());
}
