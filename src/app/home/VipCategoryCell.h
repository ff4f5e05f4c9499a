#pragma once

#include "app/home/Categorycy.h"
#include "ui/CollectionViewCell.h"

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

// One home tile: its icon with its name beneath.
class VipCategoryCell : public ui::CollectionViewCell {
    Q_OBJECT
public:
    explicit VipCategoryCell(QWidget* parent = nullptr);

    ui::ImageView* imageView() const { return imageView_; }
    ui::Label* titleLabel() const { return titleLabel_; }

    const std::optional<Categorycy>& categoryBtnModel() const { return model_; }
    // A record refreshes the tile; none leaves it as it is.
    void setCategoryBtnModel(const std::optional<Categorycy>& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::ImageView* imageView_;
    ui::Label* titleLabel_;
    std::optional<Categorycy> model_;
};
