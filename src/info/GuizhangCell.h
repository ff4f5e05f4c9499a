#pragma once

#include "info/NoticeModel.h"
#include "ui/TableViewCell.h"

#include <optional>

namespace ui {
class Label;
}

// A rule: its title on the left, its date on the right, a grey line along the bottom.
class GuizhangCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit GuizhangCell(QWidget* parent = nullptr);

    // Setting a rule shows its title and date; a rule without a title shows neither; none keeps
    // what was shown.
    void setModel(const std::optional<GzZhidu>& model);
    const std::optional<GzZhidu>& model() const { return model_; }

    ui::Label* title() const { return title_; }
    ui::Label* composedateforapp() const { return composedateforapp_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ui::Label* title_;
    ui::Label* composedateforapp_;
    QWidget* view1_;
    std::optional<GzZhidu> model_;
};
