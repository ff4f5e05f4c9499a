#pragma once

#include "formkit/BaseRowMaker.h"

#include <QPixmap>

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace formkit {

class ImageFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::ImageView* rowCoverImageView() = 0;
    virtual ui::Button* rowRightButton() = 0;
};

// The photo line: a title, a 60 x 60 picture (an image the screen holds, or one loaded from an
// address) and a button at the right edge whose taps it reports.
class ImageRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = ImageFormableRow;
    using BaseRowMaker::BaseRowMaker;

    std::optional<QPixmap> coverImage;
    std::optional<QString> imageUrl;
    std::function<void()> onRightButtonClick;

    ImageRowMaker& setOnRightButtonClick(std::function<void()> closure);

    void didInitialize() override { rowHeight = 100; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;

    void rightButtonAction();

private:
    void loadImageUrl(ui::ImageView* view);
};

} // namespace formkit
