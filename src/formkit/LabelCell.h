#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// A blue 17-point title on the left and a black 16-point value filling the rest of the row.
class LabelCell : public BaseCell, public LabelFormableRow {
    Q_OBJECT
public:
    explicit LabelCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
};

} // namespace formkit
