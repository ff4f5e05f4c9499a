#pragma once

#include "formkit/BaseHeaderFooterView.h"
#include "formkit/ButtonHeaderFooterMaker.h"
#include "ui/Button.h"

#include <QPointer>

namespace formkit {

// One button centred in the view, 50 points high and 16 points from each side, with a white
// 17-point title and rounded corners. The screens give it its title and colour.
class ButtonFooterView : public BaseHeaderFooterView, public ButtonFormableView {
    Q_OBJECT
public:
    explicit ButtonFooterView(QWidget* parent = nullptr);

    ui::Button* viewButton() override { return button; }
    void refresh(ViewMaker&) override {}
    void setup() override;

    // The button usable and blue, or locked and light grey while its work runs.
    void setButtonEnabled(bool enabled);

    QPointer<ui::Button> button;

protected:
    void layoutContent() override;
};

} // namespace formkit
