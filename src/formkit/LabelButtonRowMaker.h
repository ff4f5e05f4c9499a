/*
 * Declares the label row with a right button and the interface its cells implement, through which
 * the maker reaches the title, the value and the button.
 */
#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace formkit {

// Cells given to LabelButtonRowMaker must implement this, because cellCreated and update cast the
// cell to it.
class LabelButtonFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
    virtual ui::Button* rowRightButton() = 0;
};

// A label row with one button at its right edge (a phone button, say).
class LabelButtonRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelButtonFormableRow;
    explicit LabelButtonRowMaker(CellFactory cellType);

    std::optional<QString> subTitle;
    // The constructor sets this to light grey; it is passed with subTitleColor to the colour rule
    // at each update.
    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;
    std::function<void()> onRightButtonClick;

    LabelButtonRowMaker& setOnRightButtonClick(std::function<void()> closure);

    // Rows of this kind are 40 points high.
    void didInitialize() override { rowHeight = 40; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;

    void rightButtonAction();
};

} // namespace formkit
