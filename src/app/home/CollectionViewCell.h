#pragma once

#include "ui/CollectionViewCell.h"

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One icon of a menu grid: the picture with its label beneath.
class CollectionViewCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit CollectionViewCell(QWidget* parent = nullptr);

    QWidget* bgView() const { return bgView_; }
    ui::Label* titleLabel() const { return titleLabel_; }
    ui::ImageView* imageicon() const { return imageicon_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* bgView_;
    ui::Label* titleLabel_;
    ui::ImageView* imageicon_;
};
