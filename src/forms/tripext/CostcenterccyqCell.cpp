/*
 * Table cell for one earlier trip in the picker: a single gray label over a bottom hairline,
 * filled from a record by setModel.
 */
#include "forms/tripext/CostcenterccyqCell.h"

#include "ui/Hairline.h"
#include "ui/Label.h"
#include "ui/Style.h"

CostcenterccyqCell::CostcenterccyqCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("CostcenterccyqCell"), parent) {
    ccyqformno = new ui::Label(QStringLiteral("单号:"), this);
    ccyqformno->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), ui::Style::fontSize15));
    ccyqformno->setTextColor(ui::Style::systemGray());
    ccyqformno->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view1 = ui::Hairline::addBottom(this, ui::Style::systemGray());
}

void CostcenterccyqCell::setModel(const std::optional<costcenterccyqData>& record) {
    if (!record)
        return;
    model_ = record;
    // The summary shows only when the record has a form number; otherwise the label is cleared.
    ccyqformno->setText(record->ccyqfrmno ? record->ccyqzdhlb.value_or(QString()) : QString());
}

void CostcenterccyqCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    // The label is never narrower than 200; with width 375 it gets 375 − 56 = 319.
    ccyqformno->setGeometry(16, 8, std::max(200, width() - 16 - 20 - 20), 22);
    // Keeps the hairline drawn above the label.
    view1->raise();
}
