#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace formkit {

class LabelButtonMoreFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
    virtual ui::Button* rowRightButton() = 0;
    virtual ui::Button* rowMidnoeButton() = 0;
    virtual ui::Button* rowMidtwoButton() = 0;
};

// A label row with two buttons in the middle and one at the right edge, each with its closure.
class LabelButtonMoreRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelButtonMoreFormableRow;
    explicit LabelButtonMoreRowMaker(CellFactory cellType);

    std::optional<QString> subTitle;
    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;
    std::function<void()> onRightButtonClick;
    std::function<void()> onMidnoeButtonClick;
    std::function<void()> onMidtwoButtonClick;

    LabelButtonMoreRowMaker& setOnRightButtonClick(std::function<void()> closure);
    LabelButtonMoreRowMaker& setOnMidnoeButtonClick(std::function<void()> closure);
    LabelButtonMoreRowMaker& setOnMidtwoButtonClick(std::function<void()> closure);

    void didInitialize() override { rowHeight = 40; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;

    void rightButtonAction();
    void midnoeButtonAction();
    void midtwoButtonAction();
};

} // namespace formkit
