#pragma once

#include "formkit/BaseRowMaker.h"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace formkit {

class CheckGroupView;

class CheckButtonFormableRow : public virtual FormableRow {
public:
    virtual ui::Label* rowTitleLabel() = 0;
    virtual ui::Button* rowLeftButton() = 0;
    virtual CheckGroupView* rowCheckGroupView() = 0;
};

// A title with a multiple-choice group beside it. The screen lays the group out and reads its
// flags; the row writes the title and grows to the group's height so every option stays tappable.
class CheckButtonRowMaker : public BaseRowMaker {
    Q_OBJECT
public:
    using CellProtocol = CheckButtonFormableRow;
    using BaseRowMaker::BaseRowMaker;

    std::function<void()> onLeftButtonClick;

    CheckButtonRowMaker& setOnLeftButtonClick(std::function<void()> closure);

    bool canStartEditing() const override { return enabled(); }
    void didInitialize() override { rowHeight = 40; }
    double heightFor(ui::TableView* table, const ui::IndexPath& indexPath) override;
    void cellCreated(BaseCell* cell) override;
    void update() override;
    void rowSelected(const ui::IndexPath& indexPath) override;

    void leftButtonAction();
};

} // namespace formkit
