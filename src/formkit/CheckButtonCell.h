#pragma once

#include "formkit/BaseCell.h"
#include "formkit/CheckButtonRowMaker.h"
#include "formkit/CheckGroupView.h"
#include "ui/Button.h"
#include "ui/Label.h"

#include <QPointer>

namespace formkit {

// A blue title on the left; the group and, over the same span, a touch-transparent subtitle. The
// cell has no left button.
class CheckButtonCell : public BaseCell, public CheckButtonFormableRow {
    Q_OBJECT
public:
    explicit CheckButtonCell(QWidget* parent = nullptr);

    ui::Button* rowLeftButton() override { return leftButton; }
    ui::Label* rowTitleLabel() override { return titleLabel; }
    CheckGroupView* rowCheckGroupView() override { return checkGroupView; }

    void setup() override;
    void layoutContent() override;

    QPointer<ui::Label> titleLabel;
    QPointer<ui::Label> subTitleLabel;
    QPointer<ui::Button> leftButton;
    QPointer<CheckGroupView> checkGroupView;
};

} // namespace formkit
