#pragma once

#include "hr/TrainingModel.h"
#include "ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
}

// A course entry: its end and its hours on the first line, its name below.
class TrainingRecordsTableViewCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit TrainingRecordsTableViewCell(QWidget* parent = nullptr);

    // Fills the labels; none leaves them as they are.
    void setTrainingRecordsSub(const std::optional<Detailone>& entry);

    ui::Label* enddate() const { return enddate_; }
    ui::Label* realtime() const { return realtime_; }
    ui::Label* trainname() const { return trainname_; }

private:
    ui::Label* enddate_;
    ui::Label* realtime_;
    ui::Label* trainname_;
    std::optional<Detailone> TrainingRecordsSub_;
};
