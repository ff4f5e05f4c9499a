/*
 * Lays out the attendance row: a wrapping title takes the spare width and a right-aligned value
 * sits at its natural width, inside 16/10 margins.
 */
#include "hr/KaoqingableCell2.h"

#include "ui/Label.h"
#include "ui/Style.h"

#include <QHBoxLayout>

KaoqingableCell2::KaoqingableCell2(QWidget* parent)
    : ui::ExpandableCell(Style::Default, QStringLiteral("KaoqingableCell"), parent) {
    auto* layout = new QHBoxLayout(contentView());
    layout->setContentsMargins(16, 10, 16, 10);
    title_ = new ui::Label(contentView());
    title_->setFont(ui::Style::systemFont(15));
    title_->setNumberOfLines(0);
    suntitle_ = new ui::Label(contentView());
    suntitle_->setFont(ui::Style::systemFont(15));
    suntitle_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(title_, 1);
    layout->addWidget(suntitle_);
}
