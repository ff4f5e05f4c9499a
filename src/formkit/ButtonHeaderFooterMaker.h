#pragma once

#include "formkit/BaseHeaderFooterMaker.h"
#include "formkit/Formable.h"

namespace ui {
class Button;
}

namespace formkit {

class ButtonFormableView : public virtual FormableHeaderFooter {
public:
    virtual ui::Button* viewButton() = 0;
};

// A 60-point header or footer that is one action button; a tap runs `buttonClick`.
class ButtonHeaderFooterMaker : public BaseHeaderFooterMaker {
    Q_OBJECT
public:
    using ViewProtocol = ButtonFormableView;
    using BaseHeaderFooterMaker::BaseHeaderFooterMaker;

    std::function<void()> buttonClick;

    ButtonHeaderFooterMaker& onButtonClick(std::function<void()> closure);

    void didInitialize() override { viewHeight = 60; }
    void viewCreated(QWidget* view) override;
    void buttonAction();
};

} // namespace formkit
