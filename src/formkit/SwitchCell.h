#pragma once

#include "formkit/BaseCell.h"
#include "formkit/SwitchRowMaker.h"
#include "ui/Label.h"
#include "ui/Switch.h"

#include <QPointer>

namespace formkit {

// A blue title on the left and a switch 16 points from the right edge.
class SwitchCell : public BaseCell, public SwitchFormableRow {
    Q_OBJECT
public:
    explicit SwitchCell(QWidget* parent = nullptr);

    ui::Switch* rowSwitchButton() override { return switchButton; }
    ui::Label* rowTitleLabel() override { return titleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Switch> switchButton;
    QPointer<ui::Label> titleLabel;
};

} // namespace formkit
