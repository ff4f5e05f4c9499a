#pragma once

#include "formkit/LabelButtonRowMaker.h"

namespace ui {
class Button;
} // namespace ui

namespace formkit {

class LabelButtonMoreFormableRow : public LabelButtonFormableRow {
public:
    virtual ui::Button* rowMidnoeButton() = 0;
    virtual ui::Button* rowMidtwoButton() = 0;
};

// A label row with two buttons in the middle and one at the right edge, each with its closure.
class LabelButtonMoreRowMaker : public LabelButtonRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelButtonMoreFormableRow;
    explicit LabelButtonMoreRowMaker(CellFactory cellType);

    std::function<void()> onMidnoeButtonClick;
    std::function<void()> onMidtwoButtonClick;

    LabelButtonMoreRowMaker& setOnMidnoeButtonClick(std::function<void()> closure);
    LabelButtonMoreRowMaker& setOnMidtwoButtonClick(std::function<void()> closure);

    void cellCreated(BaseCell* cell) override;

    void midnoeButtonAction();
    void midtwoButtonAction();
};

} // namespace formkit
