#pragma once

#include "formkit/BaseCell.h"
#include "formkit/LabelFormablePer.h"

#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// Looks exactly like `LabelCell`.
class LabelPerCell : public BaseCell, public LabelFormablePerRow {
    Q_OBJECT
public:
    explicit LabelPerCell(QWidget* parent = nullptr);

    ui::Label* rowTitleLabel() override { return titleLabel; }
    ui::Label* rowSubTitleLabel() override { return subTitleLabel; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
};

} // namespace formkit
