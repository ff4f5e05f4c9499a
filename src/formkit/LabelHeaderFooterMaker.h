#pragma once

#include "formkit/BaseHeaderFooterMaker.h"
#include "formkit/Formable.h"

#include <QPixmap>

#include <optional>

namespace ui {
class ImageView;
class Label;
} // namespace ui

namespace formkit {

class LabelFormableView : public virtual FormableHeaderFooter {
public:
    virtual ui::ImageView* viewTitleImageView() = 0;
    virtual ui::Label* viewTitleLabel() = 0;
};

// A 30-point header or footer with a grey text and an optional small image; the image is set once,
// when the view is made, the text at every refresh.
class LabelHeaderFooterMaker : public BaseHeaderFooterMaker {
    Q_OBJECT
public:
    using ViewProtocol = LabelFormableView;
    using BaseHeaderFooterMaker::BaseHeaderFooterMaker;

    std::optional<QString> title;
    std::optional<QPixmap> titleImage;

    void didInitialize() override { viewHeight = 30; }
    void viewCreated(QWidget* view) override;
    void update() override;
};

} // namespace formkit
