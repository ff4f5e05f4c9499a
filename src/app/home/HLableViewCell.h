#pragma once

#include "ui/TableViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One line of the older home screen's lists: an optional icon and a title.
class HLableViewCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit HLableViewCell(const QString& reuseIdentifier = {}, QWidget* parent = nullptr);

    QWidget* bgVIew() const { return bgVIew_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    ui::ImageView* imageicon() const { return imageicon_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* bgVIew_;
    ui::Label* titleLabel_;
    ui::ImageView* imageicon_;
};
