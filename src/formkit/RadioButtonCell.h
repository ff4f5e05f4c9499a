#pragma once

#include "formkit/BaseCell.h"
#include "formkit/RadioButtonRowMaker.h"
#include "formkit/RadioGroupView.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// A blue title on the left; the group and, over the same span, a touch-transparent subtitle.
class RadioButtonCell : public BaseCell, public RadioButtonFormableRow {
    Q_OBJECT
public:
    explicit RadioButtonCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }
    RadioGroupView* rowRadioGroupView() override { return radioGroupView; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
    QPointer<RadioGroupView> radioGroupView;
};

} // namespace formkit
