#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Label;
class Switch;
} // namespace ui

namespace formkit {

class SwitchFormableRow : public virtual FormableRow {
public:
    virtual ui::Switch* rowSwitchButton() = 0;
    virtual ui::Label* rowTitleLabel() = 0;
};

// A title and an on/off switch. `isOn` follows the user's flips; updates never move the switch.
class SwitchRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = SwitchFormableRow;
    using BaseRowMaker::BaseRowMaker;

    bool isOn = false;
    std::optional<QColor> switchTintColor;
    std::optional<QColor> switchOnTintColor;

    void didInitialize() override { rowHeight = 40; }
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;

    void switchValueChanged(ui::Switch* control);
};

} // namespace formkit
