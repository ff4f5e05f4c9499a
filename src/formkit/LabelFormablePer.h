#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Label;
}

namespace formkit {

class LabelFormablePerRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
};

// A label row whose value label the screen fills itself: the row writes only the title, and greys
// both labels while disabled.
class LabelFormablePer : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelFormablePerRow;
    explicit LabelFormablePer(CellFactory cellType);

    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;

    void didInitialize() override { rowHeight = 40; }
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
};

} // namespace formkit
