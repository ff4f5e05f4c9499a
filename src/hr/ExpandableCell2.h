#pragma once

#include "ui/ExpandableCell.h"

namespace ui {
class Label;
}

// A statement group's row in the salary result table: the group's label and value beside the arrow.
class ExpandableCell2 : public ui::ExpandableCell {
    Q_OBJECT
public:
    explicit ExpandableCell2(QWidget* parent = nullptr);
    ui::Label* title() const { return title_; }
    ui::Label* suntitle() const { return suntitle_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeLabels();

    ui::Label* title_;
    ui::Label* suntitle_;
};
