#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Label;
}

namespace formkit {

class LabelTitleFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
};

// One centred title (a form's company or form name). `subTitle` is kept but never shown.
class LabelTitleRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelTitleFormableRow;
    using BaseRowMaker::BaseRowMaker;

    std::optional<QString> subTitle;

    void didInitialize() override { rowHeight = 40; }
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
};

} // namespace formkit
