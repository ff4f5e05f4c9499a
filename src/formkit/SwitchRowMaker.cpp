#include "formkit/SwitchRowMaker.h"

#include "ui/Label.h"
#include "ui/Style.h"
#include "ui/Switch.h"

namespace formkit {

void SwitchRowMaker::cellCreated(BaseCell* cell) {
    ui::Switch* control = dynamic_cast<SwitchFormableRow*>(cell)->rowSwitchButton();
    connect(control, &ui::Switch::valueChanged, this, [this, control] { switchValueChanged(control); });
}

void SwitchRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<SwitchFormableRow*>(cellInstance());
    ui::Switch* control = cell->rowSwitchButton();
    ui::Label* titleLabel = cell->rowTitleLabel();
    if (titleLabel) {
        if (title)
            titleLabel->setText(*title);
        else if (attributedTitle)
            titleLabel->setStyledText(*attributedTitle);
    }
    // No colour memory here: an enabled row shows `titleColor` when set and keeps it.
    if (enabled()) {
        if (titleColor && titleLabel)
            titleLabel->setTextColor(*titleColor);
    } else if (titleLabel) {
        titleLabel->setTextColor(titleDisabledColor.value_or(ui::Style::systemGray()));
    }
    if (control) {
        control->setEnabled(enabled());
        // The platform switch has one tint for the on state; the off-state tint has no stand-in.
        if (switchOnTintColor)
            control->setOnTintColor(*switchOnTintColor);
    }
}

void SwitchRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

void SwitchRowMaker::switchValueChanged(ui::Switch* control) {
    isOn = control->isOn();
}

} // namespace formkit
