#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Label;
}

namespace formkit {

class RadioGroupView;

class RadioButtonFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Label* rowSubTitleLabel() = 0;
    virtual RadioGroupView* rowRadioGroupView() = 0;
};

// A title with a single-choice group beside it. The screen lays the group out and reads it back;
// the row writes title and subtitle, and grows to the group's height so every option stays
// tappable.
class RadioButtonRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = RadioButtonFormableRow;
    explicit RadioButtonRowMaker(CellFactory cellType);

    std::optional<QString> subTitle;
    std::optional<QColor> subTitleDisabledColor;
    std::optional<QColor> subTitleColor;

    bool canStartEditing() const override { return enabled(); }
    void didInitialize() override { rowHeight = 40; }
    double heightFor(ui::TableView* table, const ui::IndexPath& indexPath) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;
};

} // namespace formkit
