#pragma once

#include "forms/ticket/DingpiaoModel.h"
#include "ui/TableViewCell.h"

#include <QPointer>

namespace ui {
class Label;
}

// One cost centre of the picker: its name, and a line along the bottom.
class CostcenterCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit CostcenterCell(QWidget* parent = nullptr);

    QPointer<ui::Label> type;
    QPointer<QWidget> view1;

    std::optional<costcenterData> model() const { return model_; }
    // None leaves the label as it is.
    void setModel(const std::optional<costcenterData>& record);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<costcenterData> model_;
};
