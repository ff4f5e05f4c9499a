#include "hr/ExpandableCell2.h"

#include "ui/Label.h"
#include "ui/Style.h"

ExpandableCell2::ExpandableCell2(QWidget* parent)
    : ui::ExpandableCell(Style::Default, QStringLiteral("ExpandableCell2"), parent) {
    title_ = new ui::Label(contentView());
    title_->setFont(ui::Style::systemFont16());
    suntitle_ = new ui::Label(contentView());
    suntitle_->setFont(ui::Style::systemFont16());
    suntitle_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ExpandableCell2::resizeEvent(QResizeEvent* event) {
    ui::ExpandableCell::resizeEvent(event);
    const int w = contentView()->width();
    title_->setGeometry(16, 0, w / 2 - 16, contentView()->height());
    suntitle_->setGeometry(w / 2, 0, w / 2 - 40, contentView()->height());
}
