/*
 * A calendar cell with two centered labels, the larger date text over the smaller shift text,
 * placed by hand on every resize.
 */
#include "hr/ScheduleCollectionViewCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

ScheduleCollectionViewCell::ScheduleCollectionViewCell(QWidget* parent) : ui::CollectionViewCell(parent) {
    dateLabel_ = new ui::Label(this);
    dateLabel_->setFont(ui::Style::systemFont(15));
    dateLabel_->setAlignment(Qt::AlignCenter);
    scheduleLabel_ = new ui::Label(this);
    scheduleLabel_->setFont(ui::Style::systemFont(12));
    scheduleLabel_->setAlignment(Qt::AlignCenter);
}

void ScheduleCollectionViewCell::resizeEvent(QResizeEvent* event) {
    ui::CollectionViewCell::resizeEvent(event);
    // Each label gets half the height less 2. At height 50 the date spans y 2 to 25 and the shift
    // spans y 25 to 48.
    const int half = height() / 2;
    dateLabel_->setGeometry(0, 2, width(), half - 2);
    scheduleLabel_->setGeometry(0, half, width(), half - 2);
}
