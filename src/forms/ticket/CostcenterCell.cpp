/*
 * Draws one cost-centre row of the picker. A light 18-point label is vertically centred with
 * 16-pixel side margins, and a gray hairline runs along the bottom.
 */
#include "forms/ticket/CostcenterCell.h"

#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

CostcenterCell::CostcenterCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("CostcenterCell"), parent) {
    type = new ui::Label(this);
    type->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), 18));
    type->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view1 = ui::Hairline::addBottom(this, ui::Style::systemGray());
}

void CostcenterCell::setModel(const std::optional<costcenterData>& record) {
    // A missing record returns before model_ is touched, so the previous record and its text stay.
    if (!record)
        return;
    model_ = record;
    // A record without a cost centre shows empty text.
    type->setText(record->costcenter.value_or(QString()));
}

void CostcenterCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    constexpr int kLabelHeight = 22;
    // In a cell 375 wide and 44 high, the label sits at x 16, y 11 and is 343 wide. std::max keeps
    // the width at 0 in cells narrower than 32.
    type->setGeometry(16, (height() - kLabelHeight) / 2, std::max(0, width() - 32), kLabelHeight);
    // Raising the hairline keeps it on top of the label after each relayout.
    view1->raise();
}
