#pragma once

#include "ui/TableViewCell.h"

namespace ui {
class Label;
}

// The row of the announcement and questionnaire lists: the title (tag 1000) over the date (tag 1002).
class NoticeCell : public ui::TableViewCell {
    Q_OBJECT
public:
    static constexpr int titleTag = 1000;
    static constexpr int dateTag = 1002;

    explicit NoticeCell(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* title_;
    ui::Label* date_;
};
