#pragma once

#include "formkit/BaseCell.h"
#include "formkit/ImageRowMaker.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// A blue title, a 60 x 60 rounded picture 16 points after it, centred in the row, and a 30 x 30
// button 16 points from the right edge.
class ImageCell : public BaseCell, public ImageFormableRow {
    Q_OBJECT
public:
    explicit ImageCell(QWidget* parent = nullptr);

    ui::Button* rowRightButton() override { return rightButton; }
    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::ImageView* rowCoverImageView() override { return coverImageView; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::ImageView> coverImageView;
    QPointer<ui::Button> rightButton;
};

} // namespace formkit
