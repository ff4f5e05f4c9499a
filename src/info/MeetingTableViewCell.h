#pragma once

#include "ui/TableViewCell.h"

struct Meeting;

namespace ui {
class Label;
}

// One booking as four lines: person, resource, subject and time, each a bold caption and a grey value.
class MeetingTableViewCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit MeetingTableViewCell(Style style = Style::Default, const QString& reuseIdentifier = {},
                                  QWidget* parent = nullptr);

    void configure(const Meeting& meeting);

    ui::Label* reservedForLabel() const { return reservedForLabel_; }
    ui::Label* resourceNameLabel() const { return resourceNameLabel_; }
    ui::Label* topicLabel() const { return topicLabel_; }
    ui::Label* timeLabel() const { return timeLabel_; }

private:
    ui::Label* reservedForLabel_;
    ui::Label* resourceNameLabel_;
    ui::Label* topicLabel_;
    ui::Label* timeLabel_;
};
