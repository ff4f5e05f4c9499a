#pragma once

#include "forms/tripext/ChuchaiyanqiModel.h"
#include "ui/TableViewCell.h"

#include <QPointer>

namespace ui {
class Label;
}

// One earlier trip in the picker: the server's summary of it (`ccyqzdhlb`).
class CostcenterccyqCell : public ui::TableViewCell {
    Q_OBJECT
public:
    explicit CostcenterccyqCell(QWidget* parent = nullptr);

    QPointer<ui::Label> ccyqformno;
    QPointer<QWidget> view1;

    std::optional<costcenterccyqData> model() const { return model_; }
    // None changes nothing; a record without a form number shows an empty row.
    void setModel(const std::optional<costcenterccyqData>& record);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<costcenterccyqData> model_;
};
