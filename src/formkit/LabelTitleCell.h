#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelTitleRowMaker.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// One blue 17-point title centred in the row.
class LabelTitleCell : public BaseCell, public LabelTitleFormableRow {
    Q_OBJECT
public:
    explicit LabelTitleCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
};

} // namespace formkit
