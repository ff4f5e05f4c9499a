#pragma once

#include "ui/CollectionViewCell.h"

namespace ui {
class Label;
}

// One day of the shift calendar: the day's number over its shift.
class ScheduleCollectionViewCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit ScheduleCollectionViewCell(QWidget* parent = nullptr);
    ui::Label* dateLabel() const { return dateLabel_; }
    ui::Label* scheduleLabel() const { return scheduleLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* dateLabel_;
    ui::Label* scheduleLabel_;
};
