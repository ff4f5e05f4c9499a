#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// One blue 16-point label with centred text, centred in the row, kept as the value label; the
// cell has no title label.
class LabelFormTitleCell : public BaseCell, public LabelFormableRow {
    Q_OBJECT
public:
    explicit LabelFormTitleCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
};

} // namespace formkit
