#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Label;
}

namespace formkit {

// The labels a label row's cell offers.
class LabelFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
};

// A read-only line: a title and the value `subTitle`, both greyed while the row is disabled. A tap
// runs `onSelected` and clears the highlight.
class LabelRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = LabelFormableRow;
    explicit LabelRowMaker(CellFactory cellType);

    std::optional<QString> subTitle;
    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;

    void didInitialize() override { rowHeight = 40; }
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
};

} // namespace formkit
