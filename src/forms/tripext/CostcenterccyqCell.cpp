#include "forms/tripext/CostcenterccyqCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

CostcenterccyqCell::CostcenterccyqCell(QWidget* parent)
    : ui::TableViewCell(Style::Default, QStringLiteral("CostcenterccyqCell"), parent) {
    ccyqformno = new ui::Label(QStringLiteral("单号:"), this);
    ccyqformno->setFont(ui::Style::font(QStringLiteral("PingFangSC-Light"), ui::Style::fontSize15));
    ccyqformno->setTextColor(ui::Style::systemGray());
    ccyqformno->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view1 = new QWidget(this);
    view1->setAutoFillBackground(true);
    QPalette palette = view1->palette();
    palette.setColor(QPalette::Window, ui::Style::systemGray());
    view1->setPalette(palette);
}

void CostcenterccyqCell::setModel(const std::optional<costcenterccyqData>& record) {
    if (!record)
        return;
    model_ = record;
    ccyqformno->setText(record->ccyqfrmno ? record->ccyqzdhlb.value_or(QString()) : QString());
}

void CostcenterccyqCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    ccyqformno->setGeometry(16, 8, std::max(200, width() - 16 - 20 - 20), 22);
    view1->setGeometry(0, height() - 1, width(), 1);
    view1->raise();
}
