#pragma once

#include "formkit/BaseHeaderFooterView.h"
#include "formkit/LabelHeaderFooterMaker.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// A grey 14-point text, 20 points from the left edge, or 5 points after the image when there is
// one.
class LabelHeaderView : public BaseHeaderFooterView, public LabelFormableView {
    Q_OBJECT
public:
    explicit LabelHeaderView(QWidget* parent = nullptr);

    ui::ImageView* viewTitleImageView() override { return titleImageView; }
    ui::Label* viewTitleLabel() override { return titleLabel; }
    void setup() override;
    void refresh(ViewMaker& viewMaker) override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::ImageView> titleImageView;

protected:
    void layoutContent() override;
    // Where the text starts for the current image.
    virtual int textLeft() const;
    bool refreshed_ = false;
};

} // namespace formkit
