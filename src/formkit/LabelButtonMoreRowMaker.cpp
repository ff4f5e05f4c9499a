#include "formkit/LabelButtonMoreRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Style.h"

namespace formkit {

LabelButtonMoreRowMaker::LabelButtonMoreRowMaker(CellFactory cellType)
    : BaseRowMaker(std::move(cellType)), subTitleDisabledColor(ui::Style::lightGray()) {}

LabelButtonMoreRowMaker& LabelButtonMoreRowMaker::setOnRightButtonClick(std::function<void()> closure) {
    onRightButtonClick = std::move(closure);
    return *this;
}

LabelButtonMoreRowMaker& LabelButtonMoreRowMaker::setOnMidnoeButtonClick(std::function<void()> closure) {
    onMidnoeButtonClick = std::move(closure);
    return *this;
}

LabelButtonMoreRowMaker& LabelButtonMoreRowMaker::setOnMidtwoButtonClick(std::function<void()> closure) {
    onMidtwoButtonClick = std::move(closure);
    return *this;
}

void LabelButtonMoreRowMaker::cellCreated(BaseCell* cell) {
    auto* row = dynamic_cast<LabelButtonMoreFormableRow*>(cell);
    if (ui::Button* button = row->rowRightButton())
        button->addTarget(this, &LabelButtonMoreRowMaker::rightButtonAction);
    if (ui::Button* button = row->rowMidnoeButton())
        button->addTarget(this, &LabelButtonMoreRowMaker::midnoeButtonAction);
    if (ui::Button* button = row->rowMidtwoButton())
        button->addTarget(this, &LabelButtonMoreRowMaker::midtwoButtonAction);
}

void LabelButtonMoreRowMaker::update() {
    RowMaker::update();
    auto* cell = dynamic_cast<LabelButtonMoreFormableRow*>(cellInstance());
    writeTitle(cell->rowTitleLabel());
    if (ui::Label* valueLabel = cell->rowSubTitleLabel())
        valueLabel->setText(subTitle.value_or(QString()));
    applyColorRule(enabled(), titleColor, titleDisabledColor, cell->rowTitleLabel());
    applyColorRule(enabled(), subTitleColor, subTitleDisabledColor, cell->rowSubTitleLabel());
}

void LabelButtonMoreRowMaker::rowSelected(const ui::IndexPath&) {
    if (enabled())
        runOnSelected();
    deselectInForm();
}

void LabelButtonMoreRowMaker::rightButtonAction() {
    if (onRightButtonClick)
        onRightButtonClick();
}

void LabelButtonMoreRowMaker::midnoeButtonAction() {
    if (onMidnoeButtonClick)
        onMidnoeButtonClick();
}

void LabelButtonMoreRowMaker::midtwoButtonAction() {
    if (onMidtwoButtonClick)
        onMidtwoButtonClick();
}

} // namespace formkit
