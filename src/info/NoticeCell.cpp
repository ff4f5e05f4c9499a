/*
 * Builds the notice row: tagged title and date labels in the content view, which the list finds by
 * tag, placed on each resize.
 */
#include "info/NoticeCell.h"

#include "ui/Label.h"
#include "ui/Style.h"

NoticeCell::NoticeCell(QWidget* parent) : ui::TableViewCell(Style::Default, QStringLiteral("Cell"), parent) {
    title_ = new ui::Label(contentView());
    title_->setFont(ui::Style::systemFont16());
    title_->setProperty("tag", titleTag);
    date_ = new ui::Label(contentView());
    date_->setFont(ui::Style::systemFont13());
    date_->setTextColor(ui::Style::systemGray());
    date_->setProperty("tag", dateTag);
}

void NoticeCell::resizeEvent(QResizeEvent* event) {
    ui::TableViewCell::resizeEvent(event);
    // A 16-pixel inset each side: content 375 pixels wide gives 343-pixel labels.
    const int width = contentView()->width() - 32;
    title_->setGeometry(16, 8, width, 24);
    date_->setGeometry(16, 34, width, 18);
}
