#pragma once

#include "ui/TableViewCell.h"

namespace ui {
class TextView;
}

// A line of the salary group "备注": its text, read-only, as many lines as it takes.
class TextContentCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit TextContentCell(QWidget* parent = nullptr);
    ui::TextView* suntitle() const { return suntitle_; }

private:
    ui::TextView* suntitle_;
};
