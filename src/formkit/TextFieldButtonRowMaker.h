#pragma once

#include "formkit/TextFieldRowMaker.h"

namespace ui {
class Button;
}

namespace formkit {

class TextFieldButtonFormableRow : public virtual TextFieldFormableRow {
public:
    virtual ui::Button* rowLeftButton() = 0;
    virtual ui::Button* rowRightButton() = 0;
};

// The text field row with two small buttons at its right end, whose taps it reports. The buttons
// are enabled exactly when the row is.
class TextFieldButtonRowMaker : public TextFieldRowMaker {
    Q_OBJECT
public:
    using CellProtocol = TextFieldButtonFormableRow;
    using TextFieldRowMaker::TextFieldRowMaker;

    std::function<void()> onLeftButtonClick;
    std::function<void()> onRightButtonClick;

    TextFieldButtonRowMaker& setOnLeftButtonClick(std::function<void()> closure);
    TextFieldButtonRowMaker& setOnRightButtonClick(std::function<void()> closure);

    void cellCreated(BaseCell* cell) override;
    void update() override;

    void leftButtonAction();
    void rightButtonAction();
};

} // namespace formkit
