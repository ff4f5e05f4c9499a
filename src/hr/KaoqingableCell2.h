#pragma once

#include "ui/ExpandableCell.h"

namespace ui {
class Label;
}

// An attendance line: its label on the left and its value on the right; long texts wrap.
class KaoqingableCell2 : public ui::ExpandableCell {
    Q_OBJECT
public:
    explicit KaoqingableCell2(QWidget* parent = nullptr);
    ui::Label* title() const { return title_; }
    ui::Label* suntitle() const { return suntitle_; }

private:
    ui::Label* title_;
    ui::Label* suntitle_;
};
